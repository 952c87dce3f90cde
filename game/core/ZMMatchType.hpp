// Scene tags that give objects a match type, and the display that shows the child of one type.
// Depends on: eng core, QXMatchType.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "game/core/QXMatchType.hpp"

class ZMMatchType : public eng::Behaviour {
  public:
    QXMatchType type = QXMatchType::Red;

    // The first tag of the list with that type, or nullptr.
    static ZMMatchType* GetFromListWithType(const std::vector<ZMMatchType*>& inputList, QXMatchType type);
};

class ZMShapeTag : public eng::Behaviour {
  public:
    QXMatchType type = QXMatchType::Yellow;
};

class ZMShapeController : public eng::Behaviour {
  public:
    std::vector<eng::Ref<ZMShapeTag>> shapes;

    // Activates the tagged children of that type and deactivates the others.
    void SetShape(QXMatchType type);
};
