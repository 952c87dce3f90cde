/*
 * Runs the count between unpausing and play resuming. The unpause event shows the screen, OnShow
 * takes a digit from the pool, and CountdownDigitPace steps that digit by message. At zero the
 * digit calls back to the screen, which hides and announces the end, and then returns itself to
 * the pool.
 */
#include "game/screens/ZMCountdownScreen.hpp"

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVExtensionsUI.hpp"
#include "framework/BRVGameEventManager.hpp"

eng::ui::Text* ZMCountdownNumber::label() {
    eng::ui::Text* t = Text();
    if (!t) eng::log::error("ZMCountdownNumber: the UI text component is missing on " + gameObject().name);
    return t;
}

// Reached from both Start and the "OnSpawn" message, so a reused digit counts from startNumber
// again.
void ZMCountdownNumber::Begin() {
    currentNumber = startNumber;
    if (eng::ui::Text* t = label()) t->text = std::to_string(currentNumber);
}

// From 3, the calls show 2, then 1, and the third ends the count. A missing label does not stop
// it, so the callback still comes.
void ZMCountdownNumber::DecrementCounter() {
    currentNumber -= 1;
    if (currentNumber > 0) {
        if (eng::ui::Text* t = label()) t->text = std::to_string(currentNumber);
        return;
    }
    if (eng::ui::Text* t = label()) t->text.clear();
    // The callback runs before the object goes back to the pool, while the digit is still in use.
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
    eng::ui::Graphic* c = container.get();
    eng::ui::Graphic* g = digit->Widget();
    if (c && g)
        BRV::Extensions::UIGraphic_::BRVExtensionsUIGraphic::AddChild(*c, *g);
    else
        eng::log::warning(
            "ZMCountdownScreen: no container or no digit graphic; the digit stays where the pool put it");
    digit->transform().localPosition = glm::vec3(0.0f);
    eng::Ref<ZMCountdownScreen> self(this);
    digit->SetCallback([self] {
        if (ZMCountdownScreen* s = self.get()) s->Hide(true);
        // Outside the check on purpose of order: the event is raised even if the screen is gone,
        // so its listeners still hear that the count ended.
        BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    });
}

void CountdownDigitPace::OnEnable() { elapsed_ = 0.0f; }

void CountdownDigitPace::Update() {
    if (interval <= 0.0f) return;
    elapsed_ += eng::time::unscaledDeltaTime();
    if (elapsed_ < interval) return;
    // Subtracting keeps the remainder, so late frames do not add up to drift. One step at most is
    // sent per frame: with an interval of 1, a 2.5 s frame steps once and leaves 1.5 for the next.
    // It comes before the message, since the last step gives the object back.
    elapsed_ -= interval;
    gameObject().SendMessage("DecrementCounter", {}, eng::SendMessageOptions::DontRequireReceiver);
}
