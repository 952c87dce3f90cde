/*
 * Hands a scene effect's template path to the template manager, then deactivates the scene object.
 */
#include "render/ZMSmokeTrailTemplate.hpp"

#include "eng/log.hpp"
#include "framework/TemplateManager.hpp"

eng::ParticleSystem* ZMSmokeTrailTemplate::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

void ZMSmokeTrailTemplate::Awake() {
    if (!TemplateManager::Exists()) return;
    setEnabled(false);
    // Removes the component only, and does so before the check, so it goes even when the template
    // is rejected.
    eng::Destroy(this);
    if (!particleSystem() || templatePath.empty()) {
        eng::log::error("ZMSmokeTrailTemplate: '" + gameObject().name +
                        "' has no particle system or template; the smoke-trail pool keeps its own");
    } else {
        TemplateManager::Instance()->smokeTrailEffect = templatePath;
    }
    // Reached after both branches: a rejected effect is hidden too.
    gameObject().SetActive(false);
}
