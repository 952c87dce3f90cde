// The polaroid's motion: its reveal (during which the picture develops) and hide animations, the
// development pushed into the picture's "_Fade" every frame, and the touch feedback that lifts the
// thumbnail (with its shadow) while a finger is on it. A click captures and shares the picture.
// Depends on: ZMPolaroid, ZMShareImageSceneManager, BRVTimer, BRVEase, eng animation, render and ui.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMPolaroid;

class ZMPolaroidAnimationController : public eng::Behaviour,
                                      public eng::ui::IPointerDownHandler,
                                      public eng::ui::IPointerUpHandler,
                                      public eng::ui::IPointerEnterHandler,
                                      public eng::ui::IPointerExitHandler,
                                      public ReferenceCensus {
  public:
    using Callback = std::function<void()>;
    static inline const std::string k_Animation_Reveal = "Polaroid Reveal";
    static inline const std::string k_Animation_Hide = "Polaroid Hide";

    eng::Ref<eng::ui::Image> shadowImage;
    std::shared_ptr<eng::render::Material> polaroidUIMaterial; // its "_Fade" shows the development
    float polaroidDevelopment = 0.0f;                          // driven by the reveal animation
    glm::vec3 thumbnailScale{1.0f, 1.0f, 1.0f};
    glm::vec3 thumbnailHoverScale{1.12f, 1.12f, 1.12f};
    bool isThumbnail = true;
    bool isHiding = false;
    BRVTimerPtr scaleTimer;

    void TriggerRevealAnimation();
    void TriggerHideAnimation();
    // The hide animation's end.
    void OnHideAnimationComplete();
    // The polaroid's button: captures the stage, which shares the picture once it is announced.
    void OnThumbnailClicked();
    void OnPointerDown(eng::ui::PointerEventData& e) override;
    void OnPointerUp(eng::ui::PointerEventData& e) override;
    void OnPointerEnter(eng::ui::PointerEventData& e) override;
    void OnPointerExit(eng::ui::PointerEventData& e) override;
    // Scales the polaroid to `target` over `customDuration` seconds, eased; then calls `callback`.
    void ScaleTo(glm::vec3 target, float customDuration, Callback callback = nullptr);
    // "_Fade" = 1.6 x the progress clamped to 0..1.
    void SetDevelopment(float progress);

    eng::Animator* animator();
    ZMPolaroid* polaroid();

    // Makes "polaroidDevelopment" an animated field, once; before its clips are built and again on Awake.
    static void RegisterAnimatedFields();
    void Awake() override;
    void Update() override;
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Ref<eng::Animator> m_animator;
    eng::Ref<ZMPolaroid> polaroid_;
    int fadeProperty = -1;
};
