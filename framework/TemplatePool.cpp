/*
 * Gives pooled copies their way back to their pool and keeps a registry of pools by identifier. A
 * destroy request goes through the static Destroy, which hands objects with a TemplatePoolMember
 * to that member and all others to the engine. The member returns its object through the pool it
 * was given in SetPool, at once or after a delay run as a routine. Copies of static pools also
 * listen for the pre-game quit event and send themselves back when it is raised.
 */
#include "framework/TemplatePool.hpp"

#include "eng/routine.hpp"
#include "framework/QXGameManagerHub.hpp"

namespace pool_detail {

// Takes the text after the last slash: "Sounds/KickDrum0009" gives "KickDrum0009", and a path
// without a slash comes back whole.
std::string templateName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void logCapacityExceeded(const std::string& name) { eng::log::warning("Pool capacity exceeded: " + name); }

} // namespace pool_detail

// ----- TemplatePoolMember --------------------------------------------------------------------

void TemplatePoolMember::SetPool(const std::shared_ptr<ITemplatePool>& pool) {
    poolReference_ = pool;
    const bool nowStatic = pool && pool->IsStatic();
    // Subscribes at most once, however often the pool is set again. The handler goes through a
    // Ref, so it does nothing once the member is gone.
    if (nowStatic && !quitListener_) {
        eng::Ref<TemplatePoolMember> self(this);
        quitListener_ = eng::subscribe(TemplatePool<>::PreGameQuitEvent(), [self] {
            if (TemplatePoolMember* m = self.get()) m->HandleOnPreGameQuit();
        });
    }
    isStatic_ = nowStatic;
}

void TemplatePoolMember::Destroy(float delay) {
    if (delay > 0.0f) {
        // A switched-off copy runs no routines of its own: the engine waits for it, in game time too.
        if (gameObject().activeInHierarchy())
            delayedReturn_ = eng::startRoutine(*this, DestroyAfter(delay), "DestroyAfter");
        else
            delayedReturn_ =
                eng::startRoutine(ReturnAfter(eng::Ref<TemplatePoolMember>(this), delay), "ReturnAfter");
        return;
    }
    // A zero or negative delay lands here and hands the object to its pool instead of destroying
    // it. Without a pool the object is left as it is and only an error is logged.
    if (auto pool = poolReference()) {
        pool->RemoveObject(&gameObject());
        return;
    }
    eng::log::error("TemplatePoolMember: '" + gameObject().name + "' has no poolReference -- cannot delete.");
}

eng::Routine TemplatePoolMember::DestroyAfter(float delay) {
    co_await eng::seconds(delay);
    // Calls back with no delay, which takes the immediate branch of Destroy.
    Destroy(0.0f);
}

// Runs without an owning component, so the member may be destroyed during the wait; the Ref is
// checked again before use.
eng::Routine TemplatePoolMember::ReturnAfter(eng::Ref<TemplatePoolMember> member, float delay) {
    co_await eng::seconds(delay);
    if (TemplatePoolMember* m = member.get()) m->Destroy(0.0f);
}

void TemplatePoolMember::CancelDelayedDestroy() {
    if (!delayedReturn_) return;
    eng::stopRoutine(delayedReturn_);
    // Clearing the handle makes a second cancel return early.
    delayedReturn_ = {};
}

// Takes the same route as any other destroy request, so the copy ends up in its pool's
// RemoveObject.
void TemplatePoolMember::HandleOnPreGameQuit() { TemplatePool<>::Destroy(&gameObject(), 0.0f); }

void TemplatePoolMember::OnDestroy() {
    quitListener_.reset();
    // Copies of a static pool are meant to go back to it, so the real destruction of one is
    // reported.
    if (isStatic_) eng::log::error("Destroyed template object - " + gameObject().name);
}

const eng::MessageTable& TemplatePoolMember::messageTable() const {
    // Built once on the first call and chained to the base class's table, so messages handled
    // there still resolve.
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(), {
                                            {"HandleOnPreGameQuit", &TemplatePoolMember::HandleOnPreGameQuit},
                                        });
    return table;
}

// ----- the static companion ------------------------------------------------------------------

std::map<std::string, TemplatePool<void>::Registered>& TemplatePool<void>::poolRegistry() {
    static std::map<std::string, Registered> registry;
    return registry;
}

// An entry refers to either a shared pool or a pool component. Neither is kept alive by the
// registry, so the result is null once the pool is gone, and the returned pointer carries no
// ownership.
ITemplatePool* TemplatePool<void>::Registered::get() const {
    if (auto p = shared.lock()) return p.get();
    if (eng::Component* c = component.get()) return dynamic_cast<ITemplatePool*>(c);
    return nullptr;
}

eng::Event<>& TemplatePool<void>::PreGameQuitEvent() { return QXGameManagerHub::OnPreGameQuit; }

void TemplatePool<void>::Destroy(eng::GameObject* go, float delay) {
    if (!go) return;
    if (auto* m = go->GetComponent<TemplatePoolMember>())
        m->Destroy(delay);
    else
        eng::Destroy(go, delay);
}

void TemplatePool<void>::Destroy(eng::Component* c, float delay) {
    if (c) Destroy(&c->gameObject(), delay);
}

bool TemplatePool<void>::Register(Registered r, const std::string& identifier) {
    auto& reg = poolRegistry();
    auto it = reg.find(identifier);
    // Only a live pool blocks its identifier. An entry whose pool has gone is overwritten below,
    // so a name can be used again without UnregisterPool.
    if (it != reg.end() && it->second.get()) {
        eng::log::error("TemplatePool: a pool is already registered under '" + identifier + "'");
        return false;
    }
    reg[identifier] = std::move(r);
    return true;
}

bool TemplatePool<void>::RegisterPool(const std::shared_ptr<ITemplatePool>& pool,
                                      const std::string& identifier) {
    Registered r;
    r.shared = pool;
    return Register(std::move(r), identifier);
}

bool TemplatePool<void>::RegisterPool(eng::Component* poolComponent, const std::string& identifier) {
    // A null component fails this cast too, so it is refused with the same error.
    if (!dynamic_cast<ITemplatePool*>(poolComponent)) {
        eng::log::error("TemplatePool: '" + identifier + "' is not a pool");
        return false;
    }
    Registered r;
    r.component = eng::Ref<eng::Component>(poolComponent);
    return Register(std::move(r), identifier);
}

ITemplatePool* TemplatePool<void>::GetPool(const std::string& identifier) {
    auto& reg = poolRegistry();
    auto it = reg.find(identifier);
    // An unknown identifier and one whose pool has gone both give nullptr; the dead entry stays in
    // the map.
    return it == reg.end() ? nullptr : it->second.get();
}

// Erasing an unknown identifier does nothing, so this may be called twice.
void TemplatePool<void>::UnregisterPool(const std::string& identifier) { poolRegistry().erase(identifier); }

void TemplatePool<void>::ResetStatics() { poolRegistry().clear(); }
