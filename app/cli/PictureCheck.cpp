/*
 * Looks up the pictures and figures that a scene's objects name and returns the first problem as
 * text. checkPictureFiles walks the objects and their components in order: it gathers picture
 * names with pictureNames, looks for sprites that would show a placeholder, and hands skeleton
 * animations to checkFigure. The first problem ends the walk, so a result describes one fault even
 * if the scene has several.
 */
#include "app/cli/PictureCheck.h"

#include "engine/animation/FigureRig.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace umbra {

namespace {

// The script fields that hold picture names, which the scripts give to images and sprites as they play.
struct PictureField {
    // `script` is compared with the component's class name and `field` is looked up in that
    // class's ClassInfo.
    std::string_view script, field;
};
constexpr auto kPictureFields = std::to_array<PictureField>({
    {"DarvikCharacter", "MoveHelpImage"},
    {"DarvikCharacter2", "LampButtonSprites"},
    {"DarvikCharacter2", "StonePuzzleButtonSprites"},
    {"DarvikCharacter2", "Books_Level3"},
    {"FoundObjects", "ObjectsImages"},
    {"GameLogoMenu", "EpisodeOne_EnglishLogo"},
    {"GameLogoMenu", "EpisodeOne_FarsiLogo"},
    {"GameLogoMenu", "Umbravale_EnglishLogo"},
    {"GameLogoMenu", "Umbravale_FarsiLogo"},
});

// Collects the component's own picture and the strings in its listed script fields. Empty names
// may be among them; the caller skips those.
std::vector<std::string> pictureNames(Component& c) {
    std::vector<std::string> names;
    if (auto* s = dynamic_cast<Sprite*>(&c)) names.push_back(s->picture);
    if (auto* i = dynamic_cast<Image*>(&c)) names.push_back(i->picture);
    const ClassInfo* info = c.classInfo();
    for (const PictureField& pf : kPictureFields) {
        if (!info || info->name != pf.script) continue;
        const FieldInfo* f = info->field(pf.field);
        // A row whose field the class lacks, or whose field is not of string kind, adds no names.
        if (!f || f->type.kind != FieldKind::String) continue;
        // The address is untyped, so the casts below rest on the field's type: kind String was
        // checked above, and the array flag tells a vector of strings from a single string.
        void* at = f->address(c);
        if (f->type.array) {
            const auto& list = *static_cast<const std::vector<std::string>*>(at);
            names.insert(names.end(), list.begin(), list.end());
        } else {
            names.push_back(*static_cast<const std::string*>(at));
        }
    }
    return names;
}

// The figure file is found by the object's name, not by anything the animation holds. The message
// leaves out the object's path, which the caller puts in front.
std::string checkFigure(const GameObject& o, const SkeletonAnimation& skeleton, const AssetFinder& finder) {
    auto file = finder.figure(o.name());
    if (!file) return fmt::format("animated, but has no figure file figures/{}.figure", o.name());
    FigureRig rig;
    try {
        rig = FigureRig::load(*file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // An empty shownBy asks for no child.
    if (!rig.shownBy.empty() && !o.findChild(rig.shownBy))
        return fmt::format("{} is shown by a child \"{}\" that it does not have", file->string(),
                           rig.shownBy);
    // The check runs one way: each clip of the animation must be in the rig, while extra clips in
    // the rig are accepted.
    for (const auto& [clip, seconds] : skeleton.clips)
        if (!rig.clips.count(clip))
            return fmt::format("clip \"{}\" has no motion in {}", clip, file->string());
    return {};
}

} // namespace

// `file` is used for the start of the messages and is not opened here.
std::string checkPictureFiles(const std::vector<std::shared_ptr<GameObject>>& objects, std::string_view file,
                              const AssetFinder& finder) {
    for (const auto& o : objects) {
        for (const auto& c : o->components()) {
            for (const std::string& name : pictureNames(*c))
                if (!name.empty() && !finder.picture(name))
                    return fmt::format("{}: {}: picture \"{}\" has no file in pictures/", file, o->path(),
                                       name);
            // A sprite without a picture draws a labelled placeholder, unless a figure is drawn in its
            // box or it is clear (a place marker).
            if (const auto* sprite = dynamic_cast<const Sprite*>(c.get());
                sprite && sprite->picture.empty() && sprite->color.a > 0 &&
                !o->getComponent<SkeletonAnimation>())
                return fmt::format("{}: {}: sprite names no picture and would show a placeholder", file,
                                   o->path());
            if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(c.get()))
                if (std::string problem = checkFigure(*o, *skeleton, finder); !problem.empty())
                    return fmt::format("{}: {}: {}", file, o->path(), problem);
        }
    }
    return {};
}

} // namespace umbra
