/*
 * Compares the PresentationForms table with ICU's Unicode data. A first pass over the code points
 * outside the Arabic block checks how they join. A second pass inside the block decomposes each
 * form back to its letter, and compares joining types for letters that have all four forms.
 */
#include "game/language/PresentationForms.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace umbra {
namespace {

// Translates ICU's joining type into the table's own enum. Types without a case here, left-joining
// among them, come out as None.
Joining icuJoining(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_JOINING_TYPE)) {
    case U_JT_TRANSPARENT:
        return Joining::Transparent;
    case U_JT_RIGHT_JOINING:
        return Joining::Right;
    case U_JT_DUAL_JOINING:
        return Joining::Dual;
    case U_JT_JOIN_CAUSING:
        return Joining::Causing;
    default:
        return Joining::None;
    }
}

// The built-in table against the ICU the tests link: outside the Arabic block only marks and joining
// controls join, exactly as ICU says; inside it, each form a letter has decomposes to that letter.
TEST(PresentationForms, AgreeWithIcusUnicodeData) {
    const PresentationForms& forms = PresentationForms::instance();
    for (UChar32 c = 0; c <= UCHAR_MAX_VALUE; ++c) {
        if (c >= 0x0600 && c < 0x0700) continue;
        const Joining icu = icuJoining(c);
        // ICU also gives joining types to letters of other scripts, such as Syriac. The table is
        // expected to answer None for those and to agree with ICU just on marks and join-causing
        // controls.
        const Joining expected = icu == Joining::Transparent || icu == Joining::Causing ? icu : Joining::None;
        ASSERT_EQ(forms.joining(char32_t(c)), expected) << std::hex << c;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    ASSERT_TRUE(U_SUCCESS(status));
    int letters = 0;
    for (char32_t letter = 0x0600; letter < 0x0700; ++letter) {
        bool all = true;
        for (FormPosition pos :
             {FormPosition::Isolated, FormPosition::Initial, FormPosition::Medial, FormPosition::Final}) {
            const char32_t form = forms.form(letter, pos);
            // Stays true only when all four forms exist. A 0 means that the letter lacks this
            // form, which is skipped and is no failure.
            all = all && form != 0;
            if (form == 0) continue;
            icu::UnicodeString decomposition;
            // Gives the one-step mapping, and false for a character that has none, so a form that
            // is no compatibility character stops the test here.
            ASSERT_TRUE(nfkc->getRawDecomposition(UChar32(form), decomposition))
                << std::hex << unsigned(form);
            EXPECT_EQ(decomposition, icu::UnicodeString(UChar32(letter))) << std::hex << unsigned(form);
        }
        if (all) {
            ++letters;
            EXPECT_EQ(forms.joining(letter), icuJoining(UChar32(letter))) << std::hex << unsigned(letter);
        }
    }
    EXPECT_GT(letters, 30) << "the Farsi alphabet's joining letters";
    EXPECT_EQ(forms.lamLigature(U'\u0627', FormPosition::Isolated), U'\uFEFB');
    EXPECT_EQ(forms.lamLigature(U'\u0627', FormPosition::Final), U'\uFEFC');
}

} // namespace
} // namespace umbra
