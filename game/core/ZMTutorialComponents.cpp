// The small tutorial components.
#include "game/core/ZMTutorialComponents.hpp"

#include "eng/log.hpp"
#include "framework/BRVBasicData.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"

// Ties scene objects to the stored tutorial flags and the game manager's events. The toggle loads
// its flag at start and writes it back on change, the reset is reached by message name, and the
// highlight and hint destroy their own objects when no longer wanted.
eng::ui::Toggle* ZMTutorialToggle::UIToggle() {
    if (!toggleField) toggleField = eng::Ref<eng::ui::Toggle>(GetComponent<eng::ui::Toggle>());
    if (!toggleField) eng::log::error("UIGraphic.Toggle missing");
    return toggleField.get();
}

void ZMTutorialToggle::Start() {
    eng::ui::Toggle* t = UIToggle();
    if (!t) return;
    // Set silently and before subscribing, so loading the stored flag does not write it straight
    // back.
    t->SetIsOnWithoutNotify(ZMTutorial::Enabled());
    eng::Ref<ZMTutorialToggle> self(this);
    changed_ = eng::subscribe(t->onValueChanged, [self](bool) {
        if (auto* s = self.get()) s->OnToggleValueChanged();
    });
}

void ZMTutorialToggle::OnDestroy() { changed_.reset(); }

void ZMTutorialToggle::OnToggleValueChanged() {
    eng::ui::Toggle* t = UIToggle();
    if (!t) return;
    const bool on = t->isOn();
    ZMTutorial::Enabled(on);
    eng::log::info(std::string("ZMTutorial.Enabled: ") + (on ? "True" : "False"));
}

const eng::MessageTable& ZMTutorialReset::messageTable() const {
    // Extends the base class's table, so inherited messages still resolve; built once on first
    // use.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"ResetTutorial", &ZMTutorialReset::ResetTutorial}});
    return table;
}

void ZMTutorialReset::ResetTutorial() { ZMTutorial::Reset(); }

void ZMTutorialPlatformHighlight::Start() {
    eng::Ref<ZMTutorialPlatformHighlight> self(this);
    tutorialComplete_ = eng::subscribe(QXGameManager::OnTutorialComplete, [self] {
        if (auto* s = self.get()) eng::Destroy(&s->gameObject());
    });
}

void ZMTutorialPlatformHighlight::OnDestroy() { tutorialComplete_.reset(); }

void ZMTutorialUIAnimation::Awake() {
    // A key that was never stored reads as false, so the hint's object is destroyed.
    if (BRVBasicData::GetBool(enableKey, false)) {
        if (auto* a = animator.get()) a->setEnabled(true);
    } else {
        eng::Destroy(&gameObject());
    }
}
