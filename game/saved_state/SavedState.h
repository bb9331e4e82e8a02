#pragma once

#include "game/saved_state/Keys.h"

#include <string>
#include <string_view>

namespace umbra {

class Store;

// The scripts' one way into the persistent store: typed by the key catalogue, so a key is always read
// and written with the type the save format gives it. Reads of an absent key answer the default.
class SavedState {
public:
    explicit SavedState(Store& store) : store_(&store) {}

    int get(keys::IntKey key, int def = 0) const;
    float get(keys::FloatKey key, float def = 0) const;
    std::string get(keys::StringKey key, std::string_view def = "") const;

    void set(keys::IntKey key, int value);
    void set(keys::FloatKey key, float value);
    void set(keys::StringKey key, std::string_view value);

    bool has(keys::IntKey key) const;
    bool has(keys::FloatKey key) const;
    bool has(keys::StringKey key) const;

private:
    Store* store_;
};

} // namespace umbra
