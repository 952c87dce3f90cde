/*
 * Opens and closes a menu by moving its items between their closed and open positions, with one
 * routine per item and one timer for them all. Awake puts the items in the closed state, and each
 * ToggleMenu stops the running routines and sends the items the other way from where they stand.
 * Positions and curves are matched to items by index.
 */
#include "game/screens/ZMExpandableMenu.hpp"

#include "eng/log.hpp"

namespace {
// ToggleMenu starts the item routines under this name and uses it to stop them, so both places
// must agree.
constexpr const char* kItemRoutine = "AnimateItem";
}

void ZMExpandableMenu::Awake() {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        eng::GameObject* item = m_Items[i].get();
        if (!item) continue;
        // An item without a closed position stays where the scene put it, but is still hidden.
        if (i < m_ClosedLocalPositions.size()) item->transform().localPosition = m_ClosedLocalPositions[i];
        item->SetActive(false);
    }
    // The full duration is kept apart because ToggleMenu overwrites the timer's own.
    m_AnimationDuration = m_Timer.m_Duration;
}

void ZMExpandableMenu::ToggleMenu() {
    eng::stopRoutine(*this, kItemRoutine);
    // Progress is read before the timer is stopped, as it sets the length of the way back.
    const float p = m_Timer.Progress01();
    m_Timer.Stop();
    // Turning round midway takes only as long as the part already travelled: with a full duration
    // of 0.5 s and progress 0.3, the way back lasts 0.15 s. Progress 0 gives the full duration.
    m_Timer.m_Duration = p > 0.0f ? m_AnimationDuration * p : m_AnimationDuration;
    const auto& ends = m_isOpen ? m_ClosedLocalPositions : m_OpenLocalPositions;
    const auto& curves = m_isOpen ? m_CloseCurves : m_OpenCurves;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        eng::GameObject* item = m_Items[i].get();
        if (!item) continue;
        if (i >= ends.size() || i >= curves.size()) {
            eng::log::warning("ZMExpandableMenu: item " + std::to_string(i) + " has no position or curve");
            continue;
        }
        // Starting from the item's current position keeps it from jumping when the menu is toggled
        // in mid-move.
        eng::startRoutine(*this, AnimateItem(i, item->transform().localPosition, ends[i], !m_isOpen),
                          kItemRoutine);
    }
    m_isOpen = !m_isOpen;
}

eng::Routine ZMExpandableMenu::AnimateItem(std::size_t i, glm::vec3 from, glm::vec3 to, bool opening) {
    bool first = true;
    while (true) {
        // Fetched again every frame, because the item may be destroyed while the routine waits.
        eng::GameObject* item = i < m_Items.size() ? m_Items[i].get() : nullptr;
        if (!item) co_return;
        if (first) {
            first = false;
            if (opening) item->SetActive(true);
            m_Timer.Start(); // shared by every item: a running timer is not restarted
        }
        if (m_Timer.IsComplete()) {
            // Lands exactly on the end position, whatever the curve's last value.
            item->transform().localPosition = to;
            m_Timer.Stop();
            // A closing item stays visible until it has arrived, while an opening one is switched
            // on before it moves.
            if (!opening) item->SetActive(false);
            co_return;
        }
        const eng::AnimationCurve& curve = opening ? m_OpenCurves[i] : m_CloseCurves[i];
        item->transform().localPosition = from + (to - from) * curve.Evaluate(m_Timer.Progress01());
        co_await eng::nextFrame();
    }
}

const eng::MessageTable& ZMExpandableMenu::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnPress", &ZMExpandableMenu::OnPress}});
    return table;
}
