#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace umbra {

class Registry;

// A screen-space canvas. Its children are laid out in canvas pixels, origin upper left, y down, at
// the reference resolution; the window scales the whole canvas to the screen.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortingOrder = 0;
};

class Image : public Component {
public:
    std::string picture;
    Color color;
    bool raycastTarget = true;
};

class Text : public Component {
public:
    std::string text;
    std::string font;
    int fontSize = 36;
    // Anchors numbered row by row from the upper left: 3 middle-left, 5 middle-right.
    int alignment = 3;
    Color color{0, 0, 0, 1};
    bool raycastTarget = false;
};

// A touchable button; no clicks while it is not interactable.
class Button : public Component {
public:
    bool interactable = true;
    Bindings onClick;
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    Bindings onValueChanged;

    float value() const { return value_; }
    // Clamped to the range; a change fires the change bindings, from code as from a drag.
    void setValue(float v);

private:
    friend void registerEngineComponents(Registry&);
    float value_ = 0;
};

// Bindings for pointer down and up on an element (the hold-to-walk buttons).
class EventTrigger : public Component {
public:
    Bindings pointerDown;
    Bindings pointerUp;
};

} // namespace umbra
