#pragma once

namespace umbra {

// The `umbravale` command line: play, run, keys, farsi, scenes.
int runCli(int argc, char** argv);

} // namespace umbra
