// The settings and the pool of the dead players: where they would appear (spawnY, xSpread, spawnZ under
// playerParent) and the world heights between which they live (its position + up x killMinY / killMaxY).
// The pool of the dead-player template is made on first use (lazy, 10 at most, 2 at once).
// Scene singleton. Depends on: Singleton, TemplatePool, ZMDeadPlayer.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "framework/Singleton.hpp"
#include "framework/TemplatePool.hpp"
#include "game/world/ZMDeadPlayer.hpp"

class ZMDeadPlayerSpawner : public Singleton<ZMDeadPlayerSpawner> {
  public:
    ZMDeadPlayerSpawner() { setWantsUpdate(false); }
    static inline std::string deadPlayerTemplate; // the dead-player template's path
    eng::Ref<eng::Transform> playerParent;
    float spawnY = -800.0f;
    float xSpread = 300.0f;
    float spawnZ = 375.0f;
    float killMinY = -100.0f;
    float killMaxY = 100.0f;

    // The pool, made on first use.
    TemplatePool<ZMDeadPlayer>& DeadPlayerPool();
    glm::vec3 KillMinPosition() const { return transform().position() + transform().up() * killMinY; }
    glm::vec3 KillMaxPosition() const { return transform().position() + transform().up() * killMaxY; }

    static void ResetStatics();

  private:
    TemplatePool<ZMDeadPlayer>::Ptr pool_;
};
