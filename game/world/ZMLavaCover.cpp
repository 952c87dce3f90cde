/*
 * Drives the cover's colour and its height with two separate routines. Reveal and Flash only set
 * timers and flags; one shared colour loop advances both effects and writes the flash as a grey
 * level and the fade as alpha, so they can overlap without two loops writing the same material.
 * The dip has its own countdown, and both loops end by writing the resting value.
 */
#include "game/world/ZMLavaCover.hpp"

#include <algorithm>

#include "eng/time.hpp"

float ZMLavaCover::PunchPlatformAnimationProgress() const {
    if (punchPlatformDuration <= 0.0f) return 0.0f;
    return std::clamp(punchPlatformTimer / punchPlatformDuration, 0.0f, 1.0f);
}

void ZMLavaCover::AttachToPlatformPiece(eng::GameObject& piece) {
    transform().SetParent(&piece.transform(), false);
    transform().localPosition = {0.0f, coverY, 0.0f};
    transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform().localScale = glm::vec3(0.67f);
}

void ZMLavaCover::Reveal() {
    if (eng::render::Renderer* r = coverRenderer.get()) r->setEnabled(true);
    fadeDuration = enableLavaCoverDelay;
    fadeTimer = 0.0f;
    fadeActive = true;
    RunColorLoop();
}

void ZMLavaCover::Flash(float duration) {
    flashDuration = duration;
    flashTimer = 0.0f;
    flashActive = true;
    RunColorLoop();
    // The timer counts down, so the cover is struck low at once and rises evenly. With 0.15 s of
    // 0.3 s left, progress is 0.5 and the height is 0.076 - 0.036 * 0.5 = 0.058.
    punchPlatformTimer = punchPlatformDuration;
    eng::startRoutine(*this, PunchLoop(), "Punch");
}

glm::vec4 ZMLavaCover::CoverColor() const {
    const eng::render::Renderer* r = coverRenderer.get();
    if (!r || !r->sharedMaterial()) return glm::vec4(0.0f);
    return r->sharedMaterial()->color();
}

void ZMLavaCover::SetColor(const glm::vec4& c) {
    if (eng::render::Renderer* r = coverRenderer.get())
        if (auto m = r->material()) m->setMainColor(c);
}

void ZMLavaCover::SetHeight(float y) {
    glm::vec3 p = transform().localPosition;
    p.y = y;
    transform().localPosition = p;
}

void ZMLavaCover::RunColorLoop() {
    // The flag alone is not enough: a loop stopped before its last line leaves animationActive
    // set, so the routine handle is asked as well.
    if (animationActive && eng::isRunning(colorLoop_)) return;
    animationActive = true;
    colorLoop_ = eng::startRoutine(*this, ColorLoop(), "ColorLoop");
}

eng::Routine ZMLavaCover::ColorLoop() {
    while (flashActive || fadeActive) {
        const float dt = eng::time::deltaTime();
        if (flashActive) {
            flashTimer += dt;
            if (flashTimer >= flashDuration) flashActive = false;
        }
        if (fadeActive) {
            fadeTimer += dt;
            if (fadeTimer >= fadeDuration) fadeActive = false;
        }
        // Read after the flags are cleared, so the pass that ends an effect gets its end value: a
        // 1 s flash at 1.02 s gives 0, not -0.02.
        const float f = FlashProgress();
        SetColor({f, f, f, FadeProgress()});
        co_await eng::nextFrame();
    }
    SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    animationActive = false;
}

eng::Routine ZMLavaCover::PunchLoop() {
    while (punchPlatformTimer > 0.0f) {
        punchPlatformTimer -= eng::time::deltaTime();
        SetHeight(coverY + (coverDownY - coverY) * PunchPlatformAnimationProgress());
        co_await eng::nextFrame();
    }
    SetHeight(coverY);
}

void ZMLavaCover::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, coverRenderer.get() != nullptr, "ZMLavaCover::coverRenderer");
}
