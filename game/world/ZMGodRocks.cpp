#include "game/world/ZMGodRocks.hpp"

void ZMGodRocks::Reset() {
    for (ZMGodRocks* r : eng::FindObjectsOfType<ZMGodRocks>()) {
        r->rocksEnabled = false;
        glm::vec3 p = r->transform().localPosition;
        p.y = r->disabledY;
        r->transform().localPosition = p;
    }
}
