#pragma once

namespace kit {

// Runs `f` on leaving the scope, whichever way.
template <class F>
struct Finally {
    F f;
    ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;

}  // namespace kit
