#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

namespace {

// The unknown voice: its name and words are question marks, drawn the same in both languages.
constexpr std::string_view kVoiceLine = "     ؟؟؟؟ : ؟؟؟؟؟ ";

} // namespace

// Level four: the pause menu, the home button, and the hero waking by the dark hand and losing
// himself to it. Subtitle line 0 belongs to the scene and is not in the table.
const TextTable& level4Table() {
    static const TextTable table = [] {
        TextTable t;
        t.texts = pauseMenuRowsOfLevels3To5("Are You Sure?");
        t.texts.push_back(row(27, "Return To Home", kReturnToHomeFa));
        t.subtitles = {
            row(1, "     Darvik : Where am I?", "     دارویک : من کجام؟"),
            row(2, "     Darvik : What is this strange place?", "     دارویک : اینجا دیگه چه جای عجیبیه؟"),
            row(3, "     Darvik : My head hurts...", "     دارویک : سرم درد می کنه..."),
            row(4, "     Darvik : What is that?", "     دارویک : اون چیه؟"),
            row(5, "     Darvik : A hand... a huge hand", "     دارویک : یه دست... یه دست بزرگ"),
            row(6, "     Darvik : Something was chained here", "     دارویک : یه چیزی اینجا زنجیر شده بود"),
            row(7, "     Darvik : And I think I set it free", "     دارویک : و فکر کنم من آزادش کردم"),
            row(8, "     Darvik : I have to get out of here", "     دارویک : باید از اینجا برم بیرون"),
            TextRow{9, std::string(kVoiceLine), std::string(kVoiceLine), false},
            row(10, "     Darvik : What is happening to me?", "     دارویک : چه بلایی داره سرم میاد؟"),
            row(11, "     Darvik : My hand... I can't control it",
                "     دارویک : دستم... نمی تونم کنترلش کنم"),
            row(12, "     Darvik : Stop! Stop!", "     دارویک : بس کن! بس کن!"),
            row(13, "     Darvik : It's inside me", "     دارویک : اون توی وجود منه"),
            row(14, "     Darvik : I can't hold it back", "     دارویک : نمی تونم جلوشو بگیرم"),
            row(15, "     Darvik : Get out of my head!", "     دارویک : از سرم برو بیرون!"),
            row(16, "     Darvik : Aaaaaah!", "     دارویک : آآآآآه!"),
            row(17, "     Darvik : No... no...", "     دارویک : نه... نه..."),
            row(18, "     Darvik : Nooooooooooooooooooooooooooo ", "     دارویک : نههههههههههههههههه"),
        };
        return t;
    }();
    return table;
}

} // namespace umbra
