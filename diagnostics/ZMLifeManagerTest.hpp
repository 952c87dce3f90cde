// The lives panel: the life store's count, the time to the next life, the start of the recharge, the
// time until every life is back and a meter of the next life, brought up to date every frame, with two
// operations for its buttons (use a life, restore every life) and a line for messages.
// Depends on: eng core, routine and ui, ReferenceCensus, ZMLifeManager.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"
#include "services/Lives/ZMLifeManager.hpp"

class ZMLifeManagerTest : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMLifeManagerTest() { setWantsUpdate(false); }
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

    // ----- scene values ---------------------------------------------------------------------------
    eng::Ref<eng::ui::Text> lifeCountField;
    eng::Ref<eng::ui::Text> newLifeTimeRemainingField;
    eng::Ref<eng::ui::Text> lastUseField;
    eng::Ref<eng::ui::Text> allRestoredLabel;
    eng::Ref<eng::ui::Text> debugField;
    eng::Ref<eng::ui::Image> progressMeter; // may be absent

    void Start() override;
    void ConsumeLife();
    void RestoreLives();
    void DbgLog(const std::string& s);
    void UpdateUI();

    // "[-][d.]hh:mm:ss" of a span (whole seconds).
    static std::string SpanText(ZMLifeManager::Span span);

  private:
    eng::Routine UpdateLoop();
};
