// The ball's shapes: one per colour (Yellow triangle, Red square, Green circle, Blue hexagon) with eyes,
// an optional hat and a shadow material; each knows whether it is alive, reports its death to its ball,
// gives the sounds of its landings, carries a collected mask and makes display copies of itself.
// Depends on: QXPiece, ZMPlatformJump, the sound events, eng render.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXPiece.hpp"
#include "game/core/ZMPlatformJump.hpp"

class QXBounceShape;
class ZMShapeEyes;

// A shape's mood; Dead shows the dead eyes.
enum class QXMonsterEmotion : int { Default = 0, Dead = 1 };

class QXShape : public QXPiece, public ReferenceCensus {
  public:
    void UnsetReferences(std::vector<std::string>& out) const override;
    // ----- scene values ---------------------------------------------------------------------------
    eng::ObjectRef shapeObject;         // carries the shape's renderer
    eng::Ref<eng::Component> hatObject; // a WornVisual; none on the fireball
    eng::Ref<ZMShapeEyes> shapeEyes;
    std::shared_ptr<eng::render::Material> shadowMaterial;
    std::vector<eng::Ref<eng::render::Renderer>> shapeRenderers; // switched together
    glm::vec3 maskAnchorPosition{0.0f};
    glm::vec3 maskAnchorRotation{0.0f};

    // ----- state ----------------------------------------------------------------------------------
    glm::vec3 deathSpawnPositon{0.0f};
    eng::Ref<QXBounceShape> bounceShape;
    bool alive = true;
    QXMonsterEmotion emotion = QXMonsterEmotion::Default;
    eng::Ref<eng::render::Renderer> renderer;
    std::shared_ptr<eng::render::Material> material;

    bool IsAlive() const { return alive; }
    virtual bool IsFireball() const { return false; }
    // Eyes to default, renderer and material cached, the Default emotion (forced).
    virtual void Setup();
    // The index and the death position that goes with it.
    void SetPieceIndex(int index) override;
    // Renderers, hat and eyes (God in god mode, Default shown, None hidden).
    void SetVisible(bool visible) override;
    // Acts on a change only; a death is reported to the owning ball.
    void SetAlive(bool isAlive);
    void SetEmotion(QXMonsterEmotion e, bool forceUpdate = false);
    // The stored emotion only.
    void SetZombie(bool isZombie) { emotion = isZombie ? QXMonsterEmotion::Dead : QXMonsterEmotion::Default; }
    void SetGodMode(bool isGodModeEnabled);
    void ResetToDeathPosition();
    // A display copy at the shape's place, set up, with this shape's texture offset.
    eng::GameObject* CreateFacade() override;
    // The same, also giving the copy's shape; nullptr for both on the fireball (logged).
    eng::GameObject* CreateFacade(QXShape*& shapeComponent);
    // Carries the mask (a ZMMask of the world) at the mask anchor, parented to the shape.
    void AttachMask(eng::Component* mask);
    virtual void OnImpact() {}
    virtual void OnBurn() {}
    void Flip(bool wasPerfect) { (void)wasPerfect; }
    void Spin() {}
    void Kill() {}
    void UpdateTextureCoordinates(QXMonsterEmotion e);
    void UpdateTextureCoordinates(int index);

    // ----- sounds ---------------------------------------------------------------------------------
    virtual ZMSoundEvent GetSound_Jump() { return ZMSoundEvent::Bounce; }
    virtual ZMSoundEvent GetSound_JumpPerfect() { return ZMSoundEvent::Bounce_Perfect; }
    virtual ZMSoundEvent GetSound_LosePlatform() { return ZMSoundEvent::Platform_Lose_Piece; }
    virtual ZMSoundEvent GetSound_Win() { return ZMSoundEvent::Death; }
    ZMSoundEvent GetSound_JumpNearMiss() { return ZMSoundEvent::Monster_Jump_Near_Miss; }
    virtual ZMSoundEvent GetSound_Jump(ZMPlatformJump accuracy);

  protected:
    void SetRenderersEnabled(bool on);
};

class QXShapeYellow : public QXShape {};
class QXShapeRed : public QXShape {};
class QXShapeGreen : public QXShape {};
class QXShapeBlue : public QXShape {};

// A marker with no fields and no behaviour of its own.
class QXSmokeTrail : public eng::Component {
  public:
    QXSmokeTrail() { setWantsUpdate(false); }
};
