#include "app/cli/Cli.h"
#include "app/sdl/GameWindow.h"
#include "app/sdl/Screenshot.h"

// Every command, with the window and the pictures in this process.
int main(int argc, char** argv) {
    return umbra::runCli(argc, argv, {umbra::sdl::playInWindow, umbra::sdl::scenarioShooter()});
}
