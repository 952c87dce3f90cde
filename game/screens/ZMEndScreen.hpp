// The simple end screen, in the scene "EndScreenUI": hidden once loaded, shown at each game over, its
// stored-data labels refreshed as it shows, and coloured after a shape type with that shape and its
// platform piece in place of the screen's placeholders. Depends on: BRVScreen, ZMShapeInfoSet,
// UIBasicData, QXGameManager, eng resources and render.
#pragma once

#include <string>
#include <vector>

#include "eng/events.hpp"
#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/ZMTypeSet.hpp"

class ZMEndScreen : public BRVScreen, public ReferenceCensus {
  public:
    static constexpr const char* kSceneName = "EndScreenUI";
    // The texture offset of the shape's material on this screen.
    static constexpr glm::vec2 kShapeTextureOffset{0.5f, -1.0f};

    eng::Ref<eng::ui::Image> backgroundStar;
    eng::Ref<eng::ui::Text> scoreLabel;
    eng::ObjectRef shape, platformPiece; // placeholders, then the shape and piece that took their place
    ZMShapeInfoSet shapeInfo;

    // Colours the star and the score after the type's row and puts the row's shape and platform piece
    // where the placeholders (or the previous call's shape and piece) are, which go. A type without a
    // row is logged and changes nothing.
    void SetShapeType(QXMatchType type);

    void OnLoad() override;
    void OnDestroy() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  protected:
    void OnShow() override;

  private:
    void PlaceShape(const ZMShapeInfo& row);
    void PlacePlatformPiece(const ZMShapeInfo& row);
    eng::Subscription gameCompleteListener_;
};
