#include "game/screens/ZMCountdownScreen.hpp"

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"

eng::ui::Text* ZMCountdownNumber::label() {
    eng::ui::Text* t = Text();
    if (!t) eng::log::error("ZMCountdownNumber: the UI text component is missing on " + gameObject().name);
    return t;
}

void ZMCountdownNumber::Begin() {
    currentNumber = startNumber;
    if (eng::ui::Text* t = label()) t->text = std::to_string(currentNumber);
}

void ZMCountdownNumber::DecrementCounter() {
    currentNumber -= 1;
    if (currentNumber > 0) {
        if (eng::ui::Text* t = label()) t->text = std::to_string(currentNumber);
        return;
    }
    if (eng::ui::Text* t = label()) t->text.clear();
    if (callback) callback();
    TemplatePool<>::Destroy(&gameObject());
}

const eng::MessageTable& ZMCountdownNumber::messageTable() const {
    static const eng::MessageTable table(BVUIWidget::messageTable(),
                                         {
                                             {"OnSpawn", &ZMCountdownNumber::Begin},
                                             {"DecrementCounter", &ZMCountdownNumber::DecrementCounter},
                                         });
    return table;
}

void ZMCountdownScreen::OnLoad() {
    eng::Ref<ZMCountdownScreen> self(this);
    unpausedListener_ = eng::subscribe(BRVGameEventManager::GameUnpaused, [self] {
        if (ZMCountdownScreen* s = self.get()) s->Show(true);
    });
    countdownNumberPool = TemplatePool<ZMCountdownNumber>::Create(countdownNumberTemplate, 1, true);
}

void ZMCountdownScreen::OnDestroy() { unpausedListener_.reset(); }

void ZMCountdownScreen::OnShow() {
    if (!countdownNumberPool) return;
    ZMCountdownNumber* digit = countdownNumberPool->GetInstance();
    if (!digit) return; // the one digit is still counting
    if (eng::ui::Graphic* c = container.get()) digit->transform().SetParent(&c->transform(), false);
    digit->transform().localPosition = glm::vec3(0.0f);
    eng::Ref<ZMCountdownScreen> self(this);
    digit->SetCallback([self] {
        if (ZMCountdownScreen* s = self.get()) s->Hide(true);
        BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    });
}
