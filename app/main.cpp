#include "app/cli/Cli.h"
#include "app/cli/WindowHandOver.h"

#include <iostream>

// The headless commands: `play` and pictures hand over to the window front end's binary.
int main(int argc, char** argv) {
    // The front end takes the same command line: a launch from the desktop goes to it before this
    // binary builds its own.
    if (argc > 1 && umbra::runsInWindow(argv[1]) && umbra::findWindowBinary())
        return umbra::handOverToWindow(argv, std::cerr);
    return umbra::runCli(argc, argv);
}
