// Records of scene values that map a match type to a shape object, template or colour.
// Depends on: eng core, QXMatchType.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "game/core/QXMatchType.hpp"

// One object per shape.
struct ZMTypeSet {
    eng::ObjectRef triangle;
    eng::ObjectRef square;
    eng::ObjectRef circle;
    eng::ObjectRef hexagon;

    // The object of the shape (Fire and values outside 0..3: nullptr).
    eng::GameObject* GetWithType(QXMatchType type) const {
        switch (static_cast<int>(type)) {
        case 0:
            return triangle.get();
        case 1:
            return square.get();
        case 2:
            return circle.get();
        case 3:
            return hexagon.get();
        default:
            return nullptr;
        }
    }
    template <class T> T* GetWithType(QXMatchType type) const {
        eng::GameObject* go = GetWithType(type);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// One row of a shape table.
struct ZMShapeInfo {
    QXMatchType type = QXMatchType::Yellow;
    std::string shapeTemplate;         // template path
    std::string platformPieceTemplate; // template path
    glm::vec4 color{1.0f};
};

struct ZMShapeInfoSet {
    std::vector<ZMShapeInfo> shapes;

    // The first row of that type, or nullptr.
    const ZMShapeInfo* GetWithType(QXMatchType type) const {
        for (const ZMShapeInfo& s : shapes)
            if (s.type == type) return &s;
        return nullptr;
    }
};
