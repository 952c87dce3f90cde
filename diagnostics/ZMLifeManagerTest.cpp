/*
 * Reads the life store through ZMLifeManager's static functions and writes the answers into
 * whichever fields are set, so the panel keeps no copy of the store's state. Start launches a
 * routine that calls UpdateUI once a frame. The button operations act on the store directly, and
 * their effect appears at the next refresh.
 */
#include "diagnostics/ZMLifeManagerTest.hpp"

#include <cmath>

#include <fmt/format.h>

// progressMeter is not reported, because a panel may do without it; UpdateUI tests it before use.
void ZMLifeManagerTest::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(lifeCountField), "ZMLifeManagerTest::lifeCountField");
    Require(out, static_cast<bool>(newLifeTimeRemainingField),
            "ZMLifeManagerTest::newLifeTimeRemainingField");
    Require(out, static_cast<bool>(lastUseField), "ZMLifeManagerTest::lastUseField");
    Require(out, static_cast<bool>(allRestoredLabel), "ZMLifeManagerTest::allRestoredLabel");
    Require(out, static_cast<bool>(debugField), "ZMLifeManagerTest::debugField");
}

const eng::MessageTable& ZMLifeManagerTest::messageTable() const {
    // Built on the first call and shared by all instances, since member pointers carry no object.
    static const eng::MessageTable table(Behaviour::messageTable(),
                                         {{"ConsumeLife", &ZMLifeManagerTest::ConsumeLife},
                                          {"RestoreLives", &ZMLifeManagerTest::RestoreLives},
                                          {"DbgLog", &ZMLifeManagerTest::DbgLog},
                                          {"UpdateUI", &ZMLifeManagerTest::UpdateUI}});
    return table;
}

void ZMLifeManagerTest::Start() { eng::startRoutine(*this, UpdateLoop(), "UpdateUI"); }

// Once a frame, for as long as it runs: a wait of one frame's game time is the wait for the next frame
// (at any time scale, 0 included), without the clock's rounding making it skip one now and then.
eng::Routine ZMLifeManagerTest::UpdateLoop() {
    for (;;) {
        UpdateUI();
        co_await eng::nextFrame();
    }
}

std::string ZMLifeManagerTest::SpanText(ZMLifeManager::Span span) {
    const double s = span.count();
    const long long total = static_cast<long long>(std::floor(std::abs(s)));
    // 93784 seconds gives 1 day, 2 hours, 3 minutes and 4 seconds, shown as "1.02:03:04".
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60;
    const long long seconds = total % 60;
    // The sign needs at least one whole second: -0.4 shows "00:00:00", while -90.5 shows
    // "-00:01:30".
    std::string text = s < 0.0 && total > 0 ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    return text + fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void ZMLifeManagerTest::UpdateUI() {
    if (eng::ui::Text* t = lifeCountField.get()) t->text = std::to_string(ZMLifeManager::Count());
    if (eng::ui::Text* t = newLifeTimeRemainingField.get())
        t->text = SpanText(ZMLifeManager::TimeUntilNextLife());
    if (eng::ui::Text* t = lastUseField.get())
        t->text = ZMLifeManager::FormatDate(ZMLifeManager::RechargeStartTime());
    if (eng::ui::Text* t = allRestoredLabel.get())
        t->text = SpanText(ZMLifeManager::TimeUntilAllLivesRestored());
    // The fill is inverted, so the meter drains as the next life nears: progress 0.25 fills 0.75.
    if (eng::ui::Image* meter = progressMeter.get())
        meter->fillAmount = 1.0f - ZMLifeManager::ProgressToNextLife();
}

void ZMLifeManagerTest::ConsumeLife() {
    // When UseLife returns false, the message line keeps its earlier text.
    if (ZMLifeManager::UseLife()) DbgLog("Life consumed!");
}

void ZMLifeManagerTest::RestoreLives() { ZMLifeManager::RestoreLives(); }

void ZMLifeManagerTest::DbgLog(const std::string& s) {
    if (eng::ui::Text* t = debugField.get()) t->text = s;
}
