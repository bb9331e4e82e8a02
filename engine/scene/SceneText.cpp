/*
 * Reads a scene's JSON together with its comments and blank lines, and finds the source line of
 * each parsed value. Reader goes through the text once by recursive descent: value() reads scalars
 * and containers, and gap() collects what lies between tokens so that value() can attach it to the
 * entry before or after. Scalars and keys stay as written and are not decoded. sceneLines() then
 * walks that tree beside the document nlohmann::json made from the same text and pairs each value
 * with its line.
 */
#include "engine/scene/SceneText.h"

#include "engine/scene/BuildList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace umbra {

namespace {

// Comments and blank lines between two tokens.
struct Gap {
    std::vector<std::string> comments;
    bool blank = false;
    bool sameLine = false; // the first comment starts on the line of the token before
};

// Holds views only, so the text and the file name must outlive it. pos_ is the next unread byte
// and line_ the line it is on.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    SceneTextValue document(std::vector<std::string>& head, std::vector<std::string>& foot) {
        head = gap().comments;
        SceneTextValue v = value(0);
        foot = gap().comments;
        if (pos_ < text_.size()) fail("text after the end of the scene");
        return v;
    }

private:
    // Bounds the recursion of value(), so that a long run of '[' ends in an error and not in a
    // stack overflow. The root is depth 0.
    static constexpr int kMaxDepth = 256;

    // Reports the place where pos_ stands, so a caller that wants to point elsewhere moves pos_
    // first.
    [[noreturn]] void fail(std::string_view what) const {
        throw SceneError(fmt::format("{}:{}: {}", file_, lineColumn(text_, pos_), what));
    }

    // The only place that advances line_, so tokens must be read with gap() between them for the
    // line numbers to hold.
    Gap gap() {
        Gap g;
        int newlines = 0;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                // The first newline ends the current line and the second makes an empty one;
                // spaces between them do not count against it.
                if (++newlines == 2) g.blank = true;
                ++pos_;
                ++line_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (text_.compare(pos_, 2, "//") == 0 || text_.compare(pos_, 2, "/*") == 0) {
                bool block = text_[pos_ + 1] == '*';
                if (g.comments.empty() && newlines == 0) g.sameLine = true;
                std::size_t end = block ? text_.find("*/", pos_ + 2) : text_.find('\n', pos_);
                if (end == std::string_view::npos) {
                    if (block) fail("a comment that never ends");
                    end = text_.size();
                } else if (block) {
                    end += 2;
                }
                std::string_view comment = text_.substr(pos_, end - pos_);
                // Drops the carriage return of a CRLF file along with spaces at the end.
                while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\r'))
                    comment.remove_suffix(1);
                g.comments.emplace_back(comment);
                // pos_ jumps over the whole comment, so the newlines inside a block comment are
                // counted here.
                for (std::size_t i = pos_; i < end; ++i)
                    if (text_[i] == '\n') ++line_;
                pos_ = end;
                // Starts the count again, so a blank line is noticed after a comment too, while
                // comments on successive lines make none.
                newlines = 0;
            } else {
                break;
            }
        }
        return g;
    }

    char peek() {
        if (pos_ >= text_.size()) fail("unexpected end of the scene");
        return text_[pos_];
    }

    void expect(char c) {
        if (peek() != c) fail(fmt::format("expected '{}'", c));
        ++pos_;
    }

    std::string string() {
        std::size_t start = pos_;
        expect('"');
        // A backslash takes the next character with it, so the quote in "a\"b" does not end the
        // string. A backslash at the end of the text moves pos_ past it, hence the >= test below.
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n')
            pos_ += text_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            // Puts the error at the opening quote and not where the search gave up.
            pos_ = start;
            fail("a string that never ends");
        }
        ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // A string, or a run of the characters that numbers, true, false and null are made of. The
    // source spelling is returned, so 1.50 stays 1.50.
    std::string scalar() {
        if (peek() == '"') return string();
        std::size_t start = pos_;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            bool part = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '+' ||
                        c == '.' || c == 'E';
            if (!part) break;
            ++pos_;
        }
        if (pos_ == start) fail("expected a value");
        return std::string(text_.substr(start, pos_ - start));
    }

    SceneTextValue value(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        SceneTextValue v;
        v.line = line_;
        char c = peek();
        if (c != '{' && c != '[') {
            v.text = scalar();
            return v;
        }
        bool object = c == '{';
        v.kind = object ? SceneTextValue::Kind::Object : SceneTextValue::Kind::Array;
        char close = object ? '}' : ']';
        ++pos_;
        // From here on `before` holds the gap ahead of the next entry; what is left at the closing
        // bracket becomes the tail.
        Gap before = gap();
        while (peek() != close) {
            SceneTextEntry e;
            e.comments = std::move(before.comments);
            // A blank line right after the opening bracket is dropped.
            e.blankBefore = before.blank && !v.entries.empty();
            if (object) {
                e.key = string();
                keep(e, gap());
                expect(':');
                keep(e, gap());
            }
            e.value = value(depth + 1);
            Gap after = gap();
            bool more = peek() == ',';
            if (more) {
                ++pos_;
                // The gaps on both sides of the comma are merged. In `1, // one` the first gap is
                // empty, so the comment after the comma decides sameLine and becomes the trailing
                // comment of 1.
                Gap next = gap();
                if (after.comments.empty()) after.sameLine = next.sameLine;
                after.comments.insert(after.comments.end(), next.comments.begin(), next.comments.end());
                after.blank = after.blank || next.blank;
            } else if (peek() != close) {
                fail(fmt::format("expected ',' or '{}'", close));
            }
            if (after.sameLine && !after.comments.empty() && after.comments.front().rfind("//", 0) == 0) {
                e.trailing = after.comments.front();
                after.comments.erase(after.comments.begin());
            }
            v.entries.push_back(std::move(e));
            before = std::move(after);
            // Without this check the loop would end normally and accept `[1,]`.
            if (more && peek() == close) fail("a comma before the end of a list or object");
        }
        v.tail = std::move(before.comments);
        v.tailBlank = before.blank && !v.tail.empty();
        ++pos_;
        return v;
    }

    // Comments between a key and its value move before the entry.
    static void keep(SceneTextEntry& e, Gap g) {
        e.comments.insert(e.comments.end(), g.comments.begin(), g.comments.end());
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

void index(const SceneTextValue& v, const nlohmann::json& j, SceneLines& out) {
    // The key is the address of the value inside the parsed document, so the map is good only
    // while that document is neither changed nor destroyed.
    out[&j] = v.line;
    if (v.kind == SceneTextValue::Kind::Object && j.is_object()) {
        for (const SceneTextEntry& e : v.entries) {
            // The key still has its quotes and escapes, so it is parsed as a JSON string to get
            // the name the document uses. When a key is repeated, the last entry's line stands.
            auto it = j.find(nlohmann::json::parse(e.key).get<std::string>());
            if (it != j.end()) index(e.value, *it, out);
        }
    } else if (v.kind == SceneTextValue::Kind::Array && j.is_array()) {
        for (std::size_t i = 0; i < v.entries.size() && i < j.size(); ++i)
            index(v.entries[i].value, j[i], out);
    }
}

} // namespace

SceneText readSceneText(std::string_view text, std::string_view fileName) {
    SceneText doc;
    doc.root = Reader(text, fileName).document(doc.head, doc.foot);
    return doc;
}

SceneLines sceneLines(const SceneText& text, const nlohmann::json& parsed) {
    SceneLines out;
    index(text.root, parsed, out);
    return out;
}

std::string lineColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, col = 1;
    // Columns count bytes, not characters, and an offset past the end gives the position of the
    // end. In "ab\nc" byte 3 is 2:1.
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return fmt::format("{}:{}", line, col);
}

} // namespace umbra
