/*
 * Works out the cheat area and finds the bounce shape on first use, then keeps both.
 */
#include "diagnostics/ZMCheats.hpp"

#include "eng/input.hpp"
#include "game/core/QXBounceShape.hpp"

eng::ui::Rect ZMCheats::CheatAreaRect() {
    // A screen 1000 wide gives 800 across, with 100 left free on each side.
    if (!cheatAreaRect)
        cheatAreaRect = eng::ui::Rect{100.0f, 0.0f, static_cast<float>(eng::input::screenWidth()) - 200.0f,
                                      cheatAreaHeight};
    return *cheatAreaRect;
}

QXBounceShape* ZMCheats::bounceShape() {
    if (!_bounceShape)
        if (QXBounceShape* found = eng::FindObjectOfType<QXBounceShape>())
            _bounceShape = eng::Ref<QXBounceShape>(found);
    return _bounceShape.get();
}
