/*
 * Turns a press of the strike button into two delayed calls: the hit picked by the press count
 * after 1 second, and After_Strike_1 after 1.2, so the controls come back just after the hit has
 * landed. The count goes up at the press, not at the hit. The ending is read when the third hit
 * lands, so it can still be replaced until then.
 */
#include "game/puzzles/Server_Attack_Code.h"

#include "engine/core/Log.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/SceneSounds.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

void Server_Attack_Code::Server_Attack_Button() {
    Strike_1_Button_Pushed();
    constexpr std::array kHitSteps{UMBRA_NAME_OF(Server_Hit_0), UMBRA_NAME_OF(Server_Hit_1),
                                   UMBRA_NAME_OF(Server_Hit_2)};
    static_assert(kHitSteps.size() == kHits);
    // The sign is tested before the cast, which would turn a negative count into a huge index. At
    // a count of 3 a press still hides the buttons and turns the hero, but schedules no hit.
    if (Number_Of_Server_hits >= 0 && std::size_t(Number_Of_Server_hits) < kHits) {
        invoke(kHitSteps[std::size_t(Number_Of_Server_hits)], 1);
        ++Number_Of_Server_hits;
    }
}

void Server_Attack_Code::Number_Of_Server_hits_Need_For_Breaking_Increase(int Increase_Number) {
    Number_Of_Server_hits_Need_For_Breaking = Increase_Number;
}

void Server_Attack_Code::Strike_1_Button_Pushed() {
    Left_Button.hide();
    Right_Button.hide();
    Strike_Button_With_Server_Code.hide();
    UMBRA_INVOKE(After_Strike_1, 1.2);
}

void Server_Attack_Code::After_Strike_1() {
    Left_Button.show();
    Right_Button.show();
    Strike_Button_With_Server_Code.show();
    GameObject* hero = Character.get();
    if (!hero) {
        log().warn(fmt::format("hero not turned: {} is not set or gone", UMBRA_LABEL(Character)));
        return;
    }
    Transform& t = hero->transform();
    // The new scale is written whole, so (0.5, 2, 1) becomes (-1, 1, 1); an x of exactly 0 leaves
    // the scale alone.
    if (t.localScale().x > 0) {
        log().debug("x>0");
        t.setLocalScale({-1, 1, 1});
    } else if (t.localScale().x < 0) {
        log().debug("x<0");
        t.setLocalScale({1, 1, 1});
    }
}

// The indices are not checked here: problem() asks for the lengths they need, with one picture
// more because n + 1 reaches 3.
void Server_Attack_Code::hit(std::size_t n) {
    play(Server_Hit_Audios[n]);
    Server_Hit_Sparks[n].show();
    Server_Hitted[n].hide();
    Server_Hitted[n + 1].show();
}

void Server_Attack_Code::Server_Hit_0() {
    hit(0);
}

void Server_Attack_Code::Server_Hit_1() {
    hit(1);
}

void Server_Attack_Code::Server_Hit_2() {
    const int ending = Number_Of_Server_hits_Need_For_Breaking;
    // Tested before anything changes, because ending - 2 becomes an index below: 2 gives element
    // 0, 3 gives element 1, and 4 exceeds 1 + 2 and is refused.
    if (ending < 1 || std::size_t(ending) > 1 + kTimeline2Endings) return;
    hit(2);
    if (ending == 1)
        End_Hit_Timeline.show();
    else
        End_Hit_Timeline2[std::size_t(ending - 2)].show();
    Server_Hit_Box.hide();
    Strike_Button_Orginal.show();
    Strike_Button_With_Server_Code.hide();
}

std::string Server_Attack_Code::problem() const {
    for (std::string p :
         {tooShort(*this, Server_Hit_Audios, kHits), tooShort(*this, Server_Hit_Sparks, kHits),
          tooShort(*this, Server_Hitted, kHits + 1), tooShort(*this, End_Hit_Timeline2, kTimeline2Endings)})
        if (!p.empty()) return p;
    return {};
}

} // namespace umbra
