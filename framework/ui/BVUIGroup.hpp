// Keeps its child elements centred horizontally when its text changes. Depends on: BVUIWidget.
#pragma once

#include <any>
#include <vector>

#include "framework/ui/BVUIWidget.hpp"

namespace BRV::UI {

class BVUIGroup : public BVUIWidget {
  public:
    eng::Ref<eng::ui::RectTransform> parent; // the parent, when it is a UI rectangle
    std::vector<eng::Ref<eng::ui::RectTransform>>
        children; // direct children at creation (empty entries allowed)

    // Widens the element to its text's preferred width and centres the children again.
    void OnTextUpdated();

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void Refresh();
    void UpdateBoundingBox();
    glm::vec2 GetPreferredSize();
    eng::Transform* _transform = nullptr;
};

} // namespace BRV::UI
