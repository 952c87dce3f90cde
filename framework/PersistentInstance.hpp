// Singletons that survive scene changes: the first instance caches itself, moves to the scene root and
// is kept across loads; a later duplicate destroys its own object. Depends on: eng core and log.
#pragma once

#include <typeinfo>

#include "eng/core.hpp"
#include "framework/Singleton.hpp"

// Base of persistent managers: `class BRVTimerManager : public PersistentInstance<BRVTimerManager>`.
// Subclasses put their set-up in Setup(), not in Awake().
template <class T>
class PersistentInstance : public eng::Behaviour, public singleton_detail::InstanceCache<T> {
    using Cache = singleton_detail::InstanceCache<T>;

  public:
    // The instance, created on a new scene object named after the type when there is none.
    static T* LazyInstance() {
        if (Cache::Exists()) return Cache::Instance();
        auto* go = eng::GameObject::Create(eng::typeName(typeid(T)));
        T* t = go->AddComponent<T>();
        Cache::instance = eng::Ref<T>(t);
        return t;
    }

    // The creation steps: a duplicate destroys its object; the kept one is made persistent and set up.
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* cached = Cache::instance.get();
        if (cached && cached != self) {
            eng::Destroy(&gameObject());
            return;
        }
        transform().SetParent(nullptr);
        eng::DontDestroyOnLoad(&gameObject());
        T* found = Cache::GetInstance();
        Cache::instance = eng::Ref<T>(found ? found : self);
        Setup();
    }

  protected:
    // Called once on the kept instance at the end of its creation steps.
    virtual void Setup() {}
};
