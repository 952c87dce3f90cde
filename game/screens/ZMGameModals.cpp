// The pause screen's two confirmation modals.
#include "framework/BRVGameEventManager.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/screens/ZMLocalizedScreenHelper.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"

void ZMRestartLivesModal::Present() {
    BRVScreen::Present<ZMRestartLivesModal>("RestartLivesModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMRestartLivesModal::OnModalShow() {
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    if (eng::GameObject* b = bodyText.get()) b->SetActive(false);
}

void ZMRestartLivesModal::OnRestartClicked() {
    Hide(false);
    BRVUI::LazyGet<ZMPauseScreen>([](BRVScreen* pause) { pause->Hide(false); });
    ScreenServices::ShowAd("{fernhub:ad.pausescreenrestart}",
                           [] { BRVGameEventManager::TriggerGameRestart(); });
}

bool ZMRestartLivesModal::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnRestartClicked") {
        OnRestartClicked();
        return true;
    }
    return BRVModal::onMessage(op, arg);
}

void ZMQuitGameModal::Present() {
    BRVScreen::Present<ZMQuitGameModal>("QuitGameModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMQuitGameModal::OnModalShow() { ZMLocalizedScreenHelper::UpdateLocalizedLabels(this); }

void ZMQuitGameModal::OnQuitClicked() {
    eng::Ref<ZMQuitGameModal> self(this);
    ScreenServices::QuitToMainMenu([self] {
        if (ZMQuitGameModal* m = self.get()) m->Hide(true);
    });
}

bool ZMQuitGameModal::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnQuitClicked") {
        OnQuitClicked();
        return true;
    }
    return BRVModal::onMessage(op, arg);
}
