// Tweens: move, scale, rotate, shake and punch a transform over time with named easings, and a
// completion call by operation name (SendMessage) or by function. Depends on: core, time, random.
// Tweens advance at Hook::Animate on scaled time (or real time, when asked); one whose object is
// destroyed ends quietly.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/handle.hpp"

namespace eng::tween {

enum class Ease {
    linear,
    spring,
    clerp,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch
};
// "easeOutBack" (also "easeBackOut", "EaseOutBack", "outBack"); linear (and a log line) when unknown.
Ease easeFromName(std::string_view name);
const char* easeName(Ease e);
// The eased value between start and end at t (0..1). punch: a damped swing from 0 back to 0 with
// `end` as its amplitude.
float evaluate(Ease e, float start, float end, float t);

enum class LoopType { none, loop, pingPong };

struct TweenDef {
    float time = 1.0f;  // seconds
    float delay = 0.0f; // seconds before it starts
    Ease ease = Ease::easeOutExpo;
    LoopType loopType = LoopType::none;
    bool isLocal = false;         // move in the parent's space (position tweens)
    bool ignoreTimeScale = false; // run on real time
    // Called when it ends (not when stopped): an operation by name on onCompleteTarget (the tweened
    // object when absent) through SendMessage (no receiver needed), and/or a function.
    std::string onComplete;
    std::any onCompleteParams;
    ObjectRef onCompleteTarget;
    std::function<void()> onCompleteFn;
    std::function<void(float)> onUpdate; // progress 0..1 each step
};

struct TweenTag;
using TweenHandle = Handle<TweenTag>;

// Position (world, or local with isLocal) to / by an offset.
TweenHandle moveTo(GameObject& go, glm::vec3 position, TweenDef def = {});
TweenHandle moveBy(GameObject& go, glm::vec3 offset, TweenDef def = {});
// Local scale to a value / multiplied by a factor.
TweenHandle scaleTo(GameObject& go, glm::vec3 scale, TweenDef def = {});
TweenHandle scaleBy(GameObject& go, glm::vec3 factor, TweenDef def = {});
// Euler angles in degrees (world, or local with isLocal) to / by.
TweenHandle rotateTo(GameObject& go, glm::vec3 eulerDegrees, TweenDef def = {});
TweenHandle rotateBy(GameObject& go, glm::vec3 eulerDegrees, TweenDef def = {});
// Random offsets within +-amount that die away over the time; the start value comes back at the end.
// The default ease of shakes and punches is ignored (they have their own curves).
TweenHandle shakePosition(GameObject& go, glm::vec3 amount, TweenDef def = {});
TweenHandle shakeRotation(GameObject& go, glm::vec3 amountDegrees, TweenDef def = {});
TweenHandle shakeScale(GameObject& go, glm::vec3 amount, TweenDef def = {});
// A damped swing out by amount and back to the start value.
TweenHandle punchPosition(GameObject& go, glm::vec3 amount, TweenDef def = {});
TweenHandle punchRotation(GameObject& go, glm::vec3 amountDegrees, TweenDef def = {});
TweenHandle punchScale(GameObject& go, glm::vec3 amount, TweenDef def = {});
// A plain value from `from` to `to` handed to onUpdate each step (with the eased value).
TweenHandle valueTo(GameObject& owner, float from, float to, std::function<void(float)> onValue,
                    TweenDef def = {});

// Stops one tween / every tween of an object (no completion call). Absent handles are ignored.
void stop(TweenHandle h);
void stopAll(GameObject& go);
void stopAll();
bool isRunning(TweenHandle h);
int count(const GameObject& go);
int count();

// Advances every tween by this frame (the Hook::Animate work; tests may call it).
void stepAll();

} // namespace eng::tween
