// Kills the game with SIGKILL at random moments of a save-heavy scenario and checks every store it
// leaves: the game opens it without moving it aside, SQLite's integrity check passes, its keys are
// exactly those at the end of one frame of the scenario, and no frame that another connection saw
// committed before the kill is lost.
//
//   umbravale_crash_harness UMBRAVALE SCENES_DIR [--runs N] [--seed S] [--budget SECONDS]
//
// Stops after N runs or when the time budget is spent, whichever comes first, and prints the run
// count and the seed so that a failure can be replayed.
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "tests/hardening/SaveHeavyScenario.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <optional>
#include <random>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the harness's environment.
extern char** environ;

namespace fs = std::filesystem;
using namespace umbra;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string umbravale;
    std::string scenes;
    int runs = 400;
    std::uint32_t seed = 0;
    double budgetSeconds = 120;
};

Options parseOptions(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s UMBRAVALE SCENES_DIR [--runs N] [--seed S] [--budget SECONDS]\n",
                     argv[0]);
        std::exit(2);
    }
    Options o{argv[1], argv[2]};
    // Without --seed each launch plays a different scenario; the seed is printed, so it can be
    // passed back in.
    o.seed = std::random_device{}();
    // Options come as a flag and its value, and i + 1 < argc keeps the value's index inside argv.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs")
            o.runs = std::atoi(argv[i + 1]);
        else if (flag == "--seed")
            o.seed = std::uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--budget")
            o.budgetSeconds = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            std::exit(2);
        }
    }
    return o;
}

// Starts the game on the scenario without waiting for it, its standard output going to out and its
// errors to /dev/null. The caller owns the process and has to reap it with waitpid.
pid_t spawnRun(const Options& o, const fs::path& scenario, const fs::path& store, const fs::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // argv points into these strings, so they are all in place before the pointers are taken and
    // stay alive until the spawn returns.
    std::vector<std::string> args{o.umbravale, "run", scenario.string(), "--store", store.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, so rc goes to strerror.
    const int rc = posix_spawn(&pid, o.umbravale.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", o.umbravale.c_str(), std::strerror(rc));
        std::exit(2);
    }
    return pid;
}

// The frame counter as another process sees it: the last committed frame, or nothing.
std::optional<int> committedFrame(const fs::path& store) {
    // An early look may come before the game has created its store.
    if (!fs::exists(store)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<int> frame;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Waits up to a second for a lock the game holds instead of giving up at once.
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* s = nullptr;
        const std::string sql = fmt::format("SELECT value FROM kv WHERE key = '{}'", kFrameKey);
        // Preparing fails while the kv table does not exist yet; that counts as no frame, just
        // like a missing row.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            frame = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return frame;
}

// Gives the first row of SQLite's report, which is "ok" for a sound database. The text "cannot
// open" also stands when the check yields no row, so anything but "ok" is a failure.
std::string integrityCheck(const fs::path& store) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Plays the scenario to its end for the reference states, then starts, kills and checks the game
// over and over. Exits with 0 when all checks held, 1 on a failure and 2 when the arguments are
// wrong or the game cannot be started.
int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    log().setEcho(false);
    // One generator feeds both the scenario and the kill moments, in that order, so drawing
    // another number in between changes what a seed replays.
    std::mt19937 gen(o.seed);
    const fs::path dir = fs::temp_directory_path() / fmt::format("umbravale-crash-{}", ::getpid());
    fs::create_directories(dir);
    const fs::path scenario = dir / "save_heavy.scn";
    const fs::path store = dir / "save.db";
    const fs::path transcript = dir / "transcript.txt";
    {
        // The block closes the stream, so the whole scenario is on disk before the first run reads
        // it.
        std::ofstream out(scenario);
        out << saveHeavyScenario(fs::absolute(o.scenes), gen);
    }

    // A run to its end gives the state at the end of every frame; the faster of two tells how long a
    // run takes once the files are in the page cache.
    double refSeconds = 1e9;
    for (int i = 0; i < 2; ++i) {
        fs::remove(store);
        const auto refStart = Clock::now();
        int status = 0;
        waitpid(spawnRun(o, scenario, store, transcript), &status, 0);
        refSeconds = std::min(refSeconds, std::chrono::duration<double>(Clock::now() - refStart).count());
        // A reference run that broke off would leave states out of the transcript, and good stores
        // would then be reported as wrong.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the reference run failed (status %d): %s\n", status,
                         readFile(transcript).c_str());
            return 1;
        }
    }
    const FrameStates states = frameStates(readFile(transcript));
    std::printf("crash harness: seed %u, %zu frame states, a whole run takes %.2f s\n", o.seed, states.size(),
                refSeconds);

    int runs = 0, failures = 0, early = 0, watched = 0, status = 0;
    const auto deadline = Clock::now() + std::chrono::duration<double>(o.budgetSeconds);
    // Kill moments are spread evenly over the length of a whole run, from start-up to the last
    // frames.
    std::uniform_real_distribution<double> moment(0.0, refSeconds);
    // The deadline is looked at between runs, so a run that has begun is still finished and
    // checked.
    for (; runs < o.runs && Clock::now() < deadline; ++runs) {
        // Clears everything whose name begins with save.db, which takes in SQLite's -wal and -shm
        // files. A log left from the previous run must not be met by the new database.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("save.db", 0) == 0) fs::remove(e.path());
        const double at = moment(gen);
        const pid_t pid = spawnRun(o, scenario, store, "/dev/null");
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        // Read before the kill, so it is a lower bound: the game may commit further frames until
        // the signal arrives, but this one must survive.
        const std::optional<int> seen = committedFrame(store);
        ::kill(pid, SIGKILL);
        // Reaps the child and makes sure it is gone, with its file locks, before the store is
        // opened here.
        waitpid(pid, &status, 0);
        // The game finished by itself before the signal. Its store is checked like the others.
        if (!WIFSIGNALED(status)) ++early;
        if (seen) ++watched;

        // The callers continue right after this, so a run adds at most one failure.
        auto failed = [&](const std::string& what) {
            ++failures;
            std::printf("run %d (killed at %.4f s): %s\n", runs, at, what.c_str());
        };
        // An optional lets the store be built inside the try block and used after it.
        std::optional<Store> s;
        try {
            s.emplace(store);
        } catch (const StoreError& e) {
            failed(fmt::format("the store does not open: {}", e.what()));
            continue;
        }
        // Comes before the comparison of keys, because matchesAFrame accepts an empty store
        // without a frame key, and a store started afresh could pass as one killed early.
        if (s->movedAside()) {
            failed(fmt::format("the store was unreadable and moved aside to {}", s->movedAside()->string()));
            continue;
        }
        if (const std::string check = integrityCheck(store); check != "ok") {
            failed(fmt::format("integrity_check: {}", check));
            continue;
        }
        const std::string keys = keyListing(*s);
        // A missing key stays nullopt instead of becoming a number, so it is looked up among the
        // listings taken before the first frame.
        const std::optional<int> frame =
            s->hasKey(kFrameKey) ? std::optional(s->getInt(kFrameKey)) : std::nullopt;
        if (!matchesAFrame(states, frame, keys)) {
            failed(fmt::format("the store holds no frame's state (frame key {}):\n{}",
                               frame ? std::to_string(*frame) : "absent", keys));
            continue;
        }
        // With frame 40 seen, a store at 40 or 41 is fine and one at 39, or without a frame, has
        // lost a commit. When nothing was seen there is nothing to hold it to.
        if (seen && (!frame || *frame < *seen)) {
            failed(fmt::format("frame {} was committed before the kill, the store holds frame {}", *seen,
                               frame ? std::to_string(*frame) : "none"));
            continue;
        }
    }
    fs::remove_all(dir);
    std::printf(
        "crash harness: %d runs, seed %u, %d ended before their kill, %d killed after a frame was seen "
        "committed, %d unreadable or half-written stores or lost frames\n",
        runs, o.seed, early, watched, failures);
    // No run at all, as with --runs 0, is a failure too, since nothing was checked.
    return failures == 0 && runs > 0 ? 0 : 1;
}
