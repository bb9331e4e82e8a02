/*
 * Registers the quit method by name, so that scene data can bind it to a button.
 */
#pragma once

#include "engine/core/Registry.h"
#include "engine/core/Script.h"

namespace umbra {

// A quit button.
class Quit : public Script {
public:
    void QuitTheGame();

    static void describe(ClassBuilder<Quit>& b) { b.UMBRA_METHOD(QuitTheGame); }
};

} // namespace umbra
