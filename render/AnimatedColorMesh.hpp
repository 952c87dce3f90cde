// The algorithm shared by the animated colour meshes: every triangle of the object's mesh takes one
// colour from a palette by 2D Perlin noise that drifts with game time, rewritten every updateInterval
// seconds (0.07: about fourteen times a second) so a flat surface seems to boil. A mask on the same
// object blanks chosen triangles; a fade blends the colours in from a fade colour or the alpha in from a
// fade alpha. C is the colour type (float or byte colour); the twins say where the colours go.
// Depends on: eng core, eng render, eng routine, ColorMeshMask.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "render/ColorMeshMask.hpp"

template <class C> class AnimatedColorMesh : public eng::Behaviour {
  public:
    eng::Ref<eng::render::MeshFilter> meshFilter;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<C> colorPallet; // empty: the lava palette at start
    float scale = 1.0f;         // noise coordinate scale
    float timeScale = 1.0f;     // noise drift speed
    std::vector<glm::vec3> verts;
    bool fadeAlphaOnly = false;
    C fadeColor{};
    float fadeTimer = -1.0f, fadeDuration = -1.0f; // a fade runs while fadeDuration > 0
    float fadeAlpha = -1.0f;                       // start alpha (0..1) of an alpha fade
    eng::Ref<ColorMeshMask> colorMeshMask;
    float updateInterval = 0.07f;

    // A colour fade from `color` over `duration` seconds / an alpha fade from `alpha`.
    void SetFade(const C& color, float duration);
    void SetFade(float alpha, float duration);
    float FadeProgress() const; // fadeTimer / fadeDuration in 0..1
    bool HasMask() const { return colorMeshMask.get() != nullptr; }

    void UpdateMeshColors();
    C GetColor(float x, float y);
    eng::Routine UpdateMeshColorsLoop();
    // Whether the loop routine is still rewriting the colours (false once it met the component disabled).
    bool looping() const { return looping_; }

    // The lava palette: yellow to dark red.
    static std::vector<C> DefaultPallet();

    void Start() override;
    void Update() override;
    // Deactivating the object stops the loop without the component being disabled: it resumes when the
    // object is active again (a disabled component's loop still ends for good).
    void OnDisable() override;
    void OnEnable() override;

  protected:
    // The output buffer, one element per vertex, and its assignment to the mesh.
    virtual std::vector<C>& buffer() = 0;
    virtual void assignBuffer() = 0;
    virtual bool marksMeshDynamic() const = 0;

  private:
    C faded(C c, float p) const;
    void startLoop();
    bool looping_ = false;
    bool resumeLoop_ = false;
    bool emptyLogged_ = false;
};

extern template class AnimatedColorMesh<eng::Color>;
extern template class AnimatedColorMesh<eng::Color32>;
