/*
 * Reports a press of the first touch or of mouse button 0 as a tap if no movement cancelled it
 * before release. Begin arms the record, movement disarms it for the rest of the press, and Report
 * checks it on release. Touch and mouse keep separate records.
 */
#include "framework/BRVTapControl.hpp"

#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"

void BRVTapControl::Start() {
    // Takes the first component that implements the interface, in the order GetComponents returns
    // them; later ones are ignored.
    for (eng::Behaviour* b : gameObject().GetComponents<eng::Behaviour>()) {
        if (auto* r = dynamic_cast<IBRVTapControllable*>(b)) {
            _receiver = r;
            receiverRef_ = eng::Ref<eng::Behaviour>(b);
            break;
        }
    }
    eng::log::info(fmt::format("BRVTapControl receiver: {}",
                               receiverRef_.get() ? receiverRef_->gameObject().name : "None"));
}

void BRVTapControl::Begin(BRVTapData& data, glm::vec2 position) {
    data.startPosition = position;
    data.currentPosition = position;
    data.startTime = eng::time::time();
    data.couldBeTap = true;
}

void BRVTapControl::Report(const BRVTapData& data) {
    // _receiver is a bare pointer that cannot tell when its component is destroyed, so
    // receiverRef_ is asked before the call.
    if (!data.couldBeTap || !_receiver || !receiverRef_.get()) return;
    _receiver->OnTap(data);
}

void BRVTapControl::Update() {
    using eng::input::TouchPhase;
    if (eng::input::touchCount() > 0) {
        const eng::input::Touch t = eng::input::getTouch(0);
        if (t.phase == TouchPhase::Began) {
            Begin(touchData, t.position);
        } else if (t.phase == TouchPhase::Moved) {
            touchData.currentPosition = t.position;
            touchData.couldBeTap = false;
        } else if (t.phase == TouchPhase::Ended) {
            touchData.currentPosition = t.position;
            Report(touchData);
        }
    }
    if (eng::input::getMouseButtonDown(0)) {
        Begin(mouseData, eng::input::mousePosition());
    } else if (eng::input::getMouseButtonUp(0)) {
        mouseData.currentPosition = eng::input::mousePosition();
        Report(mouseData);
    } else if (eng::input::getMouseButton(0)) {
        mouseData.currentPosition = eng::input::mousePosition();
        // The flag stays false even if the pointer returns to its start, so moving away and back
        // is not a tap.
        if (mouseData.currentPosition != mouseData.startPosition) mouseData.couldBeTap = false;
    }
}
