// A social UI field: its graphic, text and image found on its object on first use and kept, and shown
// or hidden as a whole. Depends on: FBMono, eng ui.
#pragma once

#include "eng/ui.hpp"
#include "services/FBook/FBMono.hpp"

namespace BRV::FBook {

class FBUIGraphicField : public FBMono {
  public:
    // The cached components; none (and an error line naming the missing kind) when the object has none.
    eng::ui::Graphic* Widget();
    eng::ui::Text* UIText();
    eng::ui::Image* UIImage();
    // SetVisible(true or false).
    void Show();
    void Hide();
    // Activates or deactivates its object.
    virtual void SetVisible(bool visible);
    const eng::MessageTable& messageTable() const override;

  protected:
    eng::Ref<eng::ui::Graphic> widget;
    eng::Ref<eng::ui::Text> textField;
    eng::Ref<eng::ui::Image> imageField;
};

} // namespace BRV::FBook
