#include "framework/ui/BRVModal.hpp"

#include "framework/ui/BRVUI.hpp"

void BRVModal::OnShow() {
    BRVUI::SetScreenEventsEnabled(false, this);
    OnModalShow();
    modalDisplayCount += 1;
}

void BRVModal::OnHide() {
    BRVUI::SetScreenEventsEnabled(true, this);
    OnModalHide();
    modalDisplayCount -= 1;
}

void BRVModal::OnCloseClicked() {
    OnModalCancelled();
    Hide(false);
}
