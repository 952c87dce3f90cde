// A mask design carried by the mask carrier and worn by the shape; pooled (Mask1Pool..Mask4Pool).
// This file holds what the framework and the game core use of it: the pool messages and the
// equipped flag. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ZMMask : public eng::Behaviour {
  public:
    static inline bool isEquipped = false;
    static bool IsEquipped() { return isEquipped; }

    // "OnSpawn": the wearer is forgotten and the mask shown at scale 1.5. "OnDespawn": the wearer is
    // forgotten.
    bool onMessage(std::string_view op, const std::any& arg) override;
    // Parent = the transform, local position zero, local rotation (0, 180, 0).
    void ResetMaskTransform(eng::Transform* parent);

    eng::ObjectRef parentShape;
};
