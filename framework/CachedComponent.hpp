// A scene object with one of its components looked up once. Depends on: eng core.
#pragma once

#include <optional>

#include "eng/core.hpp"

template <class T> class CachedComponent {
  public:
    explicit CachedComponent(eng::GameObject* go) : sceneObject(go) {}

    // Looks the component up on first use (once only) and returns the cached one (may be none).
    T* component() {
        if (!_componentChecked && !_component) {
            eng::GameObject* go = sceneObject.get();
            _component = eng::Ref<T>(go ? go->GetComponent<T>() : nullptr);
            _componentChecked = true;
        }
        return _component.get();
    }
    // No value before the first lookup; then whether the cached component is present.
    std::optional<bool> HasComponent() const {
        if (!_componentChecked) return std::nullopt;
        return static_cast<bool>(_component);
    }
    operator T*() { return component(); }

    eng::ObjectRef sceneObject;

  private:
    bool _componentChecked = false;
    eng::Ref<T> _component;
};
