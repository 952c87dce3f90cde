// The value grid drawn as pooled tile sprites instead of a mesh: the same cells, decay, bands and cell
// shapes, each drawn shape taking one tile (a square or a corner triangle in its band's colour).
// Renderers register under an identifier so that affectors elsewhere in a scene can find them; a
// destroyed renderer's entry gives way to the next renderer of that identifier. Tiles are taken from the
// pool once and then reused by list position every frame, hidden when no longer needed.
// Depends on: TriGridCells, TriGrid (the fire ramp), WeightedColorSet, TemplatePool, eng render/time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/TemplatePool.hpp"
#include "render/TriGridCanvas.hpp"
#include "render/WeightedColorSet.hpp"

// One tile: its sprite renderer's enabled flag is the tile's Enabled (a hidden tile stays active).
class TriGridSprite : public eng::Behaviour {
  public:
    bool Enabled();
    void Enabled(bool on);
    void Setup(const std::shared_ptr<eng::render::Sprite>& sprite, const eng::Color& color, float rotation);
    float SpriteRotation();
    void SpriteRotation(float degrees);
    void SetPosition(float x, float y);
    eng::render::SpriteRenderer* spriteRenderer();

    void OnEnable() override { Enabled(true); }
    void OnDisable() override { Enabled(false); }

  private:
    eng::Ref<eng::render::SpriteRenderer> _spriteRenderer;
    glm::vec3 _position{0.0f};
};

class TriGridSpriteRenderer : public eng::Behaviour, public TriGridCells {
  public:
    TriGridSpriteRenderer();
    std::string identifier;
    std::shared_ptr<eng::render::Sprite> squareSprite, triangleTRSprite, triangleTLSprite, triangleBLSprite,
        triangleBRSprite;
    std::string tilePrefab; // the tile template's path
    TemplatePool<TriGridSprite>::Ptr tilePool;
    int poolCount = -1;
    WeightedColor32Set colorSet;
    std::vector<eng::Ref<TriGridSprite>> activeTriGridSprites;
    int activeSpriteIndex = 0, previousActiveSpriteIndex = 0;
    int affectorIndex = 0, cleanupSpriteIndex = 0;
    eng::Ref<TriGridAffector> affector;

    // Registers a renderer under its identifier (not an empty one, nor one taken by a live renderer).
    static void AddTriGrid(TriGridSpriteRenderer* renderer);
    // The renderer registered under identifier, or nullptr.
    static TriGridSpriteRenderer* Find(const std::string& identifier);
    static void ResetStatics();

    void Start() override;
    void Update() override;
    TriGridSprite* GetTriGridSprite();
    void PushShape(int x, int y, TriGridShape shape, eng::Color32 color);

  protected:
    eng::GameObject& GridObject() const override {
        return const_cast<TriGridSpriteRenderer*>(this)->gameObject();
    }
    int BandWithProgress(float p) const override { return colorSet.GetIndexWithProgress(p); }
    void PushBandShape(int x, int y, TriGridShape shape, int band) override {
        PushShape(x, y, shape, colorSet.GetColorWithIndex(band));
    }

  private:
    static std::map<std::string, eng::Ref<TriGridSpriteRenderer>>& triGridSpriteRenderers();
    void CleanUp();
    void HidePooledTiles();
};
