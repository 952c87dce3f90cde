/*
 * Fills the text once, in Start, from the tracker's static list, so ranges recorded or extended
 * later do not appear in a label that has already started.
 */
#include "diagnostics/ActivityTrackerDumpLabel.hpp"

#include "diagnostics/ActivityTracker.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"

void ActivityTrackerDumpLabel::Start() {
    if (eng::ui::Text* t = Text())
        t->text = GetDumpString();
    else
        eng::log::error("ActivityTrackerDumpLabel: no text on " + gameObject().name);
}

std::string ActivityTrackerDumpLabel::GetDumpString() {
    std::string out;
    for (const DateTimeRange& r : ActivityTracker::TimeRanges())
        out += r.ToString() + "\n";
    return out;
}
