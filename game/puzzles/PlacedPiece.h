#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "game/puzzles/PiecePlacing.h"
#include "game/saved_state/Keys.h"

#include <string>
#include <string_view>

namespace umbra {

// What tells one drag-to-slot piece from another: the scene-file names of its fields, the tag of its
// slot and the saved counter it raises.
struct PieceKind {
    std::string_view slotTag;
    std::string_view movableField;
    std::string_view fixedField;
    std::string_view soundField;
    keys::IntKey counter;
    // Masks fit only once Yelva's mask has been found.
    bool needsYelvaMask = false;
    // Books and cables say in the log that they are ready; masks do not.
    bool saysReady = true;
};

// A piece that is placed on its slot the moment it touches it. One class for every piece of the
// books, cables and masks; each kind is registered under the game's own name for it.
template <const PieceKind& Kind> class PlacedPiece : public Script {
public:
    static constexpr std::string_view kSlotTag = Kind.slotTag;

    ObjectRef Movable;
    ObjectRef Fixed;
    ComponentRef<AudioSource> Fixed_Sound;
    // The count as this piece wrote it; 0 until it is placed.
    int Fixed_Number = 0;

    void start() override {
        if (Kind.saysReady) logPieceReady(*this);
    }
    void onTriggerEnter(GameObject& other) override {
        if (touchesOwnSlot(*this, other, Kind.slotTag, Kind.needsYelvaMask))
            Fixed_Number = placePiece(game(), Movable, Fixed, Fixed_Sound, Kind.counter);
    }

    static void describe(ClassBuilder<PlacedPiece>& b) {
        b.tags({Kind.slotTag})
            .field(std::string(Kind.movableField), &PlacedPiece::Movable)
            .field(std::string(Kind.fixedField), &PlacedPiece::Fixed)
            .field(std::string(Kind.soundField), &PlacedPiece::Fixed_Sound)
            .field(std::string(Kind.counter.name), &PlacedPiece::Fixed_Number);
    }
};

} // namespace umbra
