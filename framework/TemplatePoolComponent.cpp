/*
 * Puts template pools on scene objects. One component builds its pool on first use and, when given
 * an identifier, enters itself in the shared registry during Awake. The other holds no pool: each
 * call looks the identifier up again and forwards to what it finds, so it follows a pool that is
 * registered later or goes away. When the lookup fails, Repool and Clear pass silently, while
 * handing out or taking back an object logs an error.
 */
#include "framework/TemplatePoolComponent.hpp"

#include "framework/BRVDebug.hpp"

void TemplatePoolComponent::Awake() {
    if (keepAliveAcrossScenes) {
        transform().SetParent(nullptr);
        eng::DontDestroyOnLoad(&gameObject());
    }
    if (!identifier.empty()) {
        // A taken identifier ends the wake here: setupOnLoad is skipped, and registered_ stays
        // false so that OnDestroy leaves the other pool's entry alone.
        if (!TemplatePool<>::RegisterPool(this, identifier)) return;
        registered_ = true;
    }
    if (setupOnLoad) Pool();
}

void TemplatePoolComponent::OnDestroy() {
    if (registered_) TemplatePool<>::UnregisterPool(identifier);
    registered_ = false;
}

TemplatePool<TemplatePoolMember>& TemplatePoolComponent::Pool() {
    if (!pool)
        pool = TemplatePool<TemplatePoolMember>::Create(sceneObjectTemplate, capacity, lazyInit, lazyPreload,
                                                        customParent, false, false);
    return *pool;
}

void TemplatePoolComponent::Repool() {
    if (pool) pool->Repool();
}

void TemplatePoolComponent::Clear() {
    if (!pool) return;
    pool->Clear();
    // The copies' members know their pool only weakly: the old pool stays while a copy of it exists.
    std::erase_if(oldPools_, [](const auto& p) { return !p->HasLiveCopies(); });
    // Added after the sweep, so the pool just cleared stays at least until the next Clear, even
    // when none of its copies is left.
    oldPools_.push_back(std::move(pool));
    pool.reset();
}

void TemplatePoolRegistryAccessor::Awake() {
    if (identifier.empty()) {
        eng::log::error("Template pool registry accessor: '" + gameObject().name + "' has no identifier");
        BRVDebug::BreakIf(true);
    }
}

ITemplatePool* TemplatePoolRegistryAccessor::Pool() {
    if (identifier.empty()) return nullptr;
    return TemplatePool<>::GetPool(identifier);
}

ITemplatePool* TemplatePoolRegistryAccessor::PoolOrLog() {
    ITemplatePool* p = Pool();
    if (!p) eng::log::error("TemplatePool Doesn't exist with idenfitier: " + identifier);
    return p;
}

void TemplatePoolRegistryAccessor::Repool() {
    if (ITemplatePool* p = Pool()) p->Repool();
}

void TemplatePoolRegistryAccessor::Clear() {
    if (ITemplatePool* p = Pool()) p->Clear();
}

void TemplatePoolRegistryAccessor::RemoveObject(eng::GameObject* go) {
    if (ITemplatePool* p = PoolOrLog()) p->RemoveObject(go);
}

eng::GameObject* TemplatePoolRegistryAccessor::GetObject() {
    ITemplatePool* p = PoolOrLog();
    return p ? p->GetObject() : nullptr;
}

eng::GameObject* TemplatePoolRegistryAccessor::GetObject(const glm::vec3& pos) {
    ITemplatePool* p = PoolOrLog();
    return p ? p->GetObject(pos) : nullptr;
}

eng::GameObject* TemplatePoolRegistryAccessor::GetObject(const glm::vec3& pos, const glm::quat& r) {
    ITemplatePool* p = PoolOrLog();
    return p ? p->GetObject(pos, r) : nullptr;
}
