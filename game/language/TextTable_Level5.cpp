/*
 * Holds the wording for level five in two lists: texts for the pause menu and the end page,
 * subtitles for the dialogue. The first call builds the table and later calls hand back the same
 * object. applyTextTable then copies the English or the Farsi side of a row into the element its
 * index names. The indexes are positions in this level's arrays, so the table does not fit another
 * level's scene.
 */
#include "game/language/FarsiTexts.h"
#include "game/language/TextTableRows.h"

namespace umbra {

using namespace text_rows;

// Level five: the pause menu, the end page of the episode, and the nameless voice's talk with the
// hero on the boat.
const TextTable& level5Table() {
    // A static local is initialised once even if several threads make the first call. The lambda
    // hands over the finished table, and the const name leaves no way to alter it afterwards.
    static const TextTable table = [] {
        TextTable t;
        // Comes first because assigning replaces the list; the end page is then added behind the
        // shared rows. Only the English wording of the question is passed in, so its Farsi text is
        // not chosen here.
        t.texts = pauseMenuRowsOfLevels3To5("Are you Shure?");
        // Elements 28 and 30 show the same home label, and each needs its own row because a row
        // writes one element. The numbers belong to this scene alone: the same label is at 41 in
        // level three and at 27 in level four. Index 34 means at least 35 elements are needed.
        t.texts.insert(t.texts.end(), {
                                          row(27, "to be continued...", "ادامه دارد..."),
                                          row(28, "Return To Home", kReturnToHomeFa),
                                          row(29, "Rate the Game and Comment", "امتیاز دادن و ثبت نظر"),
                                          row(30, "Return To Home", kReturnToHomeFa),
                                          row(31, "Introduce To Friends", kIntroduceToFriendsFa),
                                          row(32, "Umbravale 2", "آمبراویل 2"),
                                          row(33,
                                              "Follow us on social media to find out when the game will be "
                                              "released",
                                              kFollowUsFa),
                                          row(34, "Back", kBackFa),
                                      });
        // Indexes 0 to 34 run without a gap, which is not required: level four starts its
        // subtitles at 1, and an element that no row names keeps its text and alignment. The
        // nameless speaker is written with ASCII question marks in English and Arabic ones in
        // Farsi, so these lines are ordinary rows with two texts, while level four's voice line
        // fills a TextRow directly to put one string in both languages.
        t.subtitles = {
            row(0, "     ???? : Poor boy...", "     ؟؟؟؟ : پسر بیچاره..."),
            row(1, "     ???? : You opened the dead end", "     ؟؟؟؟ : تو بن بست رو باز کردی"),
            row(2, "     ???? : You have no idea what you have done", "     ؟؟؟؟ : هیچ نمی دونی چه کار کردی"),
            row(3, "     Darvik : Who said that?", "     دارویک : کی بود؟"),
            row(4, "     Darvik : Who ... wh ... wh ... who are you?",
                "     دارویک : تو ... ت ... ت ... تو کی هستی؟"),
            row(5, "     ???? : Long ago a meteor hit the ShineyHeart",
                "     ؟؟؟؟ : سال ها پیش یه شهاب سنگ به قلب درخشان برخورد کرد"),
            row(6, "     ???? : and the world was never the same again",
                "     ؟؟؟؟ : و دنیا دیگه هیچ وقت مثل قبل نشد"),
            row(7, "     ???? : Its light gave power to some", "     ؟؟؟؟ : نورش به بعضی ها قدرت داد"),
            row(8, "     ???? : and poisoned the air for the rest",
                "     ؟؟؟؟ : و هوا رو برای بقیه مسموم کرد"),
            row(9, "     ???? : Those who took its power are building a new world",
                "     ؟؟؟؟ : اونایی که قدرتش رو گرفتن دارن یه دنیای جدید می سازن"),
            row(10, "     ???? : a world only for themselves", "     ؟؟؟؟ : دنیایی فقط برای خودشون"),
            row(11, "     ???? : The others were left behind", "     ؟؟؟؟ : بقیه جا موندن"),
            row(12, "     ???? : and darkness covers them", "     ؟؟؟؟ : و تاریکی اونا رو پوشونده"),
            row(13, "     ???? : Slowly it takes them, one by one",
                "     ؟؟؟؟ : آروم آروم یکی یکی می بردشون"),
            row(14, "     ???? : Your area is one of those dark places",
                "     ؟؟؟؟ : منطقه شما هم یکی از همون جاهای تاریکه"),
            row(15, "     Darvik : I am not alone", "     دارویک : من تنها نیستم"),
            row(16, "     Darvik : My father is out there", "     دارویک : پدرم اون بیرونه"),
            row(17, "     Darvik : and I will find him", "     دارویک : و پیداش می کنم"),
            row(18, "     ???? : Your father?", "     ؟؟؟؟ : پدرت؟"),
            row(19, "     ???? : Ha ha ha...", "     ؟؟؟؟ : ها ها ها..."),
            row(20, "     ???? : Your father abandoned you", "     ؟؟؟؟ : پدرت تو رو رها کرد"),
            row(21, "     ???? : He left you in the dark", "     ؟؟؟؟ : تو رو توی تاریکی تنها گذاشت"),
            row(22, "     ???? : He knew the way out all along",
                "     ؟؟؟؟ : اون از اول راه خروج رو می دونست"),
            row(23, "     ???? : He took the little light he had",
                "     ؟؟؟؟ : همون نور کمی که داشت رو برداشت"),
            row(24, "     ???? : and he took your sister with him", "     ؟؟؟؟ : و خواهرت رو با خودش برد"),
            row(25, "     ???? : Not you", "     ؟؟؟؟ : نه تو رو"),
            row(26, "     ???? : He chose her", "     ؟؟؟؟ : اون خواهرت رو انتخاب کرد"),
            row(27, "     ???? : and left you to die with the others",
                "     ؟؟؟؟ : و تو رو گذاشت که با بقیه بمیری"),
            row(28, "     ???? : The book he left was never meant for you",
                "     ؟؟؟؟ : کتابی که جا گذاشت هیچ وقت برای تو نبود"),
            row(29, "     ???? : It was only meant to keep you waiting",
                "     ؟؟؟؟ : فقط برای این بود که منتظر بمونی"),
            row(30, "     Darvik: No!", "     دارویک : نه!"),
            row(31, "     Darvik : You are lying!", "     دارویک : تو دروغ می گی!"),
            row(32, "     Darvik : My father would never leave me",
                "     دارویک : پدرم هیچ وقت منو ول نمی کنه"),
            row(33, "     Darvik : He will come back for me", "     دارویک : اون برمی گرده دنبالم"),
            row(34, "     ???? : are you sure ??? ", "     ؟؟؟؟ : مطمئنی ؟؟؟"),
        };
        // The local table is moved out or built in place, so returning it does not copy the rows
        // again.
        return t;
    }();
    return table;
}

} // namespace umbra
