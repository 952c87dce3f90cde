// Scene objects, transforms and components: creation, lifecycle, handles, lookup and named messages.
// Depends on: glm, the standard library. Everything here runs on the main thread.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;
class Transform;
class Component;
class Behaviour;
struct Scene;

// ---------------------------------------------------------------------------------------------
// Lifecycle, in the order the engine calls it (see engine.hpp for the whole frame):
//   Awake        once, when the component is created on an active object (else at first activation)
//   OnEnable     each time the component becomes enabled on an active object (right after Awake)
//   Start        once, before the first FixedUpdate/Update in which it is enabled
//   FixedUpdate  every fixed step (not at time scale 0)
//   Update       every frame
//   LateUpdate   every frame, after all Updates and frame routines
//   OnDisable    each time it stops being enabled or active (also before OnDestroy)
//   OnDestroy    once, at the end of the frame in which it (or its object) was destroyed
// Callbacks run in creation order. Creating or destroying objects from any callback is safe.
// ---------------------------------------------------------------------------------------------

namespace detail {
struct Slot {
    void* ptr = nullptr;
    std::uint32_t gen = 1;
};
// The generation-checked slot tables behind every handle.
std::vector<Slot>& componentSlots();
std::vector<Slot>& objectSlots();
} // namespace detail

// A generation-checked reference to a component of type T (or a subclass). Reads as absent once the
// component is destroyed, even if its slot is reused. Cheap to copy; safe to keep across frames.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* c);
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : index_(o.slotIndex()), gen_(o.slotGen()) {}

    // The component, or nullptr when absent.
    T* get() const {
        if (index_ == 0) return nullptr;
        auto& s = detail::componentSlots();
        if (index_ >= s.size() || s[index_].gen != gen_) return nullptr;
        return static_cast<T*>(static_cast<Component*>(s[index_].ptr));
    }
    // Using an absent handle is the caller's bug; it logs an error naming the type and never crashes:
    // operator-> gives nullptr then (reading the pointer is safe, calling through it is not, so use it
    // only where the handle is known present), and a call that may meet an absent handle goes through
    // with(), which skips the call. There is no operator*: it could not keep that promise.
    T* operator->() const;
    // Calls fn(T&) and returns true when present; when absent logs the error and returns false.
    template <class F> bool with(F&& fn) const {
        T* p = operator->();
        if (!p) return false;
        fn(*p);
        return true;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && gen_ == o.gen_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    std::uint32_t slotIndex() const { return index_; }
    std::uint32_t slotGen() const { return gen_; }
    void reset() { index_ = gen_ = 0; }

  private:
    std::uint32_t index_ = 0, gen_ = 0;
};

// A generation-checked reference to a scene object.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(GameObject* go);
    GameObject* get() const {
        if (index_ == 0) return nullptr;
        auto& s = detail::objectSlots();
        if (index_ >= s.size() || s[index_].gen != gen_) return nullptr;
        return static_cast<GameObject*>(s[index_].ptr);
    }
    // As Ref: nullptr and an error when absent; with() calls fn(GameObject&) only when present.
    GameObject* operator->() const;
    template <class F> bool with(F&& fn) const {
        GameObject* p = operator->();
        if (!p) return false;
        fn(*p);
        return true;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return index_ == o.index_ && gen_ == o.gen_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { index_ = gen_ = 0; }

  private:
    std::uint32_t index_ = 0, gen_ = 0;
};

// Whether a message needs a receiver (a missing one is then logged as an error).
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The readable type name of an object's dynamic type ("BRV::UI::Foo" becomes "BRV.UI.Foo").
std::string typeName(const std::type_info& t);

// ---------------------------------------------------------------------------------------------
// Named operations: the operations that messages, Invoke and animation events call by name, one
// table per component class, built on first use and falling back to the base class's table:
//
//   const eng::MessageTable& Fader::messageTable() const {
//       static const eng::MessageTable table(Widget::messageTable(), {
//           {"OnSpawn", &Fader::OnSpawn},
//           {"SetProgress", &Fader::SetProgress},   // void SetProgress(float): the argument as a float
//           {"Highlight", &Fader::Highlight, false},   // void Highlight(bool): false when there is none
//       });
//       return table;
//   }
//
// An operation takes no argument, the argument as sent (const std::any&), or one read by messageArg.
// When the argument cannot be read the call is skipped (the message still counts as received), or
// made with the entry's fallback when it has one. An operation returning bool answers whether it
// took the message.
//
// A table also describes itself (the developer dumps read it): its entries with their argument types,
// the class that owns it and the chain of base tables. The owner is the name given to the constructor,
// else the class that all its entries' operations are members of (eng::typeName form); a table that
// gives neither is unnamed. Component's own table (no operations) is owned by "eng.Component".
// ---------------------------------------------------------------------------------------------
class MessageTable {
  public:
    // One named operation of the table's class.
    struct Entry {
        // An operation without argument.
        template <class C, class R> Entry(std::string_view name, R (C::*fn)());
        // An operation taking the message's argument; skipped when it cannot be read.
        template <class C, class R, class A> Entry(std::string_view name, R (C::*fn)(A));
        // The same, called with `fallback` when the argument cannot be read.
        template <class C, class R, class A, class F> Entry(std::string_view name, R (C::*fn)(A), F fallback);
        std::string name;
        std::function<bool(Component&, const std::any&)> call;
        // The argument's type in eng::typeName form without reference or const ("float", "std.any"),
        // empty for an operation without argument.
        std::string argType;
        // The class the operation is a member of (eng::typeName form).
        std::string memberOf;
    };

    // The table of a class without operations.
    MessageTable() = default;
    // The same, owned by the class named `owner`.
    explicit MessageTable(std::string_view owner) : owner_(owner) {}
    // A class's operations over its base class's table (a name found in both calls this class's);
    // `owner` names the class when given (else it is read from the entries, see above).
    MessageTable(const MessageTable& base, std::initializer_list<Entry> entries, std::string_view owner = {});
    MessageTable(const MessageTable&) = delete;
    MessageTable& operator=(const MessageTable&) = delete;

    // Runs operation `op` on `c` (whose class owns this table); false when no table in the chain
    // has it or the operation declined.
    bool call(Component& c, std::string_view op, const std::any& arg) const;
    // Whether this table or a base's has an operation named `op`.
    bool has(std::string_view op) const;

    // Every operation this table answers, in lookup order: this table's entries in their order, then
    // each base table's in turn; a name shadowed by a nearer table is given once (the one call runs).
    std::vector<const Entry*> allEntries() const;
    // This table's own entries, in their order.
    const std::vector<Entry>& entries() const { return entries_; }
    // The base table, or nullptr at the end of the chain.
    const MessageTable* base() const { return base_; }
    // The owning class's name, empty when the table is unnamed.
    const std::string& owner() const { return owner_; }

  private:
    const Entry* find(std::string_view op) const;
    const MessageTable* base_ = nullptr;
    std::vector<Entry> entries_;
    std::string owner_;
};

// A message's argument read as T: a T; for a number also a float, double or int; for an enum also
// an int. Nothing when it holds none of these.
template <class T> std::optional<T> messageArg(const std::any& arg);

// ---------------------------------------------------------------------------------------------
// Component: anything attached to a scene object.
// ---------------------------------------------------------------------------------------------
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object this component sits on (never null while the component lives).
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The dynamic type's readable name.
    std::string typeName() const { return eng::typeName(typeid(*this)); }
    const std::string& name() const;

    // The class's named operations (see MessageTable): a class with operations overrides this.
    virtual const MessageTable& messageTable() const;

    // Shortcuts to the object's messaging.
    void SendMessage(std::string_view op, const std::any& arg = {},
                     SendMessageOptions o = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view op, const std::any& arg = {},
                          SendMessageOptions o = SendMessageOptions::RequireReceiver);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle callbacks (see the table above).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application events: pause(true) on going to the background, pause(false) on return; focus.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Whether per-frame callbacks may run: a Behaviour's enabled flag; always true otherwise.
    virtual bool isEnabled() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Whether it (or its object) has been marked for destruction (it still reads present until the
    // frame ends).
    bool isDestroying() const;
    // Started, wanting per-frame calls, enabled and active (the per-frame dispatch test).
    bool isEnabledForFrame() const;
    // Whether its callbacks want per-frame calls. The engine skips the per-frame callbacks its class
    // does not declare by itself (see detail::frameCallsDeclared); a component whose class declares one
    // but has no per-frame work may call this with false in its constructor to skip them all.
    void setWantsUpdate(bool u) { wantsUpdate_ = u; }

    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t slotGen() const;
    std::uint64_t creationOrder() const { return order_; }

  private:
    friend class GameObject;
    friend struct Internals;
    void destroyingMark() { destroying_ = true; }
    friend void Destroy(Component*, float);
    GameObject* owner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t listIndex_ = 0; // its place in the creation-ordered list of components
    // Its place in the creation-ordered list of each per-frame callback its class declares (see
    // detail::frameCallsDeclared); the engine visits only those lists in the fixed, frame and late phases.
    std::uint32_t frameIndex_[3] = {0, 0, 0};
    std::uint64_t order_ = 0;
    std::uint8_t frameCalls_ = 0;
    bool awoken_ = false, started_ = false, enabledCalled_ = false, destroying_ = false, wantsUpdate_ = true;
    bool destroyed_ = false;
    bool queuedForStart_ = false; // in the engine's list of components that may be waiting for Start
};

namespace detail {
// The per-frame callbacks a component class declares, as FrameCall bits: a class declares one when it
// or a class between it and Component declares a member of that name (an override, a hiding function or
// an overload set; one that cannot be named from here counts as declared). The test reads declarations
// only, so an override that calls its base's is still called; a class that declares none of the three is
// never visited in those phases, which is exactly when Component's empty callbacks would have run.
enum FrameCall : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
template <class T> constexpr std::uint8_t frameCallsDeclared() {
    using Inherited = void (Component::*)();
    std::uint8_t calls = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
        calls |= kFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; }) calls |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
        calls |= kLateUpdate;
    return calls;
}
} // namespace detail

// A component that can be switched on and off, and that owns timed routines and delayed calls.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    // Switches per-frame calls on or off (OnEnable/OnDisable follow when the object is active).
    void setEnabled(bool e);
    bool isEnabled() const override { return enabled_; }

    // Calls operation `op` on this behaviour after `delay` seconds of scaled time (once), or then
    // every `repeat` seconds when repeat > 0. The call goes through the class's MessageTable.
    void Invoke(std::string_view op, float delay);
    void InvokeRepeating(std::string_view op, float delay, float repeat);
    void CancelInvoke();
    void CancelInvoke(std::string_view op);
    bool IsInvoking(std::string_view op) const;

  private:
    bool enabled_ = true;
};

// ---------------------------------------------------------------------------------------------
// Transform: position, rotation and scale relative to the parent; the hierarchy.
// Rotations follow the left-handed, Y-up convention: Euler angles in degrees, applied Z, X, Y.
// ---------------------------------------------------------------------------------------------
class Transform : public Component {
  public:
    Transform() { setWantsUpdate(false); }
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept. nullptr = scene root.
    void SetParent(Transform* p, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return kids(); }
    int childCount() const { return static_cast<int>(kids().size()); }
    Transform* GetChild(int i) const;                  // nullptr (and a log line) out of range
    Transform* Find(std::string_view childName) const; // direct child by name, or a "a/b" path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 lossyScale() const;
    // Euler angles in degrees, each read back in [0, 360).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& e);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& e);
    glm::vec3 forward() const; // +Z
    glm::vec3 up() const;      // +Y
    glm::vec3 right() const;   // +X
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    void Translate(const glm::vec3& d, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  private:
    friend class GameObject;
    friend struct Internals;
    // The world placement as last computed, with what it was computed from. The local fields are public,
    // so a change is seen by comparing them; a parent's change by its stamp (unique per computation).
    struct WorldCache {
        glm::vec3 position{0.0f}, scale{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::mat4 world{1.0f}, inverse{1.0f};
        glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
        std::uint64_t stamp = 0, parentStamp = 0;
        bool valid = false, inverseValid = false;
    };
    const WorldCache& world() const;
    // The children in order, holes closed first: every reader of the hierarchy goes through here.
    std::vector<Transform*>& kids() const {
        if (holes_) closeHoles();
        return children_;
    }
    void closeHoles() const;
    void renumberChildrenFrom(std::size_t i) const;
    void takeOutOfParent(); // keeps the order of the siblings left
    Transform* parent_ = nullptr;
    // A child torn down from the middle of the list leaves a null hole there instead of shifting the rest
    // (see Internals::leaveParent); `holes_` counts them and kids() closes them before anyone reads the list.
    mutable std::vector<Transform*> children_;
    mutable std::uint32_t holes_ = 0;
    std::uint32_t siblingIndex_ = 0; // its place in the parent's children_, holes counted
    mutable WorldCache cache_;
};

// Euler (degrees, Z then X then Y) to quaternion and back, as the engine reads and writes them.
glm::quat eulerToQuat(const glm::vec3& degrees);
glm::vec3 quatToEuler(const glm::quat& q); // each angle in [0, 360)

// ---------------------------------------------------------------------------------------------
// GameObject: a named node with a transform and components.
// ---------------------------------------------------------------------------------------------
class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates a new object, active, in the scene being built (else the active scene), under `parent`
    // when given. The engine owns it; destroy it with eng::Destroy.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transform_; }
    ObjectRef ref() { return ObjectRef(this); }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent up to the root (kept up to date by SetActive and re-parenting).
    bool activeInHierarchy() const {
#ifndef NDEBUG
        checkActiveInHierarchy();
#endif
        return activeInHierarchy_;
    }
    // Activates or deactivates; components are enabled/disabled and routines stop on deactivation.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component (Awake and OnEnable run at once when the object is active).
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c), detail::frameCallsDeclared<T>());
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (std::size_t i = firstCandidate<T>(); i < components_.size(); ++i)
            if (Component* c = components_[i].get(); !c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (std::size_t i = firstCandidate<T>(); i < components_.size(); ++i)
            if (Component* c = components_[i].get(); !c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `op` on every component of this object; logs an error when required and none handles it.
    void SendMessage(std::string_view op, const std::any& arg = {},
                     SendMessageOptions o = SendMessageOptions::RequireReceiver);
    // The same on this object and its active descendants.
    void BroadcastMessage(std::string_view op, const std::any& arg = {},
                          SendMessageOptions o = SendMessageOptions::RequireReceiver);
    // Like SendMessage on this object and then each parent up to the root.
    void SendMessageUpwards(std::string_view op, const std::any& arg = {},
                            SendMessageOptions o = SendMessageOptions::RequireReceiver);

    bool isDestroying() const { return destroying_; }
    bool dontDestroyOnLoad() const;
    std::uint64_t creationOrder() const { return order_; }

  private:
    friend struct Internals;
    friend class Transform;
    friend class ObjectRef;
    friend void Destroy(GameObject*, float);
    explicit GameObject(std::string name);
    void destroyingMark();
    // The first component a lookup of T need try: the first is always the object's own Transform (it goes
    // only with the object), which is a T only when T is Transform or one of its bases.
    template <class T> static constexpr std::size_t firstCandidate() {
        return std::is_base_of_v<T, Transform> ? 0 : 1;
    }
    void checkActiveInHierarchy() const; // debug builds: the kept flag against the walk up the parents
    // frameCalls: detail::frameCallsDeclared of the component's own (most derived) class.
    void attach(std::unique_ptr<Component> c, std::uint8_t frameCalls);
    bool sendHere(std::string_view op, const std::any& arg);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t listIndex_ = 0; // its place in the creation-ordered list of objects
    std::uint64_t order_ = 0;
    bool activeSelf_ = true, destroying_ = false;
    bool activeInHierarchy_ = true;
};

// Marks an object for destruction at the end of this frame (or after `delay` seconds of scaled time).
// Its children go with it. Safe from any callback; handles read absent once it is torn down.
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(const ObjectRef& go, float delay = 0.0f);
// Marks one component for destruction at the end of the frame.
void Destroy(Component* c, float delay = 0.0f);
// Tears the object down now (callbacks included). Not for use on an object whose callback is running.
void DestroyImmediate(GameObject* go);
// Keeps the object (and its children) across single scene loads: it moves to the persistent scene.
void DontDestroyOnLoad(GameObject* go);

// Instantiates a template (see resources.hpp) or any object builder.
using ObjectBuilder = std::function<GameObject*()>;

// Every live component of type T on active objects, in creation order (includeInactive: all objects).
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The first (in creation order) component of type T on an active object, or nullptr.
template <class T> T* FindObjectOfType(bool includeInactive = false);
// A remembered "none found" for FindObjectOfType<T>: a lookup that found nothing need not search again
// until a T may have appeared. The engine forgets the miss as soon as a component of the type is added,
// enabled or its object activated (reset forgets every miss), so a search it saves would have found
// nothing. Usage: `static MissMemo<T> miss; if (!miss.remembered()) { t = Find...; if (!t) miss.remember();
// }`.
class FindMiss {
  public:
    explicit FindMiss(bool (*matches)(const Component*)) : matches_(matches) {}
    bool remembered() const { return remembered_; }
    void remember();
    void forget() { remembered_ = false; }
    // Internal: forgets the remembered misses that component c may answer (an added, enabled or
    // activated component), and all of them on reset (c = nullptr).
    static void componentAppeared(const Component* c);

  private:
    bool (*matches_)(const Component*);
    bool remembered_ = false;
};
template <class T> class MissMemo : public FindMiss {
  public:
    MissMemo() : FindMiss([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }) {}
};

// The first active object with this name / tag.
GameObject* FindGameObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

// Layers 0..31 by name: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game
// names the rest. layerFromName gives -1 for an unknown name; layerName "" for an unnamed layer.
int layerFromName(std::string_view name);
std::string layerName(int layer);
void setLayerName(int layer, std::string name);

// All live components in creation order (walk by index; entries may be null after destruction).
const std::vector<Component*>& allComponents();

// The current call stack (function, file and line per frame) as text, innermost first.
std::string currentStackTrace(int skipFrames = 0);

// ----- implementation of the templates --------------------------------------------------------
template <class T> Ref<T>::Ref(T* c) {
    if (c) {
        index_ = static_cast<const Component*>(c)->slotIndex();
        gen_ = static_cast<const Component*>(c)->slotGen();
    }
}
void refAbsent(const std::string& what);
template <class T> T* Ref<T>::operator->() const {
    T* p = get();
    if (!p) refAbsent(eng::typeName(typeid(T)));
    return p;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
        if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* ch : transform_->children())
        for (T* t : ch->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}
template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const {
    return owner_->GetComponentInChildren<T>(i);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const {
    return owner_->GetComponentsInChildren<T>(i);
}

template <class T> std::optional<T> messageArg(const std::any& arg) {
    if (const T* v = std::any_cast<T>(&arg)) return *v;
    if constexpr (std::is_enum_v<T>) {
        if (const int* i = std::any_cast<int>(&arg)) return static_cast<T>(*i);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (const float* f = std::any_cast<float>(&arg)) return static_cast<T>(*f);
        if (const double* d = std::any_cast<double>(&arg)) return static_cast<T>(*d);
        if (const int* i = std::any_cast<int>(&arg)) return static_cast<T>(*i);
    }
    return std::nullopt;
}

namespace detail {
template <class R, class Call> bool answer(Call&& call) {
    if constexpr (std::is_same_v<R, bool>) {
        return call();
    } else {
        call();
        return true;
    }
}
} // namespace detail

template <class C, class R>
MessageTable::Entry::Entry(std::string_view n, R (C::*fn)()) : name(n), memberOf(eng::typeName(typeid(C))) {
    call = [fn](Component& c, const std::any&) {
        return detail::answer<R>([&] { return (static_cast<C&>(c).*fn)(); });
    };
}
template <class C, class R, class A>
MessageTable::Entry::Entry(std::string_view n, R (C::*fn)(A))
    : name(n), argType(eng::typeName(typeid(std::remove_cvref_t<A>))), memberOf(eng::typeName(typeid(C))) {
    using V = std::remove_cvref_t<A>;
    call = [fn](Component& c, const std::any& arg) {
        if constexpr (std::is_same_v<V, std::any>) {
            return detail::answer<R>([&] { return (static_cast<C&>(c).*fn)(arg); });
        } else {
            std::optional<V> v = messageArg<V>(arg);
            if (!v) return true;
            return detail::answer<R>([&] { return (static_cast<C&>(c).*fn)(std::move(*v)); });
        }
    };
}
template <class C, class R, class A, class F>
MessageTable::Entry::Entry(std::string_view n, R (C::*fn)(A), F fallback)
    : name(n), argType(eng::typeName(typeid(std::remove_cvref_t<A>))), memberOf(eng::typeName(typeid(C))) {
    using V = std::remove_cvref_t<A>;
    call = [fn, fb = V(fallback)](Component& c, const std::any& arg) {
        V v = messageArg<V>(arg).value_or(fb);
        return detail::answer<R>([&] { return (static_cast<C&>(c).*fn)(std::move(v)); });
    };
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : allComponents()) {
        if (!c || c->isDestroying()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}
template <class T> T* FindObjectOfType(bool includeInactive) {
    for (Component* c : allComponents()) {
        if (!c || c->isDestroying()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

} // namespace eng
