/*
 * Colours a mesh triangle by triangle from a palette sampled with moving noise. Start caches the
 * vertices, sizes the buffer, fills in a missing palette, colours the mesh once and launches the
 * loop routine. From then on Update only advances the fade timer, while the routine calls
 * UpdateMeshColors, which reads that timer, fills the derived class's buffer and hands it over.
 * The flags looping_ and resumeLoop_ let the loop survive deactivation of the object.
 */
#include "render/AnimatedColorMesh.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVMath.hpp"
#include "render/PerlinNoise.hpp"

namespace {

eng::Color lerpColor(const eng::Color& a, const eng::Color& b, float f) { return BRVColor::Lerp(a, b, f); }
eng::Color32 lerpColor(const eng::Color32& a, const eng::Color32& b, float f) {
    return BRVColor::Lerp32(a, b, f);
}

// Alpha as 0..1 and back (bytes: / 255, and the result x 255 truncated).
float alphaOf(const eng::Color& c) { return c.a; }
float alphaOf(const eng::Color32& c) { return c.a / 255.0f; }
void setAlpha(eng::Color& c, float a) { c.a = a; }
// The clamp keeps the product within a byte before the cast; an alpha of 0.5 gives 127.5 and is
// stored as 127.
void setAlpha(eng::Color32& c, float a) {
    c.a = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
}

// The pointer is never read: its type alone selects the overload, since functions can't be
// overloaded on their return type.
std::vector<eng::Color> lavaPallet(eng::Color*) {
    return {BRVColor::RGB(255, 255, 10), BRVColor::RGB(231, 190, 19), BRVColor::RGB(193, 138, 16),
            BRVColor::RGB(221, 70, 15), BRVColor::RGB(191, 44, 0)};
}
std::vector<eng::Color32> lavaPallet(eng::Color32*) {
    return {
        {255, 255, 10, 255}, {231, 190, 19, 255}, {193, 138, 16, 255}, {221, 70, 15, 255}, {191, 44, 0, 255}};
}

} // namespace

template <class C> std::vector<C> AnimatedColorMesh<C>::DefaultPallet() {
    return lavaPallet(static_cast<C*>(nullptr));
}

template <class C> void AnimatedColorMesh<C>::SetFade(const C& color, float duration) {
    fadeColor = color;
    // Restarting the timer makes a new fade replace a running one. Both forms share the timer and
    // duration, so only one fade can run at a time.
    fadeTimer = 0.0f;
    fadeDuration = duration;
    fadeAlphaOnly = false;
}

template <class C> void AnimatedColorMesh<C>::SetFade(float alpha, float duration) {
    fadeDuration = duration;
    fadeAlpha = alpha;
    fadeTimer = 0.0f;
    fadeAlphaOnly = true;
}

template <class C> float AnimatedColorMesh<C>::FadeProgress() const {
    if (fadeDuration == 0.0f) return 1.0f; // a fade of no length is over at once
    return std::clamp(fadeTimer / fadeDuration, 0.0f, 1.0f);
}

template <class C> void AnimatedColorMesh<C>::Start() {
    eng::render::MeshFilter* mf = GetComponent<eng::render::MeshFilter>();
    meshFilter = eng::Ref<eng::render::MeshFilter>(mf);
    if (!mf) {
        eng::log::warning("ColorMesh - no mesh filter on " + gameObject().name +
                          "; its colours stay as they are");
        return;
    }
    mesh = mf->mesh();
    verts = mesh->vertices();
    if (marksMeshDynamic()) mesh->MarkDynamic();
    colorMeshMask = eng::Ref<ColorMeshMask>(GetComponent<ColorMeshMask>());
    // Sized before the first UpdateMeshColors, which colours only as many vertices as the buffer
    // holds.
    buffer().assign(verts.size(), C{});
    if (colorPallet.empty()) colorPallet = DefaultPallet();
    UpdateMeshColors();
    startLoop();
}

template <class C> void AnimatedColorMesh<C>::startLoop() {
    looping_ = true;
    eng::startRoutine(*this, UpdateMeshColorsLoop(), "UpdateMeshColorsLoop");
}

template <class C> void AnimatedColorMesh<C>::OnDisable() {
    // If the component itself was disabled, enabled() is false here and no resume is noted; the
    // routine then ends itself when it next wakes.
    if (looping_ && enabled()) { // the object went inactive and took the routine with it
        looping_ = false;
        resumeLoop_ = true;
    }
}

template <class C> void AnimatedColorMesh<C>::OnEnable() {
    // Does nothing unless OnDisable noted a running loop, so enabling the object before Start
    // launches no routine.
    if (!resumeLoop_) return;
    resumeLoop_ = false;
    startLoop();
}

template <class C> void AnimatedColorMesh<C>::Update() {
    if (fadeDuration > 0.0f) fadeTimer += eng::time::deltaTime();
}

template <class C> eng::Routine AnimatedColorMesh<C>::UpdateMeshColorsLoop() {
    while (true) {
        if (!enabled()) {
            looping_ = false; // for good: enabling the component again does not restart it
            co_return;
        }
        UpdateMeshColors();
        co_await eng::seconds(updateInterval);
    }
}

template <class C> C AnimatedColorMesh<C>::faded(C c, float p) const {
    if (fadeAlphaOnly) {
        // At p = 0 the alpha is fadeAlpha and at p = 1 the colour's own. From fadeAlpha 0 towards
        // 1, p = 0.25 gives 0.25.
        setAlpha(c, BRVMath::Lerp(fadeAlpha, alphaOf(c), p));
        return c;
    }
    C rgb = lerpColor(fadeColor, c, p);
    // A colour fade moves only red, green and blue; the alpha of fadeColor has no effect.
    rgb.a = c.a;
    return rgb;
}

template <class C> void AnimatedColorMesh<C>::UpdateMeshColors() {
    // The mesh is still null when Start found no filter.
    if (!mesh) return;
    std::vector<C>& out = buffer();
    const int count = std::min(static_cast<int>(verts.size()), static_cast<int>(out.size()));
    const float t = eng::time::time();
    // Swings between 0 and 0.6 about every 15.7 seconds, and shifts only the second noise
    // coordinate.
    const float drift = 0.3f * std::sin(0.4f * t) + 0.3f;
    ColorMeshMask* mask = colorMeshMask.get();
    // Vertices i, i + 1 and i + 2 are taken as one triangle, so the mesh must not share vertices
    // between triangles. A remainder of one or two vertices is left alone.
    for (int i = 0; i + 2 < count; i += 3) {
        const float vx = verts[static_cast<std::size_t>(i)].x, vz = verts[static_cast<std::size_t>(i)].z;
        C color{};
        const bool masked = mask && mask->IsMasked(vx, vz);
        // The first vertex stands for the whole triangle. The index term moves each following
        // triangle by 0.15 in both coordinates, so triangles at the same position still differ in
        // colour.
        if (!masked) color = GetColor(i * 0.05f + (vx + 0.5f), i * 0.05f + (vz + 0.5f + drift));
        if (fadeDuration > 0.0f) {
            // The first triangle to find the time used up ends the fade, so the whole of this pass
            // is already drawn without it.
            if (fadeTimer >= fadeDuration) {
                fadeTimer = 0.0f;
                fadeDuration = -1.0f;
            } else if (!masked) { // a masked triangle stays fully transparent, fade or not
                color = faded(color, FadeProgress());
            }
        }
        out[static_cast<std::size_t>(i)] = out[static_cast<std::size_t>(i) + 1] =
            out[static_cast<std::size_t>(i) + 2] = color;
    }
    assignBuffer();
}

template <class C> C AnimatedColorMesh<C>::GetColor(float x, float y) {
    if (colorPallet.empty()) {
        if (!emptyLogged_)
            eng::log::warning("ColorMesh - empty palette on " + gameObject().name +
                              "; its triangles stay clear");
        // Logged once per component, as this is reached for each unmasked triangle on each pass.
        emptyLogged_ = true;
        return C{};
    }
    const float t = eng::time::time();
    const float noise = PerlinNoise::Sample(scale * x + t * timeScale, scale * y);
    const int last = static_cast<int>(colorPallet.size()) - 1;
    // Noise is stretched over the palette size and blended between neighbouring entries. With five
    // colours, noise 0.5 gives n = 2.5, halfway between entries 2 and 3. Noise 0.9 gives 4.5,
    // whose upper neighbour 5 is clamped to 4, so the last colour comes out plain.
    const float n = noise * static_cast<float>(colorPallet.size());
    const int low = std::clamp(static_cast<int>(std::floor(n)), 0, last);
    const int high = std::clamp(static_cast<int>(std::ceil(n)), 0, last);
    // Also catches a whole n, where the two ends coincide and there is no interval to measure
    // progress in.
    if (low == high) return colorPallet[static_cast<std::size_t>(low)];
    const float f = BRVMath::ProgressBetween(static_cast<float>(low), static_cast<float>(high), n);
    return lerpColor(colorPallet[static_cast<std::size_t>(low)], colorPallet[static_cast<std::size_t>(high)],
                     std::clamp(f, 0.0f, 1.0f));
}

// The template bodies live in this source file, so both colour types must be instantiated here for
// other sources to link.
template class AnimatedColorMesh<eng::Color>;
template class AnimatedColorMesh<eng::Color32>;
