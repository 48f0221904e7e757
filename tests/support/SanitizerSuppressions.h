// What AddressSanitizer's leak check is told to pass over, in every program the tests build (the
// test binaries and the helpers they start). Include it in the file that holds a program's main,
// and only there: it defines the function the sanitizer's runtime looks for.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
// Memory that a system library keeps until the process ends is not the program's leak: PulseAudio's
// client library, loaded by the multimedia backend of the movie player.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n";
}
#endif
