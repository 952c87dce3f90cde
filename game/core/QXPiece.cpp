/*
 * Orders pieces by match type, builds their display copies from a named template and supplies the
 * name that the error for a missing template prints.
 */
#include "game/core/QXPiece.hpp"

#include "eng/log.hpp"
#include "eng/resources.hpp"

const QXPieceComparer& QXPiece::Comparer() {
    static const QXPieceComparer c;
    return c;
}

eng::GameObject* QXPiece::CreateFacade() {
    if (facadeTemplate.empty() || !eng::resources::hasTemplate(facadeTemplate)) {
        eng::log::error("No facade template for " + ToString());
        return nullptr;
    }
    return eng::resources::instantiate(facadeTemplate, transform().position(), transform().rotation());
}

std::string QXPiece::ToString() const { return gameObject().name + " (" + typeName() + ")"; }

int QXPieceComparer::Compare(const QXPiece* a, const QXPiece* b) const {
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    // Only the sign counts: Yellow (0) against Blue (3) gives -3.
    return static_cast<int>(a->type) - static_cast<int>(b->type);
}
