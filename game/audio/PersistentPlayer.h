#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Game.h"

namespace umbra {

// The rule every persistent music or ambience player follows when its object is created: the first copy
// of a class becomes the run's shared instance and survives every later load; a later copy stays in its
// scene, silent. The instance is never cleared within a run.
template <class Player> void becomeInstanceOrFallSilent(Player& self) {
    Game& game = self.game();
    if (!game.template sharedInstance<Player>()) {
        game.setSharedInstance(&self);
        GameObject* root = &self.gameObject();
        while (root->parent())
            root = root->parent();
        root->setSurvivesLoads(true);
        return;
    }
    if (auto* source = self.gameObject().template getComponent<AudioSource>()) source->volume = 0;
}

// What other scripts do to a player: they reach it only through its shared instance. A player of which
// no copy exists yet is left alone and the caller goes on.
template <class Player> AudioSource* playerSound(Game& game) {
    Player* p = game.template sharedInstance<Player>();
    return p ? p->gameObject().template getComponent<AudioSource>() : nullptr;
}

template <class Player> void pausePlayer(Game& game) {
    if (auto* s = playerSound<Player>(game)) s->pause();
}

template <class Player> void resumePlayer(Game& game) {
    if (auto* s = playerSound<Player>(game)) s->unPause();
}

template <class Player> void playPlayerFromStart(Game& game) {
    if (auto* s = playerSound<Player>(game)) s->play();
}

} // namespace umbra
