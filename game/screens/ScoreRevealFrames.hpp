// The flip-book behind the score reveals: frames loaded once by path (all requests at once, kept in the
// order the loads complete), shown one every 0.05 s of game time, the first pass whole and then the last
// six frames over and over, and the score container told once per play right after the eleventh frame.
// The components that show the frames own it and say where a frame goes. Depends on: eng core, render
// and routine, BRVResources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"

class ScoreRevealFrames {
  public:
    virtual ~ScoreRevealFrames() = default;

    std::string ScoreRevealAnimation; // the path of a frame, "{0}" standing for its two-digit number
    int frameCount = 16;
    int currentFrameIndex = 1; // the next frame of the one-by-one loader
    int loopFrame = 10;        // the list index the loop goes back to
    int animationFrameIndex = 0;
    int loopFrameIndex = 0;
    // The loaded frames, in the order their loads completed (an empty entry for a missing frame). They
    // stay for the component's lifetime.
    std::vector<std::shared_ptr<eng::render::Sprite>> allSprites;
    bool playOnLoad = false;
    bool isScoreContainerComplete = false;
    bool shouldAnimate = false;

    // Loads every frame at once unless any frame is loaded already.
    void StartLoading();
    // Plays from the first frame once every frame is in; until then the last load starts it.
    void Play();
    // Stops the loop (it ends at its next step) and shows the images' own pictures; the frames stay.
    void Reset();
    // Plays from the first frame at once, loaded or not.
    void StartAnimation();
    // The one-by-one loader: frame currentFrameIndex, then the next, and the loop after the last.
    void LoadAllFrames();

    // The path of frame n (1 to frameCount).
    std::string FramePath(int n) const;
    // The score container's turn: tells the game-over overlay, when one is loaded, to fade it in.
    void OnScoreContainerComplete();

  protected:
    explicit ScoreRevealFrames(std::string path) : ScoreRevealAnimation(std::move(path)) {}
    // The component that owns the routines.
    virtual eng::Behaviour& Owner() = 0;
    // Shows a frame (none: the images' own pictures).
    virtual void ShowFrame(const std::shared_ptr<eng::render::Sprite>& sprite) = 0;

  private:
    void LoadFrames();
    eng::Routine LoadFrame(int n);
    eng::Routine LoadNextFrame();
    std::shared_ptr<eng::render::Sprite> Fetched(int n, const std::shared_ptr<eng::render::Sprite>& sprite);
    void StartLoop();
    eng::Routine AnimationLoop();
};
