#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace umbra {

// Immediate-mode labels drawn over everything during the interface draw (the frame-time overlay).
class Gui {
public:
    struct Label {
        float x, y, width, height; // interface pixels, origin upper left
        std::string text;
    };
    void label(float x, float y, float width, float height, std::string text) {
        labels_.push_back({x, y, width, height, std::move(text)});
    }
    const std::vector<Label>& labels() const { return labels_; }
    void clear() { labels_.clear(); }

private:
    std::vector<Label> labels_;
};

} // namespace umbra
