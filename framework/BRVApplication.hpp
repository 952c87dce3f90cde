// Turns the platform's pause and resume of the app into four static events, raised in two steps one
// frame apart, and answers whether the app is in the background. Depends on: PersistentInstance.
#pragma once

#include <functional>

#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/PersistentInstance.hpp"

class BRVApplication : public PersistentInstance<BRVApplication> {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        OnApplicationWillEnterBackground.clear();
        OnApplicationDidEnterBackground.clear();
        OnApplicationWillEnterForeground.clear();
        OnApplicationDidEnterForeground.clear();
        sendToBackground = sendFromBackground = inBackground = false;
    }

    using AppEvent = std::function<void()>;

    static inline eng::Event<> OnApplicationWillEnterBackground;
    static inline eng::Event<> OnApplicationDidEnterBackground;
    static inline eng::Event<> OnApplicationWillEnterForeground;
    static inline eng::Event<> OnApplicationDidEnterForeground;

    static inline bool sendToBackground = false;
    static inline bool sendFromBackground = false;
    static inline bool inBackground = false;

    // True from the first step of a pause until the second step of the resume.
    static bool InBackground() { return sendToBackground || inBackground; }

    // The platform's pause callback: starts the two-step routine.
    void OnApplicationPause(bool isPaused) override;

  private:
    eng::Routine PauseRoutine(bool isPaused);
    static void TriggerOnApplicationWillEnterBackground();
    static void TriggerOnApplicationDidEnterBackground();
    static void TriggerOnApplicationWillEnterForeground();
    static void TriggerOnApplicationDidEnterForeground();
};
