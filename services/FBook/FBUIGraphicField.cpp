/*
 * Gives access to the graphic, text and image on one object through a shared caching lookup, and
 * switches that object on and off. Show and Hide both go through the virtual SetVisible, so a
 * subclass that overrides it changes both.
 */
#include "services/FBook/FBUIGraphicField.hpp"

#include "eng/log.hpp"

namespace BRV::FBook {

namespace {
// The component of kind T on the field's object, cached in `ref`; an error line naming `kind` when none.
template <class T> T* Cached(eng::Ref<T>& ref, const eng::GameObject& go, const char* kind) {
    // Only a found component is kept. While it is missing, each call searches again and writes the
    // error line again, and the caller receives null.
    if (!ref) ref = eng::Ref<T>(go.GetComponent<T>());
    T* c = ref.get();
    if (!c) eng::log::error(std::string("FBUIGraphicField: ") + go.name + " has no UI " + kind);
    return c;
}
} // namespace

eng::ui::Graphic* FBUIGraphicField::Widget() { return Cached(widget, gameObject(), "graphic"); }
eng::ui::Text* FBUIGraphicField::UIText() { return Cached(textField, gameObject(), "text"); }
eng::ui::Image* FBUIGraphicField::UIImage() { return Cached(imageField, gameObject(), "image"); }

void FBUIGraphicField::Show() { SetVisible(true); }
void FBUIGraphicField::Hide() { SetVisible(false); }
void FBUIGraphicField::SetVisible(bool visible) { gameObject().SetActive(visible); }

const eng::MessageTable& FBUIGraphicField::messageTable() const {
    // Builds on the FBMono table, so TryShow, ShowObject and HideObject stay reachable by name.
    static const eng::MessageTable table(FBMono::messageTable(), {
                                                                     {"Show", &FBUIGraphicField::Show},
                                                                     {"Hide", &FBUIGraphicField::Hide},
                                                                 });
    return table;
}

} // namespace BRV::FBook
