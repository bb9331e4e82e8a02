#include "app/cli/Cli.h"

// The headless commands: `play` and pictures hand over to the window front end's binary.
int main(int argc, char** argv) {
    return umbra::runCli(argc, argv);
}
