// The fire chunks: a pooled chunk that carries a grid sprite and its canvas, and the spawner that throws
// them. Both are kept as placeholders: the chunk's spawn and the spawner's spawned-object hook do nothing
// yet. Depends on: BRVPhysicsSpawner, TriGridSpriteRenderer, ITriGridAffectorCanvas.
#pragma once

#include "eng/core.hpp"
#include "render/BRVPhysicsSpawner.hpp"

class TriGridSpriteRenderer;
class ITriGridAffectorCanvas;

class ZMFireChunk : public eng::Behaviour {
  public:
    ZMFireChunk() { setWantsUpdate(false); }
    eng::Ref<TriGridSpriteRenderer> triGridSpriteRenderer;
    eng::Ref<eng::Component> triGridCanvas; // an ITriGridAffectorCanvas
    // The pool's spawn call: nothing yet.
    void OnSpawn() {}
    const eng::MessageTable& messageTable() const override;
};

class ZMFireChunkSpawner : public BRVPhysicsSpawner {
  public:
    eng::Ref<TriGridSpriteRenderer> triGrid;
    void OnSpawnObject(eng::GameObject*) override {}
};
