/*
 * Finds the hat holder once and remembers a failed search too: hatChecked_, not _hat, decides
 * whether to look again.
 */
#include "game/world/ZMMoonReturnShape.hpp"

#include "game/world/ZMHat.hpp"

ZMHat* ZMMoonReturnShape::Hat() {
    if (!hatChecked_) {
        hatChecked_ = true;
        _hat = eng::Ref<ZMHat>(gameObject().GetComponentInChildren<ZMHat>(true));
    }
    return _hat.get();
}

void ZMMoonReturnShape::Start() {
    ZMHat* hat = Hat();
    if (!hat) return;
    hat->LoadHat();
    hat->SetVisible(true);
}
