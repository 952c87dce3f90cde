// Keyframe animation: curves (Hermite keyframes with tangents), colour gradients, clips of curves on
// transform values, active flags and registered component fields, the Animator (named states, triggers,
// bools, speed) and the legacy Animation component; animation events call operations by name.
// Depends on: core. Animators advance at Hook::Animate on scaled time (or real time, when asked).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"

namespace eng {

using Color = glm::vec4;

// How time outside a curve's or clip's keys is read. Default means the owner's setting (a clip: Once).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0.0f, value = 0.0f;
    float inTangent = 0.0f, outTangent = 0.0f; // slopes (value per second); infinity = a step
};

// A curve of keyframes with Hermite segments.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys); // sorted by time
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    // A straight line, an ease in and out (flat ends) and a constant, between two times.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    // The value at `time` (0 for a curve without keys; the key's value for a single key).
    float Evaluate(float time) const;
    // Adds a key with smooth tangents from its neighbours; returns its index (-1 when a key already
    // stands at that time).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& k); // tangents as given
    // Replaces key i (re-sorted); returns its new index. Out of range: logged, -1.
    int MoveKey(int index, const Keyframe& k);
    void RemoveKey(int index);
    // Sets the tangents of key i from its neighbours (weight 0: Catmull-Rom slope).
    void SmoothTangents(int index, float weight = 0.0f);
    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    Keyframe operator[](int i) const;
    WrapMode preWrapMode = WrapMode::ClampForever, postWrapMode = WrapMode::ClampForever;

  private:
    float wrapTime(float t) const;
    std::vector<Keyframe> keys_;
};

struct GradientColorKey {
    Color color{1.0f}; // rgb used (alpha comes from the alpha keys)
    float time = 0.0f; // 0..1
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};
enum class GradientMode { Blend, Fixed };

// Colour over 0..1 from colour keys and alpha keys, blended linearly (or held, in Fixed mode).
class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        setKeys(std::move(colors), std::move(alphas));
    }
    // Keys are sorted by time (at most 8 each are kept, like the usual engines).
    void setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    // The colour at t (clamped to 0..1). Without keys: white (colour) and opaque (alpha).
    Color Evaluate(float t) const;
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    bool empty() const { return colors_.empty() && alphas_.empty(); }
    GradientMode mode = GradientMode::Blend;

  private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

// An event at a clip time: calls operation `functionName` (through SendMessage, a receiver required)
// on the animated object with `parameter` as the argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::any parameter;
};

namespace animation {
// Writes one animated value onto an object (the object at the binding's path).
using PropertySetter = std::function<void(GameObject&, float)>;
// A resolver turns a property name into a setter (empty when it does not know the name). Modules add
// theirs (render adds "SpriteRenderer.color.r", "Renderer.material._Color.a", ...).
using PropertyResolver = std::function<PropertySetter(std::string_view property)>;
void addPropertyResolver(PropertyResolver r);
// A float field of a component type, animated as "<name>".
template <class T> void registerField(std::string name, std::function<void(T&, float)> set) {
    addPropertyResolver([name = std::move(name), set = std::move(set)](std::string_view p) -> PropertySetter {
        if (p != name) return {};
        return [set](GameObject& go, float v) {
            if (T* c = go.GetComponent<T>()) set(*c, v);
        };
    });
}
// The setter for a property name: built-ins ("localPosition.x", "localScale.y", "localEulerAngles.z",
// "localRotation.w", "active") first, then the resolvers. Empty (and one log line) when unknown.
PropertySetter resolveProperty(std::string_view property);
} // namespace animation

// Keyed curves on properties of an object and its children, and events.
class AnimationClip {
  public:
    std::string name;
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool loop() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // The clip's length: the last key or event time, unless set.
    float length() const;
    void setLength(float seconds) { length_ = seconds; }

    // A curve on `property` of the object at `path` below the animated object ("" = itself, "a/b").
    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    // A colour as four curves ("color" becomes "color.r" .. "color.a"), keyed at the gradient's times.
    void SetColorCurves(std::string path, std::string property, const std::vector<float>& times,
                        const std::vector<Color>& colors);
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void ClearCurves() { bindings_.clear(); }

    struct Binding {
        std::string path, property;
        AnimationCurve curve;
        mutable animation::PropertySetter setter;
        mutable bool resolved = false; // the setter was found (an unknown name is asked for again)
    };
    const std::vector<Binding>& bindings() const { return bindings_; }
    // Applies every curve at clip time `time` to `root` and its children (no events).
    void SampleAnimation(GameObject& root, float time) const;
    // Clip time for an elapsed playing time under the clip's wrap mode.
    float wrapTime(float elapsed, WrapMode mode = WrapMode::Default) const;

  private:
    std::vector<Binding> bindings_;
    std::vector<AnimationEvent> events_;
    float length_ = -1.0f;
};

// ---------------------------------------------------------------------------------------------
// Animator: a controller of layers, each a set of named states and transitions.
// ---------------------------------------------------------------------------------------------
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;
};
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};
// A change of state: from a state ("" = any state) to another when every condition holds and, with an
// exit time, once the normalized time reached it. The change is immediate (no cross-fade blending).
struct AnimatorTransition {
    std::string from, to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // may be empty (a state that only waits)
    float speed = 1.0f;
    std::string tag;
};
struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    std::string defaultState; // "" = the first state
    std::vector<AnimatorTransition> transitions;
};
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

struct AnimatorStateInfo {
    std::string name, tag;
    float normalizedTime = 0.0f; // whole loops in the integer part
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return n == name; }
    bool IsTag(std::string_view t) const { return t == tag; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
  public:
    Animator();
    ~Animator() override;
    std::shared_ptr<AnimatorController> controller() const { return controller_; }
    void setController(std::shared_ptr<AnimatorController> c); // enters each layer's default state
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false; // else re-enabling starts again from the default states

    // Parameters (unknown names log once and are ignored; reads answer 0/false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;

    // Plays a state: layer -1 = the first layer holding it; normalizedTime < 0 = from the start unless
    // it is already the current state. An unknown state logs and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -1.0f);
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = -1.0f);
    bool HasState(int layer, std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Advances by `dt` seconds now (times speed), applying curves, transitions and events.
    void Update(float dt);
    // Internal: one frame's step at Hook::Animate.
    void step();
    void OnEnable() override;

  private:
    struct LayerRun {
        int state = -1;
        float time = 0.0f; // seconds into the state (times state speed)
        bool entered = true;
    };
    const AnimatorLayer* layerDef(int i) const;
    int findParam(std::string_view name, bool logMissing) const;
    void enterState(int layer, int state, float normalizedTime);
    void advanceLayer(int layer, float dt);
    bool tryTransitions(int layer, float prevNormalized);
    bool conditionsHold(const AnimatorTransition& t);
    std::shared_ptr<AnimatorController> controller_;
    std::vector<float> params_;
    std::vector<LayerRun> layers_;
    std::int64_t lastStep_ = -1;
    std::uint64_t serial_ = 0; // counts state entries (events stop when a handler changes state)
};

// ---------------------------------------------------------------------------------------------
// Animation: the legacy component that plays named clips (its default clip when enabled).
// ---------------------------------------------------------------------------------------------
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f; // seconds
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;     // playing
    bool justStarted = false; // events at its start time are still due
    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void setNormalizedTime(float n) { time = n * length(); }
};

class Animation : public Behaviour {
  public:
    Animation();
    ~Animation() override;
    std::shared_ptr<AnimationClip> clip; // the default clip (added to the states when set through AddClip)
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> c, std::string name = {}); // "" = the clip's name
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // Plays the default clip / a named one from its start (stopping the others). False when unknown.
    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f) {
        (void)fadeLength;
        return Play(name);
    }
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    // The state of a clip (nullptr when unknown).
    AnimationState* state(std::string_view name);
    // Applies the playing states at their current times now.
    void Sample();
    void step();
    void OnEnable() override;

  private:
    void ensureDefault();
    std::vector<AnimationState> states_;
    std::int64_t lastStep_ = -1;
};

namespace animation {
// Advances every Animator and Animation by this frame (the Hook::Animate work; tests may call it).
void stepAll();
} // namespace animation

} // namespace eng
