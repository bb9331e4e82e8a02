/*
 * Writes default settings and the build's store flavour to the save when the scene starts, then
 * reacts to its buttons. The saved flavour later decides which store the rating and store page
 * links use.
 */
#include "game/menus/AlertMassageScene.h"

#include "engine/core/Game.h"
#include "game/links/LinkSettings.h"
#include "game/links/OutboundLinks.h"
#include "game/saved_state/SavedState.h"

namespace umbra {

void AlertMassageScene::start() {
    SavedState save(game().store());
    // Only a default: the player's answer in ShowSubtitle() overwrites it.
    save.set(keys::ShowSubtitle, 1);
    save.set(keys::Graphic_Quality, 1);
    save.set(keys::FrameRate, 60);
    game().setTargetFrameRate(60);
    const StoreFlavour& flavour = linkSettings().flavour;
    save.set(keys::CafeBazaar, flavour.CafeBazaar);
    save.set(keys::Myket, flavour.Myket);
}

void AlertMassageScene::ShowSubtitle(int Answer) {
    if (Answer == 0 || Answer == 1) SavedState(game().store()).set(keys::ShowSubtitle, Answer);
}

void AlertMassageScene::NextLevel() {
    game().loadScene(game().currentSceneIndex() + 1);
}

void AlertMassageScene::Qorin_Part1_Url() {
    links::openStorePageOfEpisodeOne(game());
}

void AlertMassageScene::Quit() {
    game().quit();
}

} // namespace umbra
