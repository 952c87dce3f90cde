// Scene singletons: a component type T found in the loaded scenes on first use and cached.
// Depends on: eng core and log.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "eng/core.hpp"
#include "eng/log.hpp"

namespace singleton_detail {
// Logs the missing-instance warning for a type.
inline void warnMissing(const std::type_info& t) {
    eng::log::warning("An instance of " + eng::typeName(t) + " is needed in the scene, but there is none.");
}

// The forget call of every instance cache in use, so that one call can forget them all.
inline std::vector<void (*)()>& instanceCaches() {
    static std::vector<void (*)()> forgets;
    return forgets;
}

// A cached handle that adds its forget call to that list when it is first made.
template <class T> struct CachedRef : eng::Ref<T> {
    explicit CachedRef(void (*forget)()) { instanceCaches().push_back(forget); }
    using eng::Ref<T>::operator=;
};

// The cached instance of T and its lookup, shared by scene singletons and persistent instances.
template <class T> class InstanceCache {
  public:
    // The cached instance, looked up (and cached) when missing; none and a warning when there is none.
    static T* Instance() {
        if (!instance) instance = eng::Ref<T>(GetInstance());
        T* t = instance.get();
        if (!t) warnMissing(typeid(T));
        return t;
    }
    // Whether an instance is cached or can be found. Neither caches nor warns.
    static bool Exists() { return instance || GetInstance() != nullptr; }

    // Forgets the cached instance (the next use looks it up again).
    static void Forget() { instance.reset(); }

  protected:
    static inline CachedRef<T> instance{&Forget};

    // A search that found none is not repeated until a T may have appeared (added, enabled, activated).
    static inline eng::MissMemo<T> miss;

    // The cached instance, else the first active T in the loaded scenes; does not cache the instance.
    static T* GetInstance() {
        if (T* t = instance.get()) return t;
        if (miss.remembered()) return nullptr;
        T* t = eng::FindObjectOfType<T>();
        if (!t) miss.remember();
        return t;
    }
};
} // namespace singleton_detail

// Forgets the cached instance of every scene singleton and persistent instance.
inline void ForgetAllInstances() {
    for (auto forget : singleton_detail::instanceCaches())
        forget();
}

// Base of scene managers: `class QXGameManager : public Singleton<QXGameManager>`.
// Duplicates are not detected; Instance returns whichever was found first.
template <class T> class Singleton : public eng::Behaviour, public singleton_detail::InstanceCache<T> {};
