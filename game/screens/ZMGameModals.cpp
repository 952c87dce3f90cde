// The pause screen's two confirmation modals.
#include "framework/BRVGameEventManager.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"
#include "services/publisher/Fernhub.hpp"

void ZMRestartLivesModal::Present() {
    BRVScreen::Present<ZMRestartLivesModal>("RestartLivesModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

// Runs on each showing, so the labels follow the current language and the body text is switched
// off again even if something enabled it in between.
void ZMRestartLivesModal::OnModalShow() {
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    if (eng::GameObject* b = bodyText.get()) b->SetActive(false);
}

// Both the modal and the pause screen go before the advert is asked for; the restart itself waits
// in the advert's callback, so the game does not begin again underneath it.
void ZMRestartLivesModal::OnRestartClicked() {
    Hide(false);
    BRVUI::LazyGet<ZMPauseScreen>([](BRVScreen* pause) { pause->Hide(false); });
    Fernhub::ShowAd("{fernhub:ad.pausescreenrestart}", [] { BRVGameEventManager::TriggerGameRestart(); });
}

const eng::MessageTable& ZMRestartLivesModal::messageTable() const {
    // Built on the first call and chained to the modal's own table, so the inherited messages
    // still resolve next to the one added here.
    static const eng::MessageTable table(BRVModal::messageTable(),
                                         {
                                             {"OnRestartClicked", &ZMRestartLivesModal::OnRestartClicked},
                                         });
    return table;
}

void ZMQuitGameModal::Present() {
    BRVScreen::Present<ZMQuitGameModal>("QuitGameModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMQuitGameModal::OnModalShow() { ZMLocalizedScreenHelper::UpdateLocalizedLabels(this); }

void ZMQuitGameModal::OnQuitClicked() {
    // Quitting finishes through a callback, by which time the modal may be gone; the reference is
    // checked there instead of a captured raw pointer being used.
    eng::Ref<ZMQuitGameModal> self(this);
    QXGameManager::QuitToMainMenu([self] {
        if (ZMQuitGameModal* m = self.get()) m->Hide(true);
    });
}

const eng::MessageTable& ZMQuitGameModal::messageTable() const {
    static const eng::MessageTable table(BRVModal::messageTable(),
                                         {
                                             {"OnQuitClicked", &ZMQuitGameModal::OnQuitClicked},
                                         });
    return table;
}
