/*
 * Times two converters on the same sixteen Farsi lines: the program's own toDisplayForm and a
 * reference built from ICU calls. One benchmark iteration converts the whole set, so a reported
 * time covers sixteen lines, not one. Both report throughput from the same input byte count, which
 * keeps their rates comparable.
 */
#include "game/language/FarsiDisplayForm.h"
#include "game/language/FarsiTexts.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <vector>

namespace {

// A menu's worth of labels plus the kind of subtitle lines a scene converts at once.
const std::array<std::string_view, 16> kLines = {
    umbra::kWellHintFa,
    umbra::kParkHintFa,
    umbra::kGraphicsChangedFa,
    umbra::kFrameRateChangedFa,
    umbra::kContinueFa,
    umbra::kNewGameFa,
    umbra::kSettingFa,
    umbra::kSoundFa,
    umbra::kBackFa,
    umbra::kReturnToHomeFa,
    umbra::kNoFa,
    umbra::kPleaseWaitFa,
    "     دارویک : زمان می‌گذرد",
    "     دارویک : اشتباهات گذشته ما فراموش شده‌اند",
    "     دارویک : این نمی‌تواند بی‌معنی باشد؛ حتما دلیلی دارد",
    "منطقه ۱۳",
};

// Counts UTF-8 input bytes, not letters: "منطقه ۱۳" adds 15, two for each of its five letters and
// two digits and one for the space.
std::int64_t totalBytes() {
    std::int64_t n = 0;
    for (const auto line : kLines)
        n += std::int64_t(line.size());
    return n;
}

// ICU's shaping followed by right-to-left reordering, UTF-8 in and out like the converter.
std::string icuShapeAndReverse(std::string_view line) {
    const icu::UnicodeString logical =
        icu::UnicodeString::fromUTF8(icu::StringPiece(line.data(), int32_t(line.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::vector<UChar> shaped(std::size_t(logical.length()) + 1);
    // Shaping can shorten the text, as lam followed by alef becomes one ligature, so later steps
    // use the returned length rather than the buffer's size.
    const int32_t shapedLength = u_shapeArabic(
        logical.getBuffer(), logical.length(), shaped.data(), int32_t(shaped.size()),
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    // ICU keeps a pointer to this text instead of copying it, so `shaped` must stay alive and
    // unchanged until the reordered text is written. UBIDI_RTL fixes the paragraph direction
    // whatever the line's first letter.
    ubidi_setPara(bidi.get(), shaped.data(), shapedLength, UBIDI_RTL, nullptr, &status);
    std::vector<UChar> visual(std::size_t(shapedLength) + 1);
    const int32_t visualLength =
        ubidi_writeReordered(bidi.get(), visual.data(), int32_t(visual.size()), 0, &status);
    std::string out;
    // One check covers all the steps, since ICU calls do nothing once the status holds an error; a
    // failure returns an empty string.
    if (U_SUCCESS(status)) icu::UnicodeString(visual.data(), visualLength).toUTF8String(out);
    return out;
}

void BM_FarsiDisplayForm(benchmark::State& state) {
    for (auto _ : state)
        for (const auto line : kLines)
            benchmark::DoNotOptimize(umbra::toDisplayForm(line));
    // Iterations times the set's bytes, from which the library derives bytes per second.
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_FarsiDisplayForm);

void BM_IcuShapeAndReverse(benchmark::State& state) {
    for (auto _ : state)
        for (const auto line : kLines)
            benchmark::DoNotOptimize(icuShapeAndReverse(line));
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_IcuShapeAndReverse);

} // namespace
