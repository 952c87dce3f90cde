// A pool configured on a scene object, optionally registered under an identifier; and the scene
// component that forwards to a pool registered under its identifier. Depends on: TemplatePool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/TemplatePool.hpp"

class TemplatePoolComponent : public eng::Behaviour, public ITemplatePool {
  public:
    // Set on the scene component (before it wakes).
    std::string sceneObjectTemplate; // the template path; its copies carry a TemplatePoolMember
    int capacity = 10;
    int lazyPreload = 0;
    bool lazyInit = false;
    bool setupOnLoad = false;
    eng::Transform* customParent = nullptr;
    std::string identifier;
    bool keepAliveAcrossScenes = false;

    void Awake() override;
    void OnDestroy() override;

    // The pool, made on first use.
    TemplatePool<TemplatePoolMember>& Pool();
    bool HasPool() const { return static_cast<bool>(pool); }

    bool IsStatic() const override { return false; }
    void Repool() override;
    // Clears the pool and drops it (a new one is made on the next use). Copies handed out from the old
    // pool still go back to it, switched off, and are never handed out again.
    void Clear() override;
    void RemoveObject(eng::GameObject* go) override { Pool().RemoveObject(go); }
    eng::GameObject* GetObject() override { return Pool().GetObject(); }
    eng::GameObject* GetObject(const glm::vec3& p) override { return Pool().GetObject(p); }
    eng::GameObject* GetObject(const glm::vec3& p, const glm::quat& r) override {
        return Pool().GetObject(p, r);
    }

  private:
    TemplatePool<TemplatePoolMember>::Ptr pool;
    // Cleared pools kept for their copies' sake while any of those copies exists.
    std::vector<TemplatePool<TemplatePoolMember>::Ptr> oldPools_;
    bool registered_ = false;
};

class TemplatePoolRegistryAccessor : public eng::Behaviour, public ITemplatePool {
  public:
    std::string identifier;

    void Awake() override;
    // The registered pool (looked up again while missing), or nullptr.
    ITemplatePool* Pool();

    bool IsStatic() const override { return false; }
    void Repool() override;
    void Clear() override;
    void RemoveObject(eng::GameObject* go) override;
    eng::GameObject* GetObject() override;
    eng::GameObject* GetObject(const glm::vec3& p) override;
    eng::GameObject* GetObject(const glm::vec3& p, const glm::quat& r) override;

  private:
    ITemplatePool* PoolOrLog();
};
