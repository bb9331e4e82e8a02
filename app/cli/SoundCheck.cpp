/*
 * Walks the components of a scene's objects in order and stops at the first AudioSource whose clip
 * the sound book lacks, so a scene yields at most one problem.
 */
#include "app/cli/SoundCheck.h"

#include "app/synth/SoundBook.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

namespace umbra {

// A source without a clip passes, as it names nothing to look up.
std::string checkSoundNames(const std::vector<std::shared_ptr<GameObject>>& objects, std::string_view file) {
    for (const auto& o : objects)
        for (const auto& c : o->components())
            if (const auto* s = dynamic_cast<const AudioSource*>(c.get());
                s && !s->clip.empty() && !synth::findSound(s->clip))
                return fmt::format("{}: {}: sound \"{}\" has no recipe (\"umbravale sounds\" lists them)",
                                   file, o->path(), s->clip);
    return {};
}

} // namespace umbra
