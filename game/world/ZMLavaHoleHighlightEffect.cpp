/*
 * Animates the highlight by its vertical scale alone, with the colour derived from that scale.
 * Show and Hide share one timer through Animate, whose ticks go to SetHeight, and SetHeight also
 * recolours the shared material. Spawning puts height and colour back, since a pooled object keeps
 * the state of its last use.
 */
#include "game/world/ZMLavaHoleHighlightEffect.hpp"

#include "framework/BRVColor.hpp"
#include "framework/BRVEase.hpp"
#include "framework/TemplatePool.hpp"
#include "game/core/ZMColor.hpp"

void ZMLavaHoleHighlightEffect::Awake() {
    if (eng::render::Renderer* r = effectRenderer.get()) sharedMaterial = r->sharedMaterial();
    // Kept because ApplyColor replaces the whole colour and would otherwise lose the material's
    // transparency.
    if (sharedMaterial) materialAlpha_ = sharedMaterial->color().a;
    color = ZMColor::Orange();
    ApplyColor();
    SetHeight(0.0f);
}

void ZMLavaHoleHighlightEffect::OnSpawn() {
    SetHeight(0.0f);
    color = ZMColor::Orange();
    ApplyColor();
}

void ZMLavaHoleHighlightEffect::ApplyColor() {
    if (sharedMaterial) sharedMaterial->setMainColor({color.r, color.g, color.b, materialAlpha_});
}

const eng::MessageTable& ZMLavaHoleHighlightEffect::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMLavaHoleHighlightEffect::OnSpawn},
                                         });
    return table;
}

void ZMLavaHoleHighlightEffect::SetHeight(float y) {
    glm::vec3 s = transform().localScale;
    s.y = y;
    transform().localScale = s;
    // Only the part above 1 whitens: height 1.2 gives a blend of 0.2 towards white.
    color = y < 1.0f ? ZMColor::Orange() : BRVColor::Lerp(ZMColor::Orange(), glm::vec4(1.0f), y - 1.0f);
    ApplyColor();
}

void ZMLavaHoleHighlightEffect::Animate(float from, float to, float duration, bool hide) {
    BRVTimer::Reuse(
        scaleTimer, duration,
        [this, to, hide](BRVTimer&) {
            SetHeight(to);
            color = ZMColor::Orange();
            ApplyColor();
            if (hide) TemplatePool<>::Destroy(&gameObject(), 0.0f);
        },
        [this, from, to, hide](BRVTimer& t) {
            // Showing overshoots, which is what takes the height past 1 and brings out the white;
            // hiding stays between the ends, with height 0.75 at half time.
            const float e =
                hide ? BRVEase::QuadIn(t.Progress()) : BRVEase::Ease(BRVEasing::BackOut, t.Progress(), 5.0f);
            SetHeight(from + (to - from) * e);
        },
        true, false, this);
}

// Both start from a fixed height, so hiding during a show jumps to full height first.
void ZMLavaHoleHighlightEffect::Show(float duration) { Animate(0.0f, 1.0f, duration, false); }
void ZMLavaHoleHighlightEffect::Hide(float duration) { Animate(1.0f, 0.0f, duration, true); }

void ZMLavaHoleHighlightEffect::OnDestroy() {
    if (scaleTimer) scaleTimer->Invalidate();
}
