/*
 * Prepares a scene from saved values in two steps. The creation step may first reset the story
 * keys through First_Save_Game, so the start step reads whatever state that leaves. The start step
 * then applies graphics, loading covers, the rule table chosen by scene number and, last, the
 * subtitle setting. Change_Graphics can also be called on its own to apply a changed quality.
 */
#include "game/chapter_state/SavedState_Of_Levels.h"

#include "engine/camera/Camera.h"
#include "engine/core/Game.h"
#include "game/chapter_state/KeyTrace.h"
#include "game/chapter_state/SceneArray.h"
#include "game/chapter_state/SceneRuleTables.h"

#include <array>
#include <string_view>

namespace umbra {

// With a saved level of 2 the entry save runs; with 3 it runs only if the menu flag is 1.
void SavedState_Of_Levels::awake() {
    SavedState save(game().store());
    traceKey(save, keys::Chapter_Selecet_From_Menu);
    // No chapter scene reached since install or restart, or a chapter chosen in the menu.
    if (save.get(keys::LevelSave) < 3 || save.get(keys::Chapter_Selecet_From_Menu) == 1) First_Save_Game();
}

void SavedState_Of_Levels::start() {
    Change_Graphics();
    if (FirstLoading_Enable == 1)
        for (const ObjectRef& cover : FirstLoading)
            cover.show();
    if (FirstLoading_Enable == 0)
        for (const ObjectRef& cover : FirstLoading)
            cover.hide();
    if (const SceneRuleTable* table = ruleTableOf(SceneInBuildNumber)) {
        SceneRules rules(*this);
        table->apply(rules);
    }
    // Comes after the rule table, so a subtitle object that a rule showed is still hidden when the
    // setting is 0.
    if (SavedState(game().store()).get(keys::ShowSubtitle) == 0)
        for (const ObjectRef& sub : Subs)
            sub.hide();
}

void SavedState_Of_Levels::After_Action_Enable() {
    if (const ObjectRef* o = sceneElement(AfterAction, After_Action_Target, *this)) o->show();
}

namespace {

struct GraphicsLevel {
    std::string_view cameraLayer;
    bool postProcessing;
    bool lowGraphicObjects;
};

// Graphics levels 0, 1 and 2, from the plainest picture to post-processing.
constexpr auto kLevels = std::to_array<GraphicsLevel>({
    {"Default", false, false},
    {"Default", false, true},
    {"For_PostProcessing", true, true},
});
// Adding a level needs both a row above and a larger kGraphicsLevels, or the build stops.
static_assert(kLevels.size() == SavedState_Of_Levels::kGraphicsLevels);

} // namespace

void SavedState_Of_Levels::Change_Graphics() {
    int quality = SavedState(game().store()).get(keys::Graphic_Quality);
    // A saved value outside 0 to 2, such as 3, leaves cameras and objects as they are.
    if (quality < 0 || std::size_t(quality) >= kLevels.size()) return;
    const GraphicsLevel& level = kLevels[std::size_t(quality)];
    const int layer = game().layerByName(level.cameraLayer);
    for (const ObjectRef& camera : Cameras) {
        GameObject* cam = camera.get();
        if (!cam) {
            log().warn(fmt::format("{}: an element of {} refers to no object", gameObject().path(),
                                   sceneFieldName(*this, &Cameras)));
            continue;
        }
        cam->setLayer(layer);
        if (cam->getComponent<PostProcessVolume>())
            if (auto* post = cam->getComponent<PostProcessLayer>()) post->setEnabled(level.postProcessing);
    }
    for (const ObjectRef& o : Low_Graphic_Objects)
        o.setActive(level.lowGraphicObjects);
}

} // namespace umbra
