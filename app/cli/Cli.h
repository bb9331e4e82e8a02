#pragma once

#include "app/cli/FrontEnd.h"

namespace umbra {

// The `umbravale` command line: play, run, keys, farsi, scenes. Without a front end, `play` and a
// scenario with pictures hand over to the window front end's binary.
int runCli(int argc, char** argv, const FrontEnd& frontEnd = {});

} // namespace umbra
