#include "app/cli/PlayCommand.h"

#include "app/sdl/GameWindow.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace umbra {

namespace {
struct PlayArgs {
    sdl::PlayOptions options;
    std::string size;
    std::string language;
    std::vector<std::string> shot;
};

// A CLI11 check from one of the option parsers: their message is the error.
template <class Parse> CLI::Validator checkWith(Parse parse, std::string name) {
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

void addPlayCommand(CLI::App& app) {
    auto args = std::make_shared<PlayArgs>();
    auto* cmd = app.add_subcommand("play", "Play the game in a window (touch, mouse and keys)");
    cmd->add_option("--episode", args->options.episode, "Episode 1 or 2")->check(CLI::Range(1, 2));
    cmd->add_option("--store", args->options.store,
                    "Save file (default: the episode's own save; :memory: keeps nothing)");
    cmd->add_option("--language", args->language, "english or farsi (default: the language the saves hold)")
        ->check(CLI::IsMember({"english", "farsi"}));
    cmd->add_option("--size", args->size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->check(checkWith(sdl::parseWindowSize, "SIZE"));
    cmd->add_option("--shot-after", args->shot, "Save a PNG of the window after SECONDS of play, then quit")
        ->expected(2)
        ->type_name("SECONDS PATH");
    cmd->callback([args] {
        if (!args->language.empty()) args->options.language = args->language == "english" ? 1 : 0;
        if (!args->size.empty()) args->options.size = sdl::parseWindowSize(args->size);
        if (!args->shot.empty()) {
            try {
                args->options.shotAfter = sdl::parseShotDelay(args->shot[0]);
            } catch (const std::invalid_argument& e) {
                throw CLI::ValidationError("--shot-after", e.what());
            }
            args->options.shotFile = args->shot[1];
        }
        if (int status = sdl::playInWindow(args->options, std::cout, std::cerr); status != 0)
            throw CLI::RuntimeError(status);
    });
}

} // namespace umbra
