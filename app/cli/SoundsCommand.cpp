/*
 * Lists the recipes of the sound book or renders them to WAV files, both in the book's order.
 * Rendering reports failure by exception, which the command callback turns into a line on stderr
 * and exit status 1.
 */
#include "app/cli/SoundsCommand.h"

#include "app/synth/SoundBook.h"
#include "app/synth/WavFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace umbra {

void renderSounds(const std::filesystem::path& dir, std::ostream& out) {
    std::error_code ec;
    // A folder that already exists is no error; ec is set when the path cannot be made.
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error(fmt::format("{}: cannot make the folder: {}", dir.string(), ec.message()));
    for (const synth::Recipe& r : synth::soundBook()) {
        std::filesystem::path file = dir / (std::string(r.name) + ".wav");
        synth::writeWav(synth::render(r), file);
        // Written after the file itself, so when a later sound fails, the lines already out name
        // finished files.
        out << file.string() << '\n';
    }
}

void addSoundsCommand(CLI::App& app) {
    auto dir = std::make_shared<std::string>();
    auto* cmd =
        app.add_subcommand("sounds", "List the game's synthesised sounds, or render them to WAV files");
    cmd->add_option("--render", *dir, "Write every sound to DIR/NAME.wav");
    cmd->callback([dir] {
        if (dir->empty()) {
            for (const synth::Recipe& r : synth::soundBook())
                std::cout << fmt::format("{:<26} {:>5.2f} s{}\n", r.name, r.seconds, r.loop ? "  loop" : "");
            return;
        }
        try {
            renderSounds(*dir, std::cout);
        } catch (const std::runtime_error& e) {
            std::cerr << "umbravale sounds: " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}

} // namespace umbra
