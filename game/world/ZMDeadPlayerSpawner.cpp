/*
 * Builds the dead-player pool from deadPlayerTemplate on the first request and reuses it
 * afterwards.
 */
#include "game/world/ZMDeadPlayerSpawner.hpp"

TemplatePool<ZMDeadPlayer>& ZMDeadPlayerSpawner::DeadPlayerPool() {
    if (!pool_) pool_ = TemplatePool<ZMDeadPlayer>::Create(deadPlayerTemplate, 10, true, 2);
    return *pool_;
}

void ZMDeadPlayerSpawner::ResetStatics() { deadPlayerTemplate.clear(); }
