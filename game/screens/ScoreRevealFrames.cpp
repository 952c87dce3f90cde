/*
 * Plays a numbered run of sprites as a looping flip-book. The all-at-once and the one-by-one
 * loader both append to the same list, and the length of that list decides when Play may begin.
 * Play either starts the loop or leaves a flag for the last load to act on. The loop hands frames
 * to the owner through ShowFrame and ends itself once Reset clears shouldAnimate.
 */
#include "game/screens/ScoreRevealFrames.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/BRVResources.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"

namespace {
constexpr float kFrameTime = 0.05f;
constexpr const char* kLoopName = "AnimationLoop";
} // namespace

// Only the first "{0}" is replaced, and a path without one comes back unchanged. Frame 3 becomes
// "03".
std::string ScoreRevealFrames::FramePath(int n) const {
    std::string path = ScoreRevealAnimation;
    const std::string number = fmt::format("{:02d}", n);
    if (const auto at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, number);
    return path;
}

void ScoreRevealFrames::StartLoading() {
    if (!allSprites.empty()) {
        eng::log::info("ZMScoreRevealSpriteAnimation - Start loading, has already loaded some/all frames");
        return;
    }
    LoadFrames();
}

void ScoreRevealFrames::LoadFrames() {
    for (int n = 1; n <= frameCount; ++n)
        eng::startRoutine(Owner(), LoadFrame(n), "LoadFrame");
}

// Passes a missing sprite on as null instead of dropping it: the list must still reach frameCount,
// or a waiting Play would never start.
std::shared_ptr<eng::render::Sprite>
ScoreRevealFrames::Fetched(int n, const std::shared_ptr<eng::render::Sprite>& sprite) {
    if (!sprite)
        eng::log::warning("ZMScoreRevealSpriteAnimation - frame " + FramePath(n) +
                          " is missing; at its turn the images show their own pictures");
    return sprite;
}

eng::Routine ScoreRevealFrames::LoadFrame(int n) {
    // A plain load: the frames have no high-definition variant of their own.
    BRVResourceRequest<eng::render::Sprite> request =
        BRVResources::LoadAsync<eng::render::Sprite>(FramePath(n), false);
    co_await eng::async(request.operation);
    allSprites.push_back(Fetched(n, request.asset));
    // Checked after each append, so whichever load finishes last starts the loop.
    if (static_cast<int>(allSprites.size()) == frameCount && playOnLoad) StartAnimation();
}

void ScoreRevealFrames::LoadAllFrames() { eng::startRoutine(Owner(), LoadNextFrame(), "LoadAllFrames"); }

eng::Routine ScoreRevealFrames::LoadNextFrame() {
    const int n = currentFrameIndex;
    BRVResourceRequest<eng::render::Sprite> request =
        BRVResources::LoadAsync<eng::render::Sprite>(FramePath(n), false);
    co_await eng::async(request.operation);
    allSprites.push_back(Fetched(n, request.asset));
    currentFrameIndex += 1;
    // The index starts at 1, so with 16 frames it reaches 17 after the last one; until then a new
    // routine loads the next.
    if (currentFrameIndex > frameCount)
        StartAnimation();
    else
        LoadAllFrames();
}

void ScoreRevealFrames::Play() {
    if (static_cast<int>(allSprites.size()) == frameCount)
        StartAnimation();
    else
        playOnLoad = true;
}

void ScoreRevealFrames::StartAnimation() {
    animationFrameIndex = 0;
    shouldAnimate = true;
    StartLoop();
}

void ScoreRevealFrames::StartLoop() {
    // One loop at a time: a loop left over from before a reset would otherwise run beside the new one.
    eng::stopRoutine(Owner(), kLoopName);
    eng::startRoutine(Owner(), AnimationLoop(), kLoopName);
}

eng::Routine ScoreRevealFrames::AnimationLoop() {
    for (;;) {
        if (!Owner().gameObject().activeInHierarchy() || !shouldAnimate) co_return;
        if (allSprites.empty()) {
            eng::log::warning("ZMScoreRevealSpriteAnimation - no frames to show; the loop ends");
            co_return;
        }
        const auto shown = static_cast<std::size_t>(animationFrameIndex);
        ShowFrame(shown < allSprites.size() ? allSprites[shown] : nullptr);
        animationFrameIndex += 1;
        // With loopFrame 10 this fires once index 10 has been shown and the counter stands at 11;
        // the flag then blocks it until Reset.
        if (!isScoreContainerComplete && animationFrameIndex >= loopFrame + 1) {
            isScoreContainerComplete = true;
            OnScoreContainerComplete();
        }
        // With the defaults, 16 wraps to 10, so indices 10 to 15 repeat every 0.3 s.
        if (animationFrameIndex >= frameCount) animationFrameIndex = loopFrame;
        co_await eng::seconds(kFrameTime);
    }
}

void ScoreRevealFrames::OnScoreContainerComplete() {
    eng::log::info("OnScoreContainerComplete [][]");
    BRVUI::LazyGet<ZMGameOverOverlay>(
        [](BRVScreen* s) { static_cast<ZMGameOverOverlay*>(s)->OnScoreAnimationContainerComplete(); });
}

// Clearing playOnLoad also cancels a Play still waiting for loads. Clearing
// isScoreContainerComplete lets the next play notify the overlay again.
void ScoreRevealFrames::Reset() {
    playOnLoad = false;
    isScoreContainerComplete = false;
    shouldAnimate = false;
    animationFrameIndex = 0;
    ShowFrame(nullptr);
}
