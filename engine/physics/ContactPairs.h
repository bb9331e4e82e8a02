#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace umbra {

class GameObject;

// One trigger enter or leave between two objects, `a` the one made first.
struct ContactEvent {
    std::weak_ptr<GameObject> a, b;
    bool enter = true;
};

// Which pairs of objects touch (with at least one trigger area between them), kept per pair of
// objects so that several colliders on one object give one enter and one leave.
class ContactPairs {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>; // object serials, smaller first
    struct Touch {
        std::weak_ptr<GameObject> a, b;
    };
    using Touches = std::map<Key, Touch>;

    static Key key(std::uint64_t a, std::uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }

    // Takes the touches found after a step. Returns the events to deliver: leaves queued since the
    // last step first, then this step's leaves and enters, each in serial order. (Delivery drops the
    // events of objects that are being destroyed.)
    std::vector<ContactEvent> update(Touches now);

    // An object lost a collider: its pairs that `stillTouching(otherSerial)` denies end now, and
    // their leave events go out with the next step.
    void end(std::uint64_t serial, const std::function<bool(std::uint64_t other)>& stillTouching);

    // An object is being removed: its pairs and queued events are dropped without events.
    void forget(std::uint64_t serial);

private:
    Touches touches_;
    std::vector<std::pair<Key, ContactEvent>> queued_;
};

} // namespace umbra
