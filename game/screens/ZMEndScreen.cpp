/*
 * Shows this screen when a completed game is reported and dresses it after a shape type.
 * SetShapeType finds the type's row, colours the star and score label, then passes the row to
 * PlaceShape and PlacePlatformPiece. Both helpers create the new object where the current one
 * stands, destroy the current one and store the new one in the same field, so the next call
 * replaces it in turn.
 */
#include "game/screens/ZMEndScreen.hpp"

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "game/core/QXGameManager.hpp"

void ZMEndScreen::OnLoad() {
    // The listener holds a Ref and tests it at each event, so an event that comes after the screen
    // is gone does nothing.
    eng::Ref<ZMEndScreen> self(this);
    gameCompleteListener_ = eng::subscribe(QXGameManager::OnGameComplete, [self] {
        if (ZMEndScreen* s = self.get()) s->Show(true);
    });
    Hide(true);
}

void ZMEndScreen::OnDestroy() { gameCompleteListener_.reset(); }

void ZMEndScreen::OnShow() { UIBasicData::UpdateAllValues(); }

void ZMEndScreen::SetShapeType(QXMatchType type) {
    const ZMShapeInfo* row = shapeInfo.GetWithType(type);
    if (!row) {
        eng::log::warning("ZMEndScreen.SetShapeType: no shape info for type " +
                          std::to_string(static_cast<int>(type)) + "; the screen stays as it is");
        return;
    }
    const eng::Color c(row->color.r, row->color.g, row->color.b, row->color.a);
    // An unset star or label is skipped without stopping the rest: the shape and the piece are
    // still placed.
    if (eng::ui::Image* star = backgroundStar.get()) star->color = c;
    if (eng::ui::Text* label = scoreLabel.get()) label->color = c;
    PlaceShape(*row);
    PlacePlatformPiece(*row);
}

void ZMEndScreen::PlaceShape(const ZMShapeInfo& row) {
    eng::GameObject* old = shape.get();
    if (!old) {
        eng::log::warning("ZMEndScreen.SetShapeType: no shape placeholder; no shape is placed");
        return;
    }
    eng::GameObject* made = eng::resources::instantiate(row.shapeTemplate, old->transform().parent());
    // Leaving here, before the old shape is destroyed, keeps it on screen when the template can't
    // be made.
    if (!made) return; // the unknown template is logged by the loader
    made->transform().setPosition(old->transform().position());
    eng::Destroy(old);
    shape = made->ref();
    if (auto* r = made->GetComponentInChildren<eng::render::Renderer>(true))
        if (auto m = r->material()) m->setMainTextureOffset(kShapeTextureOffset);
}

void ZMEndScreen::PlacePlatformPiece(const ZMShapeInfo& row) {
    eng::GameObject* old = platformPiece.get();
    if (!old) {
        eng::log::warning("ZMEndScreen.SetShapeType: no platform-piece placeholder; no piece is placed");
        return;
    }
    eng::GameObject* made = eng::resources::instantiate(row.platformPieceTemplate);
    if (!made) return;
    // Position and scale are read from the old piece before it is destroyed. Unlike the shape,
    // which is created under its predecessor's parent, the piece is created without one and joins
    // the screen afterwards.
    made->transform().setPosition(old->transform().position());
    made->transform().localScale = old->transform().localScale;
    eng::Destroy(old);
    made->transform().SetParent(&transform(), true);
    platformPiece = made->ref();
}

void ZMEndScreen::UnsetReferences(std::vector<std::string>& out) const {
    // The shape and piece placeholders are not required here; a missing one is logged when
    // SetShapeType needs it.
    Require(out, backgroundStar.get(), "ZMEndScreen::backgroundStar");
    Require(out, scoreLabel.get(), "ZMEndScreen::scoreLabel");
}
