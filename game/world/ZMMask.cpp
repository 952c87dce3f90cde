#include "game/world/ZMMask.hpp"

bool ZMMask::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnSpawn") {
        parentShape.reset();
        transform().localScale = glm::vec3(1.5f);
        return true;
    }
    if (op == "OnDespawn") {
        parentShape.reset();
        return true;
    }
    return eng::Behaviour::onMessage(op, arg);
}

void ZMMask::ResetMaskTransform(eng::Transform* parent) {
    transform().SetParent(parent, false);
    transform().localPosition = glm::vec3(0.0f);
    transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
}
