// The base of every modal dialog: while one is shown, every other registered screen takes no pointer
// input; a count of shown modals. Depends on: BRVScreen, BRVUI.
#pragma once

#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"

class BRVModal : public BRVScreen {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { modalDisplayCount = 0; }

    // The number of modals shown: a modal counts once while it is shown, so a hide of a hidden modal (every
    // modal hides when its scene loads) or a second show of a shown one leaves the count as it is.
    static inline int modalDisplayCount = 0;
    // Set on the scene component; nothing reads it.
    eng::Ref<eng::ui::Image> modalWrapper;

    // Whether a modal is up (input code ignores touches then).
    static bool ModalDisplayed() { return modalDisplayCount > 0; }
    // Bound to the modal's close button: OnModalCancelled, then Hide with the slide.
    virtual void OnCloseClicked();
    // Each modal class declares its own static Present; the base's does nothing.
    static void Present() {}

  protected:
    void OnShow() override;
    void OnHide() override;
    virtual void OnModalShow() {}
    virtual void OnModalHide() {}
    virtual void OnModalCancelled() {}

  private:
    bool counted_ = false; // this modal is in modalDisplayCount
};
