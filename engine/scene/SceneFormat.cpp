#include "engine/scene/SceneFormat.h"

#include "engine/scene/BuildList.h"

#include <fmt/format.h>
#include <optional>
#include <vector>

namespace umbra {

namespace {

struct Entry;

// A value as written: scalars keep their source text, containers their entries and comments.
struct Value {
    enum class Kind { Scalar, Object, Array };
    Kind kind = Kind::Scalar;
    std::string text;
    std::vector<Entry> entries;
    std::vector<std::string> tail; // comments after the last entry
    bool tailBlank = false;
};

struct Entry {
    std::string key; // with its quotes; empty in a list
    Value value;
    std::vector<std::string> comments; // on the lines before the entry
    std::string trailing;              // a comment on the entry's own line, after it
    bool blankBefore = false;
};

// Comments and blank lines between two tokens.
struct Gap {
    std::vector<std::string> comments;
    bool blank = false;
    bool sameLine = false; // the first comment starts on the line of the token before
};

class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    Value document(std::vector<std::string>& head, std::vector<std::string>& foot) {
        head = gap().comments;
        Value v = value(0);
        foot = gap().comments;
        if (pos_ < text_.size()) fail("text after the end of the scene");
        return v;
    }

private:
    static constexpr int kMaxDepth = 256;

    [[noreturn]] void fail(std::string_view what) const {
        std::size_t line = 1, col = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw SceneError(fmt::format("{}:{}:{}: {}", file_, line, col, what));
    }

    Gap gap() {
        Gap g;
        int newlines = 0;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                if (++newlines == 2) g.blank = true;
                ++pos_;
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
                while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\r'))
                    comment.remove_suffix(1);
                g.comments.emplace_back(comment);
                pos_ = end;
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
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n')
            pos_ += text_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            pos_ = start;
            fail("a string that never ends");
        }
        ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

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

    Value value(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        Value v;
        char c = peek();
        if (c != '{' && c != '[') {
            v.text = scalar();
            return v;
        }
        bool object = c == '{';
        v.kind = object ? Value::Kind::Object : Value::Kind::Array;
        char close = object ? '}' : ']';
        ++pos_;
        Gap before = gap();
        while (peek() != close) {
            Entry e;
            e.comments = std::move(before.comments);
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
            if (more && peek() == close) fail("a comma before the end of a list or object");
        }
        v.tail = std::move(before.comments);
        v.tailBlank = before.blank && !v.tail.empty();
        ++pos_;
        return v;
    }

    // Comments between a key and its value move before the entry.
    static void keep(Entry& e, Gap g) {
        e.comments.insert(e.comments.end(), g.comments.begin(), g.comments.end());
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t pos_ = 0;
};

// Columns a text takes: UTF-8 continuation bytes take none.
int width(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool hasComments(const Value& v) {
    if (!v.tail.empty()) return true;
    for (const Entry& e : v.entries)
        if (!e.comments.empty() || !e.trailing.empty() || hasComments(e.value)) return true;
    return false;
}

// How a container is laid out, from where it stands in a scene.
enum class Role { Free, Expanded, GameObject, ComponentList };

bool holdsGameObjects(const std::string& key) {
    return key == "\"objects\"" || key == "\"children\"" || key == "\"set\"";
}

// The role of an entry of a container of the given role and key ("" for the document).
Role roleOf(const Entry& e, Role container, const std::string& containerKey) {
    if (e.value.kind == Value::Kind::Scalar || container == Role::Free || container == Role::ComponentList)
        return Role::Free;
    if (container == Role::Expanded && holdsGameObjects(containerKey))
        return e.value.kind == Value::Kind::Object ? Role::GameObject : Role::Free;
    if (holdsGameObjects(e.key)) return Role::Expanded;
    if (e.key == "\"components\"") return Role::ComponentList;
    return Role::Free;
}

std::optional<std::string> oneLine(const Value& v) {
    if (v.kind == Value::Kind::Scalar) return v.text;
    if (hasComments(v)) return std::nullopt;
    bool object = v.kind == Value::Kind::Object;
    std::string out(1, object ? '{' : '[');
    for (std::size_t i = 0; i < v.entries.size(); ++i) {
        const Entry& e = v.entries[i];
        if (i) out += ", ";
        if (object) out += e.key + ": ";
        out += *oneLine(e.value);
    }
    out += object ? '}' : ']';
    return out;
}

class Writer {
public:
    std::string out;

    void line(int indent, std::string_view text) {
        out.append(std::size_t(indent) * 2, ' ');
        out += text;
        out += '\n';
    }

    // Writes `prefix` and the value from column indent*2, then `suffix` (a comma and a trailing comment).
    void value(const Value& v, Role role, const std::string& key, int indent, const std::string& prefix,
               const std::string& suffix) {
        bool small = v.kind == Value::Kind::Scalar || v.entries.empty();
        if (small || role == Role::Free) {
            if (auto one = oneLine(v);
                one &&
                (small || indent * 2 + width(prefix) + width(*one) + width(suffix) <= kSceneLineWidth)) {
                line(indent, prefix + *one + suffix);
                return;
            }
        }
        bool object = v.kind == Value::Kind::Object;
        line(indent, prefix + (object ? "{" : "["));
        for (std::size_t i = 0; i < v.entries.size(); ++i) {
            const Entry& e = v.entries[i];
            if (e.blankBefore) out += '\n';
            for (const std::string& c : e.comments)
                line(indent + 1, c);
            std::string end = i + 1 < v.entries.size() ? "," : "";
            if (!e.trailing.empty()) end += " " + e.trailing;
            value(e.value, roleOf(e, role, key), e.key, indent + 1, object ? e.key + ": " : std::string(),
                  end);
        }
        if (v.tailBlank) out += '\n';
        for (const std::string& c : v.tail)
            line(indent + 1, c);
        line(indent, std::string(object ? "}" : "]") + suffix);
    }
};

} // namespace

std::string formatSceneText(std::string_view text, std::string_view fileName) {
    std::vector<std::string> head, foot;
    Value root = Reader(text, fileName).document(head, foot);
    Writer w;
    for (const std::string& c : head)
        w.line(0, c);
    w.value(root, Role::Expanded, "", 0, "", "");
    for (const std::string& c : foot)
        w.line(0, c);
    return std::move(w.out);
}

} // namespace umbra
