// The end screen's polaroid: once the share picture of a tap is announced it goes out through the share
// sheet with the caption "#zumigame", and the share is logged for analytics whatever its outcome.
// Depends on: ZMShareImageSceneManager, BRVShare, the analytics manager, eng ui.
#pragma once

#include <memory>
#include <string>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

class ZMPolaroidAnimationController;

class ZMPolaroid : public eng::Behaviour {
  public:
    ZMPolaroid() { setWantsUpdate(false); }

    bool isReady = false;
    bool triggerOnReady = false;

    // Shares the last announced picture (ZMShareImageSceneManager::ShareTexture).
    void Share();
    // The share sheet's answer: logged, then the analytics event.
    void OnShareComplete(bool completed, const std::string& activityType);
    void Reset();

    ZMPolaroidAnimationController* polaroidAnimationController();
    eng::ui::RectTransform* rectTransform();

    void Awake() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void HandleOnShareImageProcessingComplete(const std::shared_ptr<eng::render::Texture>& texture);
    eng::ListenerId listener_ = 0;
    eng::Ref<ZMPolaroidAnimationController> polaroidAnimationController_;
    eng::Ref<eng::ui::RectTransform> rectTransform_;
};
