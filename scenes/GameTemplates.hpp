// The object templates of the game scene, registered by path: the ball's four shapes and the fireball
// (also their display copies), the falling copies of the four platform pieces, and the pooled effects.
#pragma once

#include <string>

#include "eng/render.hpp"
#include "game/core/QXMatchType.hpp"

namespace game_templates {

// Template paths.
inline const std::string kShapeTriangle = "Shapes/Triangle";
inline const std::string kShapeSquare = "Shapes/Square";
inline const std::string kShapeCircle = "Shapes/Circle";
inline const std::string kShapeHexagon = "Shapes/Hexagon";
inline const std::string kFireball = "Shapes/Fireball";
inline const std::string kPieceAnimatorYellow = "Templates/PieceAnimator_Yellow";
inline const std::string kPieceAnimatorRed = "Templates/PieceAnimator_Red";
inline const std::string kPieceAnimatorGreen = "Templates/PieceAnimator_Green";
inline const std::string kPieceAnimatorBlue = "Templates/PieceAnimator_Blue";
inline const std::string kFireSubmerge = "Templates/FireSubmergeEffect";
inline const std::string kPlatformRevival = "Templates/PlatformRevivalEffect";
inline const std::string kSmokeTrail = "Templates/SmokeTrailEffect";
// The orange column the fireball lesson raises over a lava hole.
inline const std::string kLavaHoleHighlight = "Templates/LavaHoleHighlightEffect";
inline const std::string kPerfectJump = "Templates/PerfectJumpEffect";
inline const std::string kCoin = "Templates/Coin";
// The masks a lost colour brings back, one per colour.
inline const std::string kMask1 = "Masks/Mask1";
inline const std::string kMask2 = "Masks/Mask2";
inline const std::string kMask3 = "Masks/Mask3";
inline const std::string kMask4 = "Masks/Mask4";
// The mask's effects: the revive effect that flies to the fallen piece, the burst where it arrives, and
// the burst when the used mask flies off.
inline const std::string kMaskRespawnEffect = "Masks/MaskRespawnEffect";
inline const std::string kMaskRespawnCompleteEffect = "Masks/MaskRespawnCompleteEffect";
inline const std::string kMaskExplodeEffect = "Masks/MaskExplodeEffect";
// The carrier that flies a mask about the play area until the ball touches it.
inline const std::string kMaskCarrier = "Masks/MaskCarrier";
// The named effect emitters (OmniEmitterManager), by template path and by identifier.
inline const std::string kPerfectBounceEmitter = "Templates/PerfectBounceEffect";
inline const std::string kFireballImpactEmitter = "Templates/FireballImpactEffect";
inline const std::string kPerfectBounceEffect = "PerfectBounceEffect";
inline const std::string kFireballImpactEffect = "FireballImpactEffect";
// The coins' effects: collected by the ball, burnt in the lava, and gone when their time is up; and the
// game-over fireworks after a new high score (coloured by the emitter points that fire them).
inline const std::string kCoinCollectEmitter = "Templates/CoinCollectEffect";
inline const std::string kCoinBurnEmitter = "Templates/CoinBurnEffect";
inline const std::string kCoinDespawnEmitter = "Templates/CoinDespawnEffect";
inline const std::string kFireworkEmitter = "Templates/FireworkEffect";
inline const std::string kCoinCollectEffect = "CoinCollectEffect";
inline const std::string kCoinBurnEffect = "CoinBurnEffect";
inline const std::string kCoinDespawnEffect = "CoinDespawnEffect";
inline const std::string kFireworkEffect = "FireworkEffect";
// The splash of a lava blob falling back into the lava.
inline const std::string kSplashEmitter = "Templates/SplashEffect";
inline const std::string kSplashEffect = "SplashEffect";
// The menu's effects: the burst a life brings back on the Play button's heart, the light explosion of the
// flying heart, and the islanders' speech bubble.
inline const std::string kHeartRestoreEmitter = "Templates/HeartRestoreEffect";
inline const std::string kHeartRestoreEffect = "HeartRestoreEffect";
inline const std::string kLightExplosion = "Templates/LightExplosionEffect";
inline const std::string kMenuMessage = "Templates/MenuMessage";

// The platform's geometry: piece radius and thickness, and the yaw of the front (towards the camera).
inline constexpr float kPlatformRadius = 3.0f;
inline constexpr float kPieceThickness = 0.6f;
inline constexpr float kFrontYaw = 135.0f;

// Registers every template once (later calls do nothing).
void RegisterGameTemplates();
// The template path of the shape of a colour.
const std::string& ShapeTemplateOf(QXMatchType type);
// The shared mesh of a quarter piece (in the piece's own frame, centred on its local +z).
std::shared_ptr<eng::render::Mesh> PieceMesh();
// The colour a piece or shape of this type wears (the display colour of its match type).
glm::vec4 ColorOf(QXMatchType type);

} // namespace game_templates
