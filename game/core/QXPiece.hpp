// The common base of the platform pieces and of the ball's shapes: a match type, an index, visibility
// and a stand-alone display copy (a facade). Also the comparer by match type and the trigger marker.
// Depends on: QXBehaviour, QXMatchType, eng core.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "framework/QXBehaviour.hpp"
#include "game/core/QXMatchType.hpp"

class QXPieceComparer;

class QXPiece : public QXBehaviour {
  public:
    QXMatchType type = QXMatchType::Yellow;
    int pieceIndex = 0;
    // The object template that builds this piece's look; facades are made from it.
    std::string facadeTemplate;

    // The one comparer instance.
    static const QXPieceComparer& Comparer();

    // Stores the index (position in the owner's list).
    virtual void SetPieceIndex(int newPieceIndex) { pieceIndex = newPieceIndex; }
    // Activates or deactivates the piece's object (pieces and shapes replace this).
    void SetVisible(bool visible) override { gameObject().SetActive(visible); }
    // A new display copy of the piece's look at its world position and rotation, or nullptr (logged)
    // when it has no facade template. The copy carries no gameplay component.
    virtual eng::GameObject* CreateFacade();
    // "name (Type)", as log lines show a piece.
    std::string ToString() const;
};

// Orders pieces by match type; a missing piece comes first.
class QXPieceComparer {
  public:
    int Compare(const QXPiece* a, const QXPiece* b) const;
};

// A marker with no fields and no behaviour.
class QXTriggerCollider : public eng::Component {
  public:
    QXTriggerCollider() { setWantsUpdate(false); }
};
