// What AddressSanitizer's leak check is told to pass over, in every program the sanitized build
// makes (the program, the test binaries and the helpers they start). Include it in the file that
// holds a program's main, and only there: it defines the function the sanitizer's runtime looks for.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
// Memory that a system library keeps until the process ends is not the program's leak. Each line
// names one library, with the reason it holds memory to the end.
extern "C" const char* __lsan_default_suppressions() {
    // PulseAudio's client library, loaded by the multimedia backend of the movie player.
    return "leak:libpulse.so\n"
           // GLib, under Qt's event loop and the multimedia backend: a buffer of its own main
           // context or thread pool, allocated once per process and never given back.
           "leak:libglib-2.0.so\n"
           // Qt Multimedia's video window: under a loaded machine it can be torn down with its
           // backing store and paint engine still held by the media threads.
           "leak:libQt6Multimedia.so\n"
           // GStreamer, loading a media plugin: the libraries the plugin pulls in (SRT's among them)
           // allocate as they are loaded and keep it to the end.
           "leak:libgstreamer-1.0.so\n";
}
#endif
