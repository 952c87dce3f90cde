// The base of every screen: switching its camera, contents, canvas and pointer input on and off, the
// fixed order of its overridable lifecycle operations and screen messages, the optional slide, and the
// main camera switched off behind an opaque screen. Depends on: eng core, render, ui; BRVUI.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"

namespace BRV {
enum class Opacity : std::int32_t { Opaque = 0, Transparent = 1 };
} // namespace BRV

enum class BRVTransitionStyle : std::int32_t { SlideBottomToTop = 0 };

class BRVScreen;
class BRVScreenTransition;

// Called once a requested screen is loaded (Present, LoadScreen), and by the registry's lookups.
using BRVUIScreenLoaded = std::function<void(BRVScreen*)>;
using BRVUIScreenCallback = std::function<void(BRVScreen*)>;

// A screen. Scene builders set the fields below on an inactive object and then activate it: the
// creation steps (Awake) read them.
class BRVScreen : public eng::Behaviour {
  public:
    eng::ObjectRef contents;
    eng::Ref<eng::render::Camera> UICamera;
    eng::Ref<eng::ui::Canvas> canvas;
    eng::Ref<eng::ui::Graphic> container;
    BRV::Opacity opacity = BRV::Opacity::Opaque;
    bool hideOnAwake = true;
    bool keepAliveAcrossScenes = false;
    bool disableContentsWhenInactive = true;
    glm::vec2 originalAnchoredPosition{0.0f};

    // Whether the screen is shown (set only by the content switch; true during a hide slide).
    bool IsVisible() const { return isVisible_; }
    // Whether the registry's loaded list holds this screen.
    bool IsLoaded() const;
    // The pointer raycaster on `canvas` (looked up again while none is found).
    eng::ui::GraphicRaycaster* GraphicsRaycaster();
    // The slide transition on the screen's own object (looked up again while none is found).
    BRVScreenTransition* Transition();

    // Shows: "OnScreenPreShow", OnPreShow, contents on, OnShow, "OnScreenShow", then the slide in (or,
    // without one, the main camera off when opaque). Runs every step whatever the current state.
    void Show(bool skipTransition = false);
    // Hides: OnHide, "OnScreenHide", then the slide out (contents off at its end) or at once.
    void Hide(bool skipTransition = false);
    void SetVisible(bool isVisible, bool skipTransition);
    // Shows after `delay` seconds of real time (delayInRealTime) or scaled time.
    void Show(float delay, bool skipTransition, bool delayInRealTime);
    // Hides after `delay` seconds of scaled time.
    void Hide(float delay, bool skipTransition);
    // Switches the canvas's pointer raycaster (nothing else changes).
    void SetRespondsToEvents(bool respondsToEvents);
    // OnUnload, out of the registry, the object destroyed (no hide first).
    void Unload();
    // Called by the screen's transition when a slide begins and ends.
    void TransitionStart(bool show);
    void TransitionComplete(bool show);

    // Fetches the screen of class T (its scene loaded on first use) and passes it to the callback.
    // Defined in BRVScreenLoader.hpp: include that to call it.
    template <class T>
    static void Present(const std::string& sceneName, BRVUIScreenLoaded screenLoadedCallback);

    // Called by the screen loader after the screen's scene has loaded, before registration.
    virtual void OnLoad() {}
    virtual void OnTransitionStart() {}
    virtual void OnTransitionComplete() {}
    virtual void OnShowTransitionStart() {}
    virtual void OnShowTransitionComplete() {}
    virtual void OnHideTransitionStart() {}
    virtual void OnHideTransitionComplete() {}

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  protected:
    virtual void OnShow() {}
    virtual void OnPreShow() {}
    virtual void OnHide() {}
    virtual void OnUnload() {}
    virtual void OnFocus() {}
    virtual void OnUnfocus() {}
    virtual void OnAwake() {}
    bool HasTransition() { return Transition() != nullptr; }

  private:
    void SetContents(bool isEnabled);
    bool DisableOtherCameras() const { return opacity == BRV::Opacity::Opaque; }
    void DisableMainCamera();
    void EnableMainCamera();
    eng::Routine DelayedShow(float delay, bool skipTransition, bool delayInRealTime);
    eng::Routine DelayedHide(float delay, bool skipTransition);

    bool isVisible_ = false;
    eng::Ref<eng::ui::GraphicRaycaster> graphicsRaycaster;
    eng::Ref<BRVScreenTransition> transition;
    eng::Ref<eng::render::Camera> backgroundCamera;
};

// Finds the screen on its own object.
class BRVScreenHelper : public eng::Behaviour {
  public:
    BRVScreenHelper() { setWantsUpdate(false); }
    // The screen on this object (looked up on first use, cached).
    BRVScreen* Screen();

  private:
    eng::Ref<BRVScreen> screen;
};
