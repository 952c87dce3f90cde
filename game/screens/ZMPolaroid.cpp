/*
 * Sends the share picture out and records the answer. The manager's completion event leads to
 * Share, which passes the manager's texture and an anchor point to the share sheet, and the
 * sheet's answer comes back to OnShareComplete. Component lookups are made on first use and kept.
 */
#include "game/screens/ZMPolaroid.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Analytics/SegmentationData.hpp"
#include "framework/ZUMI.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "services/Share/BRVShare.hpp"

void ZMPolaroid::Awake() {
    // The returned id is kept because OnDestroy needs it to remove the listener.
    listener_ = ZMShareImageSceneManager::OnShareImageProcessingComplete.add(
        [self = eng::Ref<ZMPolaroid>(this)](const std::shared_ptr<eng::render::Texture>& texture) {
            if (ZMPolaroid* p = self.get()) p->HandleOnShareImageProcessingComplete(texture);
        });
}

void ZMPolaroid::OnDestroy() {
    ZMShareImageSceneManager::OnShareImageProcessingComplete.remove(listener_);
    listener_ = 0;
}

// The texture passed in is ignored: Share reads ZMShareImageSceneManager::ShareTexture, which must
// therefore hold the picture before the event is raised.
void ZMPolaroid::HandleOnShareImageProcessingComplete(const std::shared_ptr<eng::render::Texture>&) {
    Share();
}

void ZMPolaroid::Share() {
    glm::vec2 anchor(transform().position());
    // Raises the anchor by half the height: y 300 with a height of 200 gives 400. Without a
    // RectTransform the plain position is used.
    if (eng::ui::RectTransform* rt = rectTransform()) anchor.y += rt->rect().height * 0.5f;
    BRVShare::ShareImageAndCaption(
        ZMShareImageSceneManager::ShareTexture.get(), "#zumigame",
        [self = eng::Ref<ZMPolaroid>(this)](bool completed, const std::string& activityType) {
            // The answer may come after the polaroid is gone; it is then only written to the log,
            // with no analytics event.
            if (ZMPolaroid* p = self.get())
                p->OnShareComplete(completed, activityType);
            else
                eng::log::info(
                    fmt::format("Image shared? {0} / {1}", completed ? "True" : "False", activityType));
        },
        anchor, "Share");
}

void ZMPolaroid::OnShareComplete(bool completed, const std::string& activityType) {
    eng::log::info(fmt::format("Image shared? {0} / {1}", completed ? "True" : "False", activityType));
    // The record carries the activity type alone; whether the share was completed goes only to the
    // log.
    BRV::Analytics::SegmentationData shareType({ZUMI::Analytics::ShareType, activityType});
    BRV::Analytics::Manager::LogEvent(ZUMI::Analytics::ScoreShared, {&shareType});
}

void ZMPolaroid::Reset() {
    eng::log::info("Polaroid reset");
    isReady = false;
    triggerOnReady = false;
}

ZMPolaroidAnimationController* ZMPolaroid::polaroidAnimationController() {
    // A lookup that finds nothing leaves the reference empty, so the next call searches again.
    if (!polaroidAnimationController_)
        polaroidAnimationController_ =
            eng::Ref<ZMPolaroidAnimationController>(GetComponent<ZMPolaroidAnimationController>());
    return polaroidAnimationController_.get();
}

eng::ui::RectTransform* ZMPolaroid::rectTransform() {
    if (!rectTransform_)
        rectTransform_ = eng::Ref<eng::ui::RectTransform>(GetComponent<eng::ui::RectTransform>());
    return rectTransform_.get();
}

const eng::MessageTable& ZMPolaroid::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"Share", &ZMPolaroid::Share}, {"Reset", &ZMPolaroid::Reset}});
    return table;
}
