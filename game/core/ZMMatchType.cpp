/*
 * Finds a tag by match type and switches shape objects on or off by type, skipping null entries;
 * shapes that share the chosen type all become active.
 */
#include "game/core/ZMMatchType.hpp"

ZMMatchType* ZMMatchType::GetFromListWithType(const std::vector<ZMMatchType*>& inputList, QXMatchType type) {
    for (ZMMatchType* m : inputList)
        if (m && m->type == type) return m;
    return nullptr;
}

void ZMShapeController::SetShape(QXMatchType type) {
    for (const auto& ref : shapes)
        if (ZMShapeTag* tag = ref.get()) tag->gameObject().SetActive(tag->type == type);
}
