#include "app/cli/Cli.h"

int main(int argc, char** argv) { return umbra::runCli(argc, argv); }
