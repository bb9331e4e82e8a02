// Any text through the scenario parser: it either returns lines bound to a command, every number in
// a number's place finite and checked, or throws ScenarioError whose message starts with the file
// name, never anything else.
#include "app/cli/Scenario.h"
#include "app/cli/ScenarioGrammar.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const umbra::Scenario s = umbra::parseScenario(text, "fuzz.scn");
        for (const auto& line : s.lines) {
            if (!line.command || line.number < 1) std::abort();
            // A call's argument is checked against the called method when it runs.
            if (line.command->verb == "call") continue;
            for (const auto& word : line.args)
                if (!std::isfinite(word.number)) std::abort();
        }
    } catch (const umbra::ScenarioError& e) {
        if (std::string(e.what()).rfind("fuzz.scn:", 0) != 0) std::abort();
    }
    return 0;
}
