/*
 * Forwards reads, writes and presence tests to the store under the key's name; the key's type
 * selects the overload and with it the store call. Nothing is cached here, so each read asks the
 * store again.
 */
#include "game/saved_state/SavedState.h"

#include "engine/store/Store.h"

namespace umbra {

int SavedState::get(keys::IntKey key, int def) const {
    return store_->getInt(key.name, def);
}
float SavedState::get(keys::FloatKey key, float def) const {
    return store_->getFloat(key.name, def);
}
std::string SavedState::get(keys::StringKey key, std::string_view def) const {
    return store_->getString(key.name, def);
}

void SavedState::set(keys::IntKey key, int value) {
    store_->setInt(key.name, value);
}
void SavedState::set(keys::FloatKey key, float value) {
    store_->setFloat(key.name, value);
}
void SavedState::set(keys::StringKey key, std::string_view value) {
    store_->setString(key.name, value);
}

// Only the name reaches the store, so the answer says nothing about the type of the saved value.
bool SavedState::has(keys::IntKey key) const {
    return store_->hasKey(key.name);
}
bool SavedState::has(keys::FloatKey key) const {
    return store_->hasKey(key.name);
}
bool SavedState::has(keys::StringKey key) const {
    return store_->hasKey(key.name);
}

} // namespace umbra
