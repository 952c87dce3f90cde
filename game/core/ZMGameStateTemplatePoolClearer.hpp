// Empties the pool component on its object each time the game enters `clearState`.
// Depends on: ZMGameStateManager, TemplatePoolComponent.
#pragma once

#include "eng/core.hpp"
#include "framework/TemplatePoolComponent.hpp"
#include "framework/ZMGameStateManager.hpp"

class ZMGameStateTemplatePoolClearer : public eng::Behaviour {
  public:
    ZMGameState clearState = ZMGameState::Game;

    // The pool component on this object, looked up again while missing.
    TemplatePoolComponent* templatePoolComponent() {
        if (!_templatePoolComponent)
            _templatePoolComponent = eng::Ref<TemplatePoolComponent>(GetComponent<TemplatePoolComponent>());
        return _templatePoolComponent.get();
    }
    // Reads false; writing does nothing.
    bool IsStatic() const { return false; }
    void IsStatic(bool) {}

    void Awake() override {
        listener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [this](ZMGameState s) {
            if (s != clearState) return;
            if (TemplatePoolComponent* p = templatePoolComponent()) p->Clear();
        });
    }
    void OnDestroy() override { listener_.reset(); }

  private:
    eng::Ref<TemplatePoolComponent> _templatePoolComponent;
    eng::Subscription listener_;
};
