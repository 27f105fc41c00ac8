#pragma once

namespace clinora::app {

// The process entry point: builds the application context, opens the main window and runs the
// event loop on the calling thread until the last window closes. Returns the exit status.
int run(int argc, char** argv);

}  // namespace clinora::app
