// A lava cover that can sit on a platform piece: it fades in when revealed, and when struck flashes from
// white to black while it dips and springs back up. Placed and driven from a scene only.
// Depends on: eng core/render/routine.
#pragma once

#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMLavaCover : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<eng::render::Renderer> coverRenderer; // its renderer, whose material takes the colour
    float coverY = 0.076f;                         // resting local height
    float coverDownY = 0.04f;                      // struck local height
    float punchPlatformDuration = 0.3f;
    float punchPlatformTimer = 0.0f;
    float flashDuration = 1.0f, flashTimer = 0.0f;
    bool flashActive = false;
    float fadeDuration = 1.0f, fadeTimer = 0.0f;
    bool fadeActive = false;
    float enableLavaCoverDelay = 0.9f;
    bool animationActive = false; // the colour loop runs

    // A zero duration counts as over (no division by it).
    float FlashProgress() const {
        return flashActive && flashDuration > 0.0f ? 1.0f - flashTimer / flashDuration : 0.0f;
    }
    float FadeProgress() const { return fadeActive && fadeDuration > 0.0f ? fadeTimer / fadeDuration : 1.0f; }
    float PunchPlatformAnimationProgress() const;

    // Hangs under the piece at (0, coverY, 0), unturned, at scale 0.67.
    void AttachToPlatformPiece(eng::GameObject& piece);
    // Shows the cover, fading in over enableLavaCoverDelay.
    void Reveal();
    // Flashes for `duration` seconds and dips.
    void Flash(float duration);
    // The colour the material last took.
    glm::vec4 CoverColor() const;

    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    void RunColorLoop();
    void SetColor(const glm::vec4& c);
    void SetHeight(float y);
    eng::Routine ColorLoop();
    eng::Routine PunchLoop();
    eng::RoutineHandle colorLoop_;
};
