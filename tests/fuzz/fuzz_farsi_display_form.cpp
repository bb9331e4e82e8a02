// Any bytes through the display-form converter: no crash, the output is well-formed UTF-8 (bad input
// comes out as U+FFFD), and it never has more code points than the input (forms replace letters one
// for one, ligatures and dropped joiners only shorten it).
#include "game/language/FarsiDisplayForm.h"
#include "game/language/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string shown = umbra::toDisplayForm(input);
    if (umbra::firstInvalidUtf8(shown)) std::abort();
    if (umbra::codepoints(shown).size() > umbra::codepoints(input).size()) std::abort();
    return 0;
}
