/*
 * Registers the `play` subcommand and turns its words into PlayOptions. CLI11 writes episode and
 * store straight into the options, while the other values arrive as strings and are converted in
 * the callback, once parsing has succeeded. The callback then calls `play`, or `handOver` when
 * `play` is empty.
 */
#include "app/cli/PlayCommand.h"

#include "app/cli/StoreOption.h"
#include "game/GameFiles.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace umbra {

namespace {
// An empty string or vector here means the option was not given, which leaves the matching
// optional in PlayOptions unset.
struct PlayArgs {
    PlayOptions options;
    std::string size;
    std::string language;
    std::vector<std::string> shot;
    std::string quitAfter;
};

// A CLI11 check from one of the option parsers: their message is the error.
template <class Parse> CLI::Validator checkWith(Parse parse, std::string name) {
    // An empty result accepts the value. What the parser returns is dropped, so the callback
    // parses the same text again to get the number or size.
    return CLI::Validator(
        [parse](std::string& value) -> std::string {
            try {
                parse(value);
                return {};
            } catch (const std::invalid_argument& e) {
                return e.what();
            }
        },
        "", std::move(name));
}
} // namespace

void addPlayCommand(CLI::App& app, decltype(FrontEnd::play) play, std::function<int()> handOver) {
    // CLI11 keeps references to these fields until parsing, after this function has returned; the
    // callback's copy of the pointer keeps them alive.
    auto args = std::make_shared<PlayArgs>();
    auto* cmd = app.add_subcommand("play", "Play the game in a window (touch, mouse and keys)");
    cmd->add_option("--episode", args->options.episode, "Episode 1 or 2")->check(CLI::Range(1, kEpisodes));
    cmd->add_option("--store", args->options.store,
                    "Save file (default: the episode's own save; :memory: keeps nothing). Episode two "
                    "on its own save takes the language flag from episode one's save; on a --store file it "
                    "keeps the flag that file holds")
        ->check(storeInExistingFolder());
    cmd->add_option("--language", args->language, "english or farsi (default: the language the saves hold)")
        ->check(CLI::IsMember({"english", "farsi"}));
    cmd->add_option("--size", args->size,
                    "Window size in pixels, WIDTHxHEIGHT (default: as last left, else 1280x720)")
        ->check(checkWith(parseWindowSize, "SIZE"));
    cmd->add_option("--shot-after", args->shot, "Save a PNG of the window after SECONDS of play, then quit")
        ->expected(2)
        ->type_name("SECONDS PATH");
    cmd->add_option("--quit-after", args->quitAfter, "Quit after SECONDS of play (0: after the first frame)")
        ->check(checkWith(parseSeconds, "SECONDS"));
    cmd->callback([args, play = std::move(play), handOver = std::move(handOver)] {
        // IsMember has left two possible words, so anything but english is farsi, flag 0.
        if (!args->language.empty()) args->options.language = args->language == "english" ? 1 : 0;
        if (!args->size.empty()) args->options.size = parseWindowSize(args->size);
        // The option takes two words and a check would be applied to both, so the seconds are
        // checked here. ValidationError makes a bad number end like any other usage error.
        if (!args->shot.empty()) {
            try {
                args->options.shotAfter = parseSeconds(args->shot[0]);
            } catch (const std::invalid_argument& e) {
                throw CLI::ValidationError("--shot-after", e.what());
            }
            args->options.shotFile = args->shot[1];
        }
        if (!args->quitAfter.empty()) args->options.quitAfter = parseSeconds(args->quitAfter);
        // The status travels as an exception because a callback returns nothing; runCli gives it
        // back as the exit status.
        if (int status = play ? play(args->options, std::cout, std::cerr) : handOver(); status != 0)
            throw CLI::RuntimeError(status);
    });
}

} // namespace umbra
