/*
 * The panel's state is the list of arrow angles in Direction_Sign. Scene start loads it from the
 * saved state and turns the arrow pictures to match; a press changes one angle. Both then run
 * Route_Evaluation, which reads the angles, repaints the panel through the paint helpers and
 * records the powered room through the room savers. A press ends by saving the angles, so the next
 * scene start finds the same route.
 */
#include "game/puzzles/ServerPuzzle.h"

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "game/chapter_state/SceneArray.h"
#include "game/puzzles/ImageColor.h"
#include "game/saved_state/SavedState.h"

#include <array>
#include <fmt/format.h>

namespace umbra {

namespace {

// The saved angle of each arrow of the chain, in chain order: one key an arrow.
constexpr std::array kDirectionKeys{keys::Direction0, keys::Direction1, keys::Direction2, keys::Direction3};
// Sets the length of Direction_Sign, the required length of Directions and the range of accepted
// arrow numbers.
constexpr std::size_t kArrows = kDirectionKeys.size();

// The room flags in the order every save writes them.
void saveRooms(Game& game, int camera, int information, int controll, int guarding) {
    SavedState save(game.store());
    save.set(keys::Camera_Room_System_On, camera);
    save.set(keys::Information_Room_System_On, information);
    save.set(keys::Controll_Room_System_On, controll);
    save.set(keys::Guarding_Room_System_On, guarding);
}

} // namespace

void ServerPuzzle::start() {
    SavedState save(game().store());
    // Gives the list its full length, which Click_Direction takes as the sign that start has run.
    Direction_Sign.assign(kArrows, 0);
    for (std::size_t i = 0; i < kArrows; ++i) {
        Direction_Sign[i] = save.get(kDirectionKeys[i]);
        if (GameObject* arrow = Directions[i].get())
            arrow->transform().setLocalRotation(float(Direction_Sign[i]));
    }
    for (const keys::IntKey& key : kDirectionKeys)
        log().debug(fmt::format("{} : {}", key.name, save.get(key)));
    // Run at start too, so that the pictures and room flags follow from the loaded angles before
    // any press.
    Route_Evaluation();
}

void ServerPuzzle::Click_Direction(int Direction_Number) {
    if (Direction_Number < 0 || std::size_t(Direction_Number) >= kArrows) {
        log().error(fmt::format("{}({}) on {}: the arrows are 0 to {}", UMBRA_LABEL(Click_Direction),
                                Direction_Number, gameObject().path(), kArrows - 1));
        return;
    }
    // A binding can reach the panel before its start step has read the saved angles.
    if (Direction_Sign.size() != kArrows) {
        log().error(fmt::format("{} on {} before the scene start: ignored", UMBRA_LABEL(Click_Direction),
                                gameObject().path()));
        return;
    }
    const auto n = std::size_t(Direction_Number);
    Direction_Sign[n] += 90;
    // Saved angles are multiples of 90, so a full turn lands on exactly 360: 270 + 90 becomes 0.
    // The route tests compare exact angles and would not know 360.
    if (Direction_Sign[n] == 360) Direction_Sign[n] = 0;
    // Has to follow the change of angle, because the route is worked out from Direction_Sign.
    Route_Evaluation();
    // Turned by a quarter from where it stands, so that the picture keeps in step with the angle.
    if (GameObject* arrow = Directions[n].get()) {
        Transform& t = arrow->transform();
        t.setLocalRotation(t.localRotation() + 90);
    }
    Direction_Save();
}

std::string ServerPuzzle::problem() const {
    // Tested first, as start and Click_Direction index Directions up to kArrows without a check of
    // their own.
    if (std::string wrong = wrongLength(*this, Directions, kArrows); !wrong.empty()) return wrong;
    for (int channel : {Red, Green, Blue})
        if (channel < 0 || channel > 255)
            return fmt::format("the lit colour's channels are 0-255, found {}", channel);
    // Every list is painted as a whole, so each element needs an object with an image. The first
    // fault found is returned.
    for (const std::vector<ObjectRef>* list :
         {&Directions, &Sticks_Server_0, &Sticks_0_1, &Sticks_1_2, &Sticks_2_3, &Camera_Room, &Controll_Room,
          &Information_Room, &Guarding_Room})
        for (std::size_t i = 0; i < list->size(); ++i) {
            GameObject* o = (*list)[i].get();
            if (!o) return fmt::format("{}[{}] refers to no object", sceneFieldName(*this, list), i);
            if (!o->getComponent<Image>())
                return fmt::format("{}[{}] ({}) has no Image", sceneFieldName(*this, list), i, o->path());
        }
    return {};
}

// Channels go from 0-255 to 0-1. The casts keep the division from being done in integers, where 63
// / 255 would give 0 instead of about 0.25.
Color ServerPuzzle::litColor() const {
    return {float(Red) / 255, float(Green) / 255, float(Blue) / 255, 1};
}

Color ServerPuzzle::dimColor() const {
    Color c = litColor();
    // The same hue at about 39% opacity, so changing the lit colour changes both states.
    c.a = 100.0f / 255;
    return c;
}

void ServerPuzzle::paint(const std::vector<ObjectRef>& elements, bool lit) const {
    for (const ObjectRef& e : elements)
        setImageColor(e.get(), lit ? litColor() : dimColor());
}

// Paints a single arrow, since one arrow can be lit while the next is dim.
void ServerPuzzle::Directions_On(int Direction_On_Number) const {
    setImageColor(Directions[std::size_t(Direction_On_Number)].get(), litColor());
}

void ServerPuzzle::Directions_Off(int Direction_Off_Number) const {
    setImageColor(Directions[std::size_t(Direction_Off_Number)].get(), dimColor());
}

// Each room saver writes all four flags, which clears the room powered before; at most one flag is
// 1 after a call.
void ServerPuzzle::CameraRoomSystem_Save() {
    saveRooms(game(), 1, 0, 0, 0);
}

void ServerPuzzle::InformationRoomSystem_Save() {
    saveRooms(game(), 0, 1, 0, 0);
}

void ServerPuzzle::ControllRoomSystem_Save() {
    saveRooms(game(), 0, 0, 1, 0);
}

void ServerPuzzle::GuardingRoomSystem_Save() {
    saveRooms(game(), 0, 0, 0, 1);
}

void ServerPuzzle::Nothing_Room_System_Save() {
    saveRooms(game(), 0, 0, 0, 0);
}

// Writes all the angles, not just the one turned, under the keys that start reads.
void ServerPuzzle::Direction_Save() {
    SavedState save(game().store());
    for (std::size_t i = 0; i < kArrows; ++i)
        save.set(kDirectionKeys[i], Direction_Sign[i]);
}

} // namespace umbra
