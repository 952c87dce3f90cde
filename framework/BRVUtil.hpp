// Instantiating object templates, listing and removing components. Depends on: eng core/resources.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/resources.hpp"

namespace BRV {

class Util {
  public:
    // A new copy of the template at that world pose; its component T (nullptr, logged, when it has none).
    template <class T>
    static T* Instantiate(const std::string& templatePath, const glm::vec3& position,
                          const glm::quat& rotation) {
        eng::GameObject* go = eng::resources::instantiate(templatePath, position, rotation);
        return componentOf<T>(go, templatePath);
    }
    // Instantiated at the parent's position, attached keeping its world placement, then placed locally.
    template <class T>
    static T* InstantiateAsChild(const std::string& templatePath, eng::Transform* parent,
                                 const glm::vec3& localPosition, const glm::quat& localRotation) {
        const glm::vec3 at = parent ? parent->position() : glm::vec3(0.0f);
        eng::GameObject* go = eng::resources::instantiate(templatePath, at, glm::quat(1, 0, 0, 0));
        if (!go) return nullptr;
        go->transform().SetParent(parent, true);
        go->transform().localPosition = localPosition;
        go->transform().localRotation = localRotation;
        return componentOf<T>(go, templatePath);
    }
    // Every component of the object.
    static std::vector<eng::Component*> GetAllComponents(eng::GameObject* go);
    // Destroys each component (at the end of the frame).
    static void RemoveAllComponents(const std::vector<eng::Component*>& components);

  private:
    static void logMissing(const std::string& templatePath, const std::string& typeName);
    template <class T> static T* componentOf(eng::GameObject* go, const std::string& path) {
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, eng::GameObject>) {
            return go;
        } else {
            T* c = go->GetComponent<T>();
            if (!c) logMissing(path, eng::typeName(typeid(T)));
            return c;
        }
    }
};

} // namespace BRV
