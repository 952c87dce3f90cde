// One quarter of the platform: its colour, raised or fallen, the landing flash and dip, the perfect
// highlight with its light-up note, the resting dip away from the front, and its fall and rise played
// through a pooled animator of its colour. Depends on: QXPiece, eng render and particles.
#pragma once

#include <memory>
#include <optional>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/QXPiece.hpp"

class QXPlatform;
class ZMPlatformPieceAnimator;
class ITemplatePool;
class LavaHoleSides;

class QXPlatformPiece : public QXPiece, public ReferenceCensus {
  public:
    void UnsetReferences(std::vector<std::string>& out) const override;
    // ----- scene values ---------------------------------------------------------------------------
    eng::Ref<eng::Component> lavaHole;            // a LavaHoleSides; may be absent
    eng::Ref<eng::ParticleSystem> lavaSpinEffect; // emits while the piece is raised and whole
    eng::Color flashColor{1.0f};
    float flashDuration = 0.3f;
    float punchPlatformYOffset = -0.5f;
    float punchPlatformDuration = 0.3f;

    // ----- state ----------------------------------------------------------------------------------
    eng::Color originalColor{1.0f};
    bool activePiece = false;
    bool raised = true;
    bool destroyed = false;
    eng::Ref<QXPlatform> platform;
    float flashTimer = 0.0f;
    float perfectAmount = 0.0f;
    float punchPlatformTimer = 0.0f;
    std::shared_ptr<eng::render::Material> material;
    eng::Ref<ZMPlatformPieceAnimator> pieceAnimator;
    bool soundPlayed = false;

    void Start() override;
    void Update() override;

    bool IsActivePiece() const { return activePiece; }
    bool IsRaised() const { return raised; }
    eng::Color PieceColor() const { return originalColor; }
    bool HasLavaHole() const { return static_cast<bool>(lavaHole); }
    eng::render::Renderer* renderer();
    eng::Collider* collider();
    float FlashProgress() const;
    float PunchPlatformAnimationProgress() const;
    float TargetPerfectAmount() const { return targetPerfectAmount_; }
    void TargetPerfectAmount(float v);

    void SetPlatform(QXPlatform* newPlatform);
    void SetActivePiece(bool isActive);
    // false falls, true rises; an equal value does nothing.
    void SetRaised(bool isRaised);
    void Fall();
    void Rise();
    void OnFallComplete();
    void OnRiseComplete();
    // A shape landed on it: flash and dip (only while raised and whole).
    void OnCollide();
    // A flash without the dip.
    void Flash();
    void Reset();
    void ResetPerfectHighlight();
    void SetPerfectAmount(float progress01);
    void SetPerfectHighlightAmount(float progress01);
    // Switches the renderer; the object stays active.
    void SetVisible(bool visible) override;
    void SetLavaHole(std::optional<bool> left, std::optional<bool> right);
    // The animator borrowed from the pool of the piece's colour, placed at the piece (nullptr when the
    // pool gives none).
    ZMPlatformPieceAnimator* GetPieceAnimator();
    ZMPlatformPieceAnimator* GetAnimatorTemplate();
    ITemplatePool* GetAnimatorTemplatePool();

  private:
    eng::Routine OnCollideAnimationLoop();
    void OnCollideAnimationProcess(float progress);
    void SetLocalY(float y);
    void SetSpinEffect(bool on);
    float Dip() const;
    void RunFallAnimation();
    LavaHoleSides* Hole() const;

    float targetPerfectAmount_ = 0.0f;
    eng::Ref<eng::render::Renderer> _renderer;
    eng::Ref<eng::Collider> _collider;
};
