/*
 * Runs the farsi subcommand in-process through CLI11 and checks what it prints and which
 * exceptions leave parsing. The tests go through runFarsi, which builds a new app for each call,
 * so no parsed option carries over to the next run.
 */
#include "app/cli/FarsiCommand.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace umbra {
namespace {

// Points std::cout at its own buffer while it lives. The destructor puts the old buffer back
// during unwinding too, which matters because two of the tests make parse throw.
class CoutCapture {
public:
    CoutCapture() : saved_(std::cout.rdbuf(out_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(saved_); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    std::string text() const { return out_.str(); }

private:
    // Must stay declared before saved_, whose initializer already hands this stream's buffer to
    // std::cout.
    std::ostringstream out_;
    std::streambuf* saved_;
};

// Runs `umbravale farsi ARGS...` and returns what it printed.
std::string runFarsi(std::vector<std::string> args) {
    CLI::App app{"umbravale"};
    addFarsiCommand(app);
    args.insert(args.begin(), "farsi");
    std::reverse(args.begin(), args.end()); // CLI11 consumes the vector from the back
    const CoutCapture capture;
    app.parse(args);
    return capture.text();
}

TEST(FarsiCommand, PrintsTheDisplayForm) {
    EXPECT_EQ(runFarsi({"ادامه"}), "ﻪﻣﺍﺩﺍ\n");
}

TEST(FarsiCommand, PrintsCodePointsOnOneLine) {
    EXPECT_EQ(runFarsi({"ادامه", "--codepoints"}), "U+FEEA U+FEE3 U+FE8D U+FEA9 U+FE8D\n");
    EXPECT_EQ(runFarsi({"--codepoints", "ب\nد"}), "U+FE8F U+000A U+FEA9\n");
}

TEST(FarsiCommand, RefusesIllFormedUtf8NamingTheByte) {
    try {
        runFarsi({"ب\xFF"});
        FAIL() << "ill-formed text was converted";
    } catch (const CLI::ValidationError& e) {
        // Beh takes two bytes in UTF-8, at offsets 0 and 1, so the stray 0xFF sits at offset 2.
        EXPECT_NE(std::string(e.what()).find("byte 0xFF at offset 2"), std::string::npos) << e.what();
    }
}

TEST(FarsiCommand, NeedsText) {
    EXPECT_THROW(runFarsi({}), CLI::RequiredError);
}

} // namespace
} // namespace umbra
