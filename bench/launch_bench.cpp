// The real binaries, launched as a player or a script would: headless cold start, the window's first
// frame and its CPU while it idles in a menu. The window benchmarks need a display (xvfb-run).
#include <X11/Xlib.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int output = -1; // the read end of its standard output, when asked for
};

// Starts `umbravale ARGS...` with its standard error discarded (and its output, unless piped).
Child launch(std::vector<std::string> args, bool pipeOutput) {
    args.insert(args.begin(), UMBRA_BINARY);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (pipeOutput && pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Child c;
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (fds[1] >= 0) close(fds[1]);
    c.output = fds[0];
    return c;
}

// Waits for the child; its CPU seconds (every thread, user and system), negative when it failed.
double finish(const Child& c) {
    if (c.output >= 0) close(c.output);
    int status = 0;
    rusage usage{};
    if (c.pid < 0 || wait4(c.pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// On a machine busy with other work the mean says more about the others than about the game: the
// fastest run is reported beside it (the counter `best_ms`).
void reportBest(benchmark::State& state, double bestSeconds) {
    state.counters["best_ms"] = bestSeconds * 1e3;
}

bool hasDisplay(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("needs a display: run the benchmark under xvfb-run");
    return false;
}

// Xvfb resets itself whenever its last client leaves, compiling its keymap anew: a launch right after
// another would wait for that, which a desktop's display never makes a game do. The benchmark holds
// a connection of its own while it launches.
class HeldDisplay {
public:
    HeldDisplay() : display_(XOpenDisplay(nullptr)) {}
    ~HeldDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

private:
    Display* display_;
};

// `umbravale run` of a scenario of one frame: process start, scene load, frame, exit.
void HeadlessColdStart(benchmark::State& state) {
    auto scenario = std::filesystem::temp_directory_path() / "umbravale_bench_one_frame.scn";
    std::ofstream(scenario) << "start episode2\nframes 1\n";
    double best = 1e9;
    for (auto _ : state) {
        auto start = Clock::now();
        Child c = launch({"run", scenario.string()}, false);
        if (finish(c) < 0) {
            state.SkipWithError("umbravale run failed");
            break;
        }
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        best = std::min(best, elapsed);
        state.SetIterationTime(elapsed);
    }
    reportBest(state, best);
    std::filesystem::remove(scenario);
}
BENCHMARK(HeadlessColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// From launching `umbravale play` (which starts the window front end) to its first presented frame.
void WindowFirstFrame(benchmark::State& state) {
    if (!hasDisplay(state)) return;
    HeldDisplay held;
    double best = 1e9;
    for (auto _ : state) {
        auto start = Clock::now();
        Child c = launch({"play", "--store", ":memory:", "--quit-after", "0"}, true);
        std::string seen;
        char buffer[256];
        while (seen.find("first frame presented") == std::string::npos) {
            ssize_t n = read(c.output, buffer, sizeof buffer);
            if (n <= 0) break;
            seen.append(buffer, std::size_t(n));
        }
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (finish(c) < 0 || seen.find("first frame presented") == std::string::npos) {
            state.SkipWithError("umbravale play showed no frame");
            break;
        }
        best = std::min(best, elapsed);
        state.SetIterationTime(elapsed);
    }
    reportBest(state, best);
}
BENCHMARK(WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The whole process's CPU while the window shows episode two's first screen for a few seconds, as a
// share of one core (the counter `core`, 0.1 is a tenth).
void WindowIdleInMenu(benchmark::State& state) {
    if (!hasDisplay(state)) return;
    HeldDisplay held;
    constexpr double kSeconds = 4;
    double share = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Child c = launch({"play", "--store", ":memory:", "--quit-after", std::to_string(kSeconds)}, false);
        double cpu = finish(c);
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (cpu < 0) {
            state.SkipWithError("umbravale play failed");
            break;
        }
        share = cpu / elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["core"] = share;
}
BENCHMARK(WindowIdleInMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
