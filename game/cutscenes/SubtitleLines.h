#pragma once

#include <array>
#include <string_view>

// The lines that Subtitels writes. Farsi is kept in logical order, as a translator writes it; the
// script draws its display form. Timeline lines start with a five-space margin on the side where
// reading starts; the knife lines have none.
namespace umbra::subtitles {

struct Line {
    std::string_view english;
    std::string_view farsi;
};

// The first cutscene: Darvik's monologue. Its last sentence takes two steps of the timeline; in Farsi
// it is split over them, in English it stands whole in both.
inline constexpr auto kTimeline1 = std::to_array<Line>({
    {"     Darvik : Time passes", "     دارویک : زمان می‌گذرد"},
    {"     Darvik: Our past mistakes are forgotten",
     "     دارویک : اشتباه‌های گذشته‌مان فراموش می‌شوند"},
    {"     Darvik : But ...", "     دارویک : اما ..."},
    {"     Darvik : Some of them come back",
     "     دارویک : بعضی از آن‌ها برمی‌گردند"},
    {"     Darvik : And this time they will not let us go", "     دارویک : و این بار"},
    {"     Darvik : And this time they will not let us go",
     "     دارویک : دیگر رهایمان نمی‌کنند"},
});

// The second cutscene: a fright. English describes the voice where Farsi writes out the cry.
inline constexpr auto kTimeline2 = std::to_array<Line>({
    {"     (voice of fear and apprehension) ", "     دارویک : آآآآآه"},
    {"     Darvik : No", "     دارویک : نه"},
    {"     (voice of fear and apprehension)", "     دارویک : آآآآآآآآه"},
    {"     Darvik : Noooooo ... ", "     دارویک : نــــــه ..."},
});

// The knife in the stone, shown when the player touches it.
inline constexpr Line kKnifeFirst{"Darvik : There is a knife in the stone", "دارویک : یک چاقو توی سنگ است"};
inline constexpr Line kKnifeSecond{
    "Darvik : It cannot be meaningless . There must be a reason",
    "دارویک : نمی‌تواند بی‌معنی باشد . حتما دلیلی دارد"};

} // namespace umbra::subtitles
