/*
 * Assembles level three's table from two sources: the pause-menu rows it shares with levels four
 * and five, and the rows that belong to this scene alone. The finished table holds two independent
 * lists, one for the scene's texts and one for its subtitles, and applyTextTable walks each
 * against its own array. Farsi captions that several elements show are kept once as constants, so
 * their rows cannot drift apart in wording.
 */
#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

namespace {

// Rows 27 and 40 both take this caption and its Farsi partner, so an edit here changes both
// elements. The newlines split it into three lines, and the Farsi constant carries the same two
// breaks.
constexpr std::string_view kAreaCaption = "ShiningHeart \n Area 13 \n Forest Land";
// The area number in extended Arabic-Indic digits.
constexpr std::string_view kAreaCaptionFa = "قلب درخشان \n منطقه ۱۳ \n سرزمین جنگل";
// The direction constants hold the Farsi only; the English is written out in each row. This one
// serves rows 28 and 29.
constexpr std::string_view kEastFa = "شرق جنگل";
// Used by four rows, 30, 31, 38 and 39, where the other directions have two each.
constexpr std::string_view kWestFa = "غرب جنگل";
constexpr std::string_view kSouthFa = "جنوب جنگل";
constexpr std::string_view kNorthFa = "شمال جنگل";
constexpr std::string_view kDeadEndFa = "بن بست";

} // namespace

// Level three: the pause menu, the forest's area and direction captions, and the hero's lines on
// the way out of his area.
const TextTable& level3Table() {
    // The lambda runs once, on the first call, and lets the table be filled in steps while the
    // result stays const.
    static const TextTable table = [] {
        TextTable t;
        // Has to come before the insert below, since the assignment replaces the whole list. The
        // argument is the English wording this level hands to the shared rows; levels four and
        // five pass their own spelling.
        t.texts = pauseMenuRowsOfLevels3To5("Are you Sure?");
        // The scene's own rows start at 27, as in levels four and five. Rows are applied in list
        // order, so if an index appeared twice the later row would decide the text. Index 41 means
        // the array needs at least 42 elements.
        t.texts.insert(t.texts.end(), {
                                          row(27, kAreaCaption, kAreaCaptionFa),
                                          row(28, "East of the forest", kEastFa),
                                          row(29, "East of the forest", kEastFa),
                                          row(30, "West of the forest", kWestFa),
                                          row(31, "West of the forest", kWestFa),
                                          row(32, "South of the forest", kSouthFa),
                                          row(33, "South of the forest", kSouthFa),
                                          row(34, "North of the forest", kNorthFa),
                                          row(35, "North of the forest", kNorthFa),
                                          row(36, "DeadEnd", kDeadEndFa),
                                          row(37, "DeadEnd", kDeadEndFa),
                                          row(38, "West of the forest", kWestFa),
                                          row(39, "West of the forest", kWestFa),
                                          row(40, kAreaCaption, kAreaCaptionFa),
                                          row(41, "Return To Home", kReturnToHomeFa),
                                      });
        // Indexes count from 0 again because they address the subtitle array, not the texts. The
        // last one is 22, so 23 subtitle elements are needed. When applied, these rows also set
        // the language's alignment, which text rows do not.
        t.subtitles = {
            row(0, "     Darvik : No, I'm not going home yet", "     دارویک : نه، هنوز به خونه برنمی گردم"),
            row(1, "     Darvik : The day I have been waiting for has come",
                "     دارویک : روزی که منتظرش بودم رسیده"),
            row(2, "     Darvik : Father wrote about this day in his book",
                "     دارویک : پدرم توی کتابش درباره این روز نوشته بود"),
            row(3, "     Darvik : When the light of the ShiningHeart fades",
                "     دارویک : وقتی نور قلب درخشان کم بشه"),
            row(4, "     Darvik : the forest opens a way out of our area",
                "     دارویک : جنگل راهی برای بیرون رفتن از منطقه ما باز می کنه"),
            row(5, "     Darvik : The book says I have to follow the old signs",
                "     دارویک : کتاب می گه باید نشانه های قدیمی رو دنبال کنم"),
            row(6, "     Darvik : east, west, south and north", "     دارویک : شرق، غرب، جنوب و شمال"),
            row(7, "     Darvik : until the last sign shows the way",
                "     دارویک : تا وقتی که آخرین نشانه راه رو نشون بده"),
            row(8, "     Darvik : and never turn back", "     دارویک : و هیچ وقت برنگردم"),
            row(9, "     Darvik: There is still no way out", "     دارویک : هنوز هیچ راه خروجی نیست"),
            row(10, "     Darvik: I have to look somewhere else", "     دارویک : باید یه جای دیگه رو بگردم"),
            row(11, "     Darvik : It's opening...", "     دارویک : داره باز میشه..."),
            row(12, "     Darvik : After all these years the way is open",
                "     دارویک : بعد از این همه سال راه باز شد"),
            row(13, "     Darvik : Father was right", "     دارویک : حق با پدرم بود"),
            row(14, "     Darvik : I don't have much time", "     دارویک : وقت زیادی ندارم"),
            row(15, "     Darvik : The air is getting worse every day", "     دارویک : هوا هر روز بدتر میشه"),
            row(16, "     Darvik : If I stay here I will die like the others",
                "     دارویک : اگه اینجا بمونم مثل بقیه می میرم"),
            row(17, "     Darvik : I have to find my father", "     دارویک : باید پدرم رو پیدا کنم"),
            row(18, "     Darvik : He must be somewhere beyond this forest",
                "     دارویک : حتما یه جایی اون طرف این جنگله"),
            row(19, "     Darvik : I will find him, whatever it takes",
                "     دارویک : هر طور شده پیداش می کنم"),
            row(20, "     Darvik : What is this stench?", "     دارویک : این بوی تعفن چیه؟"),
            row(21, "     Darvik : It smells like a corpse", "     دارویک : بوی جسد میاد"),
            row(22, "     Darvik : Something died here...", "     دارویک : یه چیزی اینجا مرده..."),
        };
        return t;
    }();
    return table;
}

} // namespace umbra
