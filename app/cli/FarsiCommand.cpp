#include "app/cli/FarsiCommand.h"

#include "game/language/FarsiDisplayForm.h"
#include "game/language/Utf8.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <string>

namespace umbra {

namespace {

struct FarsiOptions {
    std::string text;
    bool codepoints = false;
};

// Refuses ill-formed UTF-8 instead of converting it, so a mangled argument is not
// mistaken for a stored string.
CLI::Validator utf8Text() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            const auto bad = firstInvalidUtf8(value);
            if (!bad) return {};
            return fmt::format("not valid UTF-8: byte 0x{:02X} at offset {}",
                               static_cast<unsigned char>(value[*bad]), *bad);
        },
        "UTF-8");
}

void run(const FarsiOptions& options) {
    // The display form is for Farsi: say what it would get wrong rather than print it silently.
    for (const auto& problem : displayFormProblems(options.text))
        std::cerr << "umbravale farsi: warning: " << problem << " in the display form\n";
    const std::string stored = toDisplayForm(options.text);
    if (!options.codepoints) {
        std::cout << stored << '\n';
        return;
    }
    std::string line;
    for (const char32_t c : umbra::codepoints(stored)) {
        if (!line.empty()) line += ' ';
        line += fmt::format("U+{:04X}", static_cast<std::uint32_t>(c));
    }
    std::cout << line << '\n';
}

} // namespace

void addFarsiCommand(CLI::App& app) {
    auto options = std::make_shared<FarsiOptions>();
    CLI::App* farsi = app.add_subcommand("farsi", "Turn logical Farsi into the stored display form");
    farsi->add_option("TEXT", options->text, "Farsi text in logical order")->required()->check(utf8Text());
    farsi->add_flag("--codepoints", options->codepoints, "Print the code points instead of the text");
    farsi->callback([options] { run(*options); });
}

} // namespace umbra
