// A spin-input target game: every few seconds the platform's angle is scored against a target drawn
// from a list (within 45 degrees adds to the chain, else the chain starts over) and the next target is
// shown in a label, coloured and named by its match type. Depends on: Platform, QXMatchType, eng core,
// ui, routine and random.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/QXMatchType.hpp"

class Platform;

// One target: the colour it names and the platform angle that matches it.
struct PlatformInputTestMatch {
    QXMatchType type = QXMatchType::Yellow;
    eng::Color color{1.0f};
    float angle = 0.0f;
};

class PlatformInputTest : public eng::Behaviour, public ReferenceCensus {
  public:
    std::vector<PlatformInputTestMatch> testData; // at least two, so that a new target can differ
    int currentTestIndex = -1;
    float refreshInterval = 3.0f;
    eng::Ref<eng::ui::Text> targetLabel;
    int chainCount = 0;

    // The platform on this object (looked up on first use).
    Platform* platform();
    // Scores the current target against the platform's angle.
    void ScoreTarget();
    // Draws a target other than the current one and shows it in the label.
    void PickTarget();

    void Start() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Routine RefreshTargets();
    eng::Ref<Platform> _platform;
};
