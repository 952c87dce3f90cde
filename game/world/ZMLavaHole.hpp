// The lava-hole edge beside a platform piece, with a left and a right face shown separately.
// Implements the core's LavaHoleSides, through which the platform piece switches it.
// Depends on: LavaHoleSides, eng render.
#pragma once

#include <optional>

#include "eng/render.hpp"
#include "game/core/LavaHoleSides.hpp"

class ZMLavaHole : public eng::Behaviour, public LavaHoleSides {
  public:
    eng::Ref<eng::render::Renderer> leftRenderer;
    eng::Ref<eng::render::Renderer> rightRenderer;

    // Both faces hidden when created.
    void Awake() override { SetVisible(false); }
    // Shows or hides both faces.
    void SetVisible(bool isVisible) override { SetSidesVisible(isVisible, isVisible); }
    // Each face whose argument has a value takes it; the other keeps its state.
    void SetSidesVisible(std::optional<bool> left, std::optional<bool> right) override {
        if (left)
            if (auto* r = leftRenderer.get()) r->setEnabled(*left);
        if (right)
            if (auto* r = rightRenderer.get()) r->setEnabled(*right);
    }
    // "OnSpawn" and "OnDespawn" both show the two faces.
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {
                                                 {"OnSpawn", &ZMLavaHole::ShowFaces},
                                                 {"OnDespawn", &ZMLavaHole::ShowFaces},
                                             });
        return table;
    }

  private:
    void ShowFaces() { SetVisible(true); }
};
