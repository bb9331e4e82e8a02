/*
 * Builds the log texts that name a script's class and fields from its class description. A field
 * is found by its address inside the owner, so callers pass the member itself, not a copy. The
 * length checks answer with a message, or an empty string when the length will do.
 */
#include "game/chapter_state/SceneArray.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

#include <fmt/format.h>

namespace umbra {

std::string_view sceneFieldName(const Script& owner, const void* member) {
    const ClassInfo* info = owner.classInfo();
    const FieldInfo* field = info ? info->fieldAt(owner, member) : nullptr;
    return field ? std::string_view(field->name) : std::string_view("a list");
}

std::string wrongLength(const Script& owner, const void* list, std::size_t size, std::size_t need) {
    return size == need
               ? std::string()
               : fmt::format("{} needs {} elements, has {}", sceneFieldName(owner, list), need, size);
}

std::string_view className(const Script& owner) {
    const ClassInfo* info = owner.classInfo();
    return info ? std::string_view(info->name) : std::string_view("script");
}

std::string memberLabel(const Script& owner, std::string_view member) {
    return fmt::format("{}.{}", className(owner), member);
}

std::string tooShort(const Script& owner, const void* list, std::size_t size, std::size_t need) {
    // Here size is below need, so wrongLength() cannot take its equal case and gives the message.
    return size >= need ? std::string() : wrongLength(owner, list, size, need);
}

// i may be negative as well as too large, since sceneElement() sends both here.
void reportMissingElement(const Script& owner, const void* list, std::size_t size, int i) {
    log().error(fmt::format("{} on {}: {} has {} elements, no element {}", className(owner),
                            owner.gameObject().path(), sceneFieldName(owner, list), size, i));
}

} // namespace umbra
