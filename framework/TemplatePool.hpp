// Object pools: fixed-capacity pools of copies of one object template, filled at once or lazily,
// handing copies out oldest-idle first and taking them back. Copies learn of their life through the
// named messages "OnSpawn" and "OnDespawn". `TemplatePool<>` (no type) holds the static companion
// calls: Destroy, the registry, and the pre-game-quit event that static pools answer.
// Templates are object templates registered with eng::resources (by path).
// Depends on: eng core/resources/routine/events, DynamicObjects.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "eng/routine.hpp"
#include "framework/DynamicObjects.hpp"

// The untyped interface of every pool.
class ITemplatePool {
  public:
    virtual ~ITemplatePool() = default;
    virtual bool IsStatic() const = 0;
    // Gives back every handed-out copy.
    virtual void Repool() = 0;
    // Destroys the idle copies.
    virtual void Clear() = 0;
    // Gives back the copy on this object (nothing when it is not one).
    virtual void RemoveObject(eng::GameObject* go) = 0;
    // Hands out a copy's object, or none (logged) when the pool is spent.
    virtual eng::GameObject* GetObject() = 0;
    virtual eng::GameObject* GetObject(const glm::vec3& position) = 0;
    virtual eng::GameObject* GetObject(const glm::vec3& position, const glm::quat& rotation) = 0;
};

// Carried by every pooled copy: knows its pool and gives the copy back.
class TemplatePoolMember : public eng::Behaviour {
  public:
    // Stores the pool; a static pool's copies give themselves back on the pre-game-quit event.
    void SetPool(const std::shared_ptr<ITemplatePool>& pool);
    std::shared_ptr<ITemplatePool> poolReference() const { return poolReference_.lock(); }
    // Gives the copy back to its pool, after `delay` seconds of game time when above 0 (switched off or on).
    void Destroy(float delay);
    // Forgets a delayed Destroy still waiting (the copy is handed out again meanwhile).
    void CancelDelayedDestroy();
    void HandleOnPreGameQuit();
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

    // Pool bookkeeping: whether the copy stands in its pool's idle list.
    bool pooledIdle = false;

  private:
    eng::Routine DestroyAfter(float delay);
    static eng::Routine ReturnAfter(eng::Ref<TemplatePoolMember> member, float delay);
    eng::RoutineHandle
        delayedReturn_; // the latest delayed Destroy still waiting (the member's or the engine's)
    std::weak_ptr<ITemplatePool> poolReference_;
    bool isStatic_ = false;
    eng::Subscription quitListener_;
};

template <class T = void> class TemplatePool;

// The static companion of every pool.
template <> class TemplatePool<void> {
  public:
    // Forgets every registered pool (tests, between runs).
    static void ResetStatics();

    // Returns a pooled object to its pool (after `delay` seconds of game time), or destroys an
    // unpooled one. The call the game uses to get rid of any spawned object.
    static void Destroy(eng::GameObject* go, float delay = 0.0f);
    static void Destroy(eng::Component* c, float delay = 0.0f);
    // Registers a pool under an identifier; false (and an error line) when it is taken. A pool that
    // is a component reads as unregistered once it is destroyed; a shared pool once it is dropped.
    static bool RegisterPool(const std::shared_ptr<ITemplatePool>& pool, const std::string& identifier);
    static bool RegisterPool(eng::Component* poolComponent, const std::string& identifier);
    // The registered pool (valid for this call), or nullptr.
    static ITemplatePool* GetPool(const std::string& identifier);
    static void UnregisterPool(const std::string& identifier);
    // The game manager's pre-game-quit event (QXGameManager::OnPreGameQuit), raised when a game is left
    // for the menu; the copies of static pools give themselves back on it.
    static eng::Event<>& PreGameQuitEvent();

  private:
    struct Registered {
        std::weak_ptr<ITemplatePool> shared;
        eng::Ref<eng::Component> component;
        ITemplatePool* get() const;
    };
    static bool Register(Registered r, const std::string& identifier);
    static std::map<std::string, Registered>& poolRegistry();
};

namespace pool_detail {
// The name a template gives its copies: the last part of its path.
std::string templateName(const std::string& path);
void logCapacityExceeded(const std::string& name);
} // namespace pool_detail

// A pool of copies of the template at path `templateObject`, each carrying a component T.
template <class T>
class TemplatePool : public ITemplatePool, public std::enable_shared_from_this<TemplatePool<T>> {
    static_assert(std::is_base_of_v<eng::Component, T>, "pooled copies are found by a component type");

  public:
    using Ptr = std::shared_ptr<TemplatePool<T>>;

    // Makes the pool; a pool that is not lazy makes `capacity` copies now, a lazy one
    // `lazyPreloadCount` (clamped to capacity). customParent none: copies of a static pool hang
    // under DynamicObjects, those of a scene pool at the root of the scene (and go with it).
    static Ptr Create(std::string templateObject, int capacity, bool lazyInit = false,
                      int lazyPreloadCount = 0, eng::Transform* customParent = nullptr,
                      bool isBehaviourBased = false, bool isStatic = false) {
        Ptr p(new TemplatePool<T>());
        p->templateObject = std::move(templateObject);
        p->capacity = capacity < 0 ? 0 : capacity;
        p->lazyInit = lazyInit;
        p->customParent = eng::Ref<eng::Transform>(customParent);
        p->BehaviourBased(isBehaviourBased);
        p->isStatic = isStatic;
        int make = lazyInit ? std::clamp(lazyPreloadCount, 0, p->capacity) : p->capacity;
        if (lazyInit && lazyPreloadCount < 1) make = 0;
        for (int k = 0; k < make; ++k) {
            T* c = p->MakeCopy();
            if (!c) break;
            p->pushIdle(c);
        }
        return p;
    }

    // Hands out the oldest idle copy (or a new one while a lazy pool has room) at the place, switched
    // on and told "OnSpawn"; none and "Pool capacity exceeded: <name>" when spent.
    T* GetInstance(const glm::vec3& position = glm::vec3(0.0f),
                   const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        T* copy = nullptr;
        if (!pool.empty()) {
            eng::Ref<T> r = pool.front();
            pool.pop_front();
            copy = r.get();
            if (!copy) eng::log::info("stored null instance..");
        } else if (lazyInit && createdCount < capacity) {
            copy = MakeCopy();
        } else {
            pool_detail::logCapacityExceeded(name());
            return nullptr;
        }
        if (!copy) {
            eng::log::error(fmt::format("TemplatePool[{0}] has null instance", name()));
            return nullptr;
        }
        if (auto* m = copy->template GetComponent<TemplatePoolMember>()) {
            m->pooledIdle = false;
            m->CancelDelayedDestroy(); // a return asked for before it came back belongs to its last use
        }
        inUse.push_back(eng::Ref<T>(copy));
        eng::Transform& t = copy->transform();
        t.setPosition(position);
        t.setRotation(rotation);
        SetOn(copy, true);
        copy->gameObject().SendMessage("OnSpawn", {}, eng::SendMessageOptions::DontRequireReceiver);
        return copy;
    }

    // Takes a copy back: "OnDespawn" while still on, then idle, off and re-parented.
    void RemoveInstance(T* copy) {
        if (!copy) {
            eng::log::error("REMOVE INSTANCE NULL");
            return;
        }
        auto* m = copy->template GetComponent<TemplatePoolMember>();
        if (m && m->pooledIdle) return; // already idle: it stands once in the idle list
        copy->gameObject().SendMessage("OnDespawn", {}, eng::SendMessageOptions::DontRequireReceiver);
        if (m && m->pooledIdle) return; // a receiver gave it back meanwhile
        eng::Ref<T> r(copy);
        for (auto it = inUse.begin(); it != inUse.end(); ++it)
            if (*it == r) {
                inUse.erase(it);
                break;
            }
        pushIdle(copy);
        SetOn(copy, false);
        Rehang(copy);
    }

    void RemoveObject(eng::GameObject* go) override {
        if (!go) return;
        if (T* c = go->GetComponent<T>()) RemoveInstance(c);
    }
    eng::GameObject* GetObject() override { return objectOf(GetInstance()); }
    eng::GameObject* GetObject(const glm::vec3& position) override { return objectOf(GetInstance(position)); }
    eng::GameObject* GetObject(const glm::vec3& position, const glm::quat& rotation) override {
        return objectOf(GetInstance(position, rotation));
    }

    // Gives back every handed-out copy, logging "repool - <name>" for each.
    void Repool() override {
        std::list<eng::Ref<T>> snapshot = inUse;
        for (auto& r : snapshot) {
            T* c = r.get();
            if (!c) continue; // destroyed meanwhile: stays listed
            eng::log::info("repool - " + c->gameObject().name);
            RemoveInstance(c);
        }
    }
    // Destroys the idle copies' objects; handed-out copies are left alone.
    void Clear() override {
        for (auto& r : pool)
            if (T* c = r.get()) eng::Destroy(&c->gameObject());
    }

    // The number of idle copies.
    int Count() const { return static_cast<int>(pool.size()); }
    bool IsStatic() const override { return isStatic; }
    bool BehaviourBased() const { return _behaviourBased && IsBehaviour(); }
    void BehaviourBased(bool b) { _behaviourBased = b ? IsBehaviour() : false; }
    int CreatedCount() const { return createdCount; }
    int Capacity() const { return capacity; }
    int InUseCount() const { return static_cast<int>(inUse.size()); }
    // Whether any copy this pool made still exists, idle or handed out.
    bool HasLiveCopies() const {
        for (auto& r : pool)
            if (r) return true;
        for (auto& r : inUse)
            if (r) return true;
        return false;
    }
    // "TemplatePool<{0}>( Template: {1}, Count: {2} )".
    std::string ToString() const {
        return fmt::format("TemplatePool<{0}>( Template: {1}, Count: {2} )", eng::typeName(typeid(T)),
                           templateObject, Count());
    }

    // A forward walk over the idle copies, oldest first.
    class TemplatePoolEnumerator {
      public:
        explicit TemplatePoolEnumerator(std::shared_ptr<const TemplatePool<T>> owner)
            : owner_(std::move(owner)), pool(&owner_->pool) {}
        // Steps to the next idle copy; false at the end.
        bool MoveNext() {
            if (disposedValue || !pool) return false;
            ++currentIndex;
            if (currentIndex < static_cast<int>(pool->size())) {
                _current = (*pool)[static_cast<std::size_t>(currentIndex)].get();
                return true;
            }
            _current = nullptr;
            return false;
        }
        // The current copy; nullptr and a log line when none is current.
        T* Current() const {
            if (currentIndex < 0 || !pool || currentIndex >= static_cast<int>(pool->size())) {
                eng::log::error("TemplatePoolEnumerator: no current element");
                return nullptr;
            }
            return _current;
        }
        void Reset() {
            currentIndex = -1;
            _current = nullptr;
        }
        void Dispose() { disposedValue = true; }

      private:
        std::shared_ptr<const TemplatePool<T>> owner_; // keeps the walked list alive
        const std::deque<eng::Ref<T>>* pool = nullptr;
        int currentIndex = -1;
        T* _current = nullptr;
        bool disposedValue = false;
    };
    TemplatePoolEnumerator GetEnumerator() const { return TemplatePoolEnumerator(this->shared_from_this()); }

    std::string templateObject;
    int capacity = 0;
    bool lazyInit = false;
    bool isStatic = false;
    int currentIndex = 0;

  private:
    TemplatePool() = default;

    static constexpr bool IsBehaviour() { return std::is_base_of_v<eng::Behaviour, T>; }
    static eng::GameObject* objectOf(T* c) { return c ? &c->gameObject() : nullptr; }
    std::string name() const { return pool_detail::templateName(templateObject); }

    void pushIdle(T* c) {
        pool.push_back(eng::Ref<T>(c));
        if (auto* m = c->template GetComponent<TemplatePoolMember>()) m->pooledIdle = true;
    }
    void SetOn(T* c, bool on) {
        if constexpr (std::is_base_of_v<eng::Behaviour, T>) {
            if (BehaviourBased()) {
                c->setEnabled(on);
                return;
            }
        }
        c->gameObject().SetActive(on);
    }
    void Rehang(T* c) {
        if (eng::Transform* p = customParent.get())
            c->transform().SetParent(p, true);
        else if (isStatic)
            DynamicObjects::Add(&c->transform());
        else
            c->transform().SetParent(nullptr, true);
    }
    // Makes one copy, switched off, named "<template> [n]", with a member that knows this pool.
    T* MakeCopy() {
        if (templateObject.empty() || !eng::resources::hasTemplate(templateObject)) {
            eng::log::error("TEMPLATE IS NULL!!!!!");
            return nullptr;
        }
        eng::GameObject* go = eng::resources::instantiate(templateObject);
        if (!go) {
            eng::log::error("TEMPLATE IS NULL!!!!!");
            return nullptr;
        }
        if constexpr (std::is_same_v<T, TemplatePoolMember>)
            if (!go->GetComponent<TemplatePoolMember>()) go->AddComponent<TemplatePoolMember>();
        T* c = go->GetComponent<T>();
        if (!c) {
            eng::log::error(fmt::format("TemplatePool[{0}]: the template carries no {1}", name(),
                                        eng::typeName(typeid(T))));
            eng::Destroy(go);
            return nullptr;
        }
        SetOn(c, false);
        go->name = fmt::format("{0} [{1}]", name(), createdCount);
        auto* member = go->GetComponent<TemplatePoolMember>();
        if (!member) member = go->AddComponent<TemplatePoolMember>();
        member->SetPool(this->shared_from_this());
        if (isStatic) eng::DontDestroyOnLoad(go);
        Rehang(c);
        ++createdCount;
        return c;
    }

    std::deque<eng::Ref<T>> pool;
    std::list<eng::Ref<T>> inUse;
    int createdCount = 0;
    eng::Ref<eng::Transform> customParent;
    bool _behaviourBased = false;
};
