// Program entry: the run time starts, start-up opens the splash window, the event loop runs until
// Quit (or SIGTERM), and everything is released before the run time shuts down.
#include "app/Runtime.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    int status = 0;
    {
        shell::Runtime runtime(argc, argv);
        status = shell::_Main(shell::_Startup);
        shell::Finalize();
    }
    return status;
}
