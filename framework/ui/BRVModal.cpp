/*
 * Wraps a modal's hooks between switching other screens' input and updating the count, so
 * OnModalShow runs before this modal is counted.
 */
#include "framework/ui/BRVModal.hpp"

#include "framework/ui/BRVUI.hpp"

void BRVModal::OnShow() {
    BRVUI::SetScreenEventsEnabled(false, this);
    OnModalShow();
    if (!counted_) modalDisplayCount += 1;
    counted_ = true;
}

void BRVModal::OnHide() {
    BRVUI::SetScreenEventsEnabled(true, this);
    OnModalHide();
    if (counted_) modalDisplayCount -= 1;
    counted_ = false;
}

void BRVModal::OnCloseClicked() {
    OnModalCancelled();
    Hide(false);
}
