// The flying mask carrier (pooled: TemplateManager.maskPool). This file holds its static state and
// pool messages as the game core uses them. Depends on: eng core, TemplatePool.
#pragma once

#include "eng/core.hpp"

class ZMMovingCollectable : public eng::Behaviour {
  public:
    static inline bool MaskExists = false;
    static inline int MaskCount = 0;
    static inline int MaterialIndex = 0;
    static inline eng::Ref<ZMMovingCollectable> maskInstance;

    // MaskExists false, MaskCount 0, MaterialIndex 0.
    static void ResetMask();
    // Returns the carrier that is out, if any, to its pool at once.
    static void ReturnToPool();
    static void RemoveAll() { ReturnToPool(); }

    // "OnSpawn": the carrier is out. "OnDespawn": it is not; the instance is cleared when it is this.
    bool onMessage(std::string_view op, const std::any& arg) override;
    void OnDestroy() override;
};
