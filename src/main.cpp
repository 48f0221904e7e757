// Program entry: the run time starts, start-up opens the splash window, the event loop runs until
// Quit (or SIGTERM), and everything is released before the run time shuts down.
#include "app/Runtime.h"
#include "app/Startup.h"

#include "app/SanitizerSuppressions.h"

#if defined(__SANITIZE_ADDRESS__)
// The media libraries have no frame pointers, so only the slow unwinder sees their frames in a
// leak's stack and lets the suppressions match it.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
#endif

int main(int argc, char** argv) {
    int status = 0;
    {
        shell::Runtime runtime(argc, argv);
        status = shell::Main(shell::Startup);
        shell::Finalize();
    }
    return status;
}
