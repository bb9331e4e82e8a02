#pragma once

#include <coroutine>
#include <functional>
#include <utility>
#include <variant>

namespace umbra {

// What a waiting routine waits for before it resumes. Seconds are counted from the moment of the wait.
struct NextFrame {};
struct WaitSeconds {
    double seconds; // scaled game time
};
struct WaitRealSeconds {
    double seconds; // unscaled time
};
struct WaitUntil {
    std::function<bool()> condition; // tested once per frame
};

using RoutineWait = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, WaitUntil>;

// A script routine written as a coroutine: `co_await WaitSeconds{0.5};`. It runs at once up to its
// first wait; the game resumes it once per frame when its wait is over, and ends it when its object is
// deactivated or destroyed.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        template <class W> struct Awaiter {
            promise_type* p;
            W w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) { p->wait = std::move(w); }
            void await_resume() const noexcept {}
        };
        template <class W> Awaiter<W> await_transform(W w) { return {this, std::move(w)}; }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    const RoutineWait& wait() const { return h_.promise().wait; }
    void resume() { h_.resume(); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

} // namespace umbra
