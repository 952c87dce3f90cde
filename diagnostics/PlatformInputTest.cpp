/*
 * Runs a timed loop that scores the platform's angle against the current target and then draws the
 * next one. Start picks a target before the loop begins, so the first score has something to
 * compare with.
 */
#include "diagnostics/PlatformInputTest.hpp"

#include <cctype>
#include <cmath>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/Platform.hpp"

Platform* PlatformInputTest::platform() {
    if (!_platform) _platform = eng::Ref<Platform>(GetComponent<Platform>());
    return _platform.get();
}

void PlatformInputTest::Start() {
    PickTarget();
    eng::startRoutine(*this, RefreshTargets());
}

eng::Routine PlatformInputTest::RefreshTargets() {
    for (;;) {
        ScoreTarget();
        PickTarget();
        co_await eng::seconds(refreshInterval);
    }
}

void PlatformInputTest::ScoreTarget() {
    Platform* p = platform();
    // The index is -1 until a target is drawn, and the public list may shrink afterwards, so both
    // ends are checked.
    if (!p || currentTestIndex < 0 || currentTestIndex >= static_cast<int>(testData.size())) return;
    const float off =
        angle_util::DeltaAngle(p->Angle(), testData[static_cast<std::size_t>(currentTestIndex)].angle);
    // The limit is exclusive: 44 degrees off either way adds to the chain, while exactly 45 resets
    // it to 0.
    chainCount = std::fabs(off) < 45.0f ? chainCount + 1 : 0;
}

void PlatformInputTest::PickTarget() {
    const int count = static_cast<int>(testData.size());
    if (count == 0) {
        eng::log::warning("PlatformInputTest - no targets on " + gameObject().name);
        return;
    }
    // With a single target there is no other one to draw: it stays.
    int index = count == 1 ? 0 : currentTestIndex;
    // Redraws until the index differs; with one target that would never end, hence the count
    // check.
    while (count > 1 && index == currentTestIndex)
        index = eng::random::range(0, count);
    currentTestIndex = index;
    const PlatformInputTestMatch& target = testData[static_cast<std::size_t>(index)];
    eng::ui::Text* label = targetLabel.get();
    // The new index is already stored, so scoring works without a label.
    if (!label) return;
    std::string name = toString(target.type);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label->color = target.color;
    label->text = name;
}

void PlatformInputTest::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(targetLabel), "PlatformInputTest::targetLabel");
    Require(out, testData.size() >= 2, "PlatformInputTest::testData (two targets or more)");
}
