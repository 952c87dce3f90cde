/*
 * Draws the heat cells with pooled tile sprites, one tile per visible shape. Start registers the
 * renderer, creates the pool, prepares the colours and sizes the cells; Update lets the affectors
 * paint, decays the heat, recomputes the bands, hides surplus tiles and draws again.
 * activeSpriteIndex ties these steps together: it counts the tiles taken during a draw, and
 * CleanUp compares it with the count before and returns it to 0, so CleanUp has to come before
 * ProcessShapes.
 */
#include "render/TriGridSpriteRenderer.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"

// Tile -----------------------------------------------------------------------------------------------

eng::render::SpriteRenderer* TriGridSprite::spriteRenderer() {
    // Looked up again whenever the reference is empty, so callers must allow for null on an object
    // without a sprite renderer.
    if (!_spriteRenderer)
        _spriteRenderer = eng::Ref<eng::render::SpriteRenderer>(GetComponent<eng::render::SpriteRenderer>());
    return _spriteRenderer.get();
}

bool TriGridSprite::Enabled() {
    eng::render::SpriteRenderer* r = spriteRenderer();
    return r && r->enabled();
}
void TriGridSprite::Enabled(bool on) {
    if (eng::render::SpriteRenderer* r = spriteRenderer()) r->setEnabled(on);
}

void TriGridSprite::Setup(const std::shared_ptr<eng::render::Sprite>& sprite, const eng::Color& color,
                          float rotation) {
    if (eng::render::SpriteRenderer* r = spriteRenderer()) {
        if (r->sprite != sprite) r->sprite = sprite;
        if (r->color != color) r->color = color;
    }
    SpriteRotation(rotation);
}

float TriGridSprite::SpriteRotation() { return transform().localEulerAngles().z; }
void TriGridSprite::SpriteRotation(float degrees) {
    // The new rotation is about z alone and replaces any tilt about x or y.
    if (degrees != SpriteRotation())
        transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

void TriGridSprite::SetPosition(float x, float y) {
    _position.x = x;
    _position.y = y;
    // z is read back from the object, so moving a tile in the plane keeps its depth.
    _position.z = transform().localPosition.z;
    transform().localPosition = _position;
}

// Registry -------------------------------------------------------------------------------------------

std::map<std::string, eng::Ref<TriGridSpriteRenderer>>& TriGridSpriteRenderer::triGridSpriteRenderers() {
    static std::map<std::string, eng::Ref<TriGridSpriteRenderer>> m;
    return m;
}
void TriGridSpriteRenderer::ResetStatics() { triGridSpriteRenderers().clear(); }

void TriGridSpriteRenderer::AddTriGrid(TriGridSpriteRenderer* renderer) {
    if (!renderer || renderer->identifier.empty()) return;
    auto& reg = triGridSpriteRenderers();
    auto it = reg.find(renderer->identifier);
    if (it != reg.end() && it->second) return; // the first live renderer keeps the identifier
    reg[renderer->identifier] = eng::Ref<TriGridSpriteRenderer>(renderer);
}

TriGridSpriteRenderer* TriGridSpriteRenderer::Find(const std::string& id) {
    auto& reg = triGridSpriteRenderers();
    auto it = reg.find(id);
    return it == reg.end() ? nullptr : it->second.get();
}

// Renderer -------------------------------------------------------------------------------------------

TriGridSpriteRenderer::TriGridSpriteRenderer() {
    // -1 stands for not counted yet: a real count is not negative, and 0 means no heat left.
    lastCellValueCount = -1;
    previousLastCellValueCount = -1;
}

void TriGridSpriteRenderer::Start() {
    AddTriGrid(this); // the scene sets the identifier after creating the component
    halfWidth = width / 2;
    halfHeight = height / 2;
    // A width of 20 and a height of 10 give 10 * 5 = 50, and the fourth argument below is a fifth
    // of that, 10.
    poolCount = halfWidth * halfHeight;
    tilePool = TemplatePool<TriGridSprite>::Create(
        tilePrefab, poolCount, true, static_cast<int>(poolCount * 0.2f), &transform(), true, false);
    if (colorSet.colors.empty()) TriGrid32::FillDefaultFireRamp(colorSet, 255);
    colorSet.Setup();
    SetupCells();
    eng::log::info(gameObject().name + " Setup. w/ poolCount = " + std::to_string(poolCount));
}

void TriGridSpriteRenderer::Update() {
    // While time stands still the last picture stays. An empty affector list stops the decay too,
    // whereas inactive affectors still count as listed, so heat goes on fading.
    if (eng::time::timeScale() == 0.0f || affectors.empty()) return;
    bool anyCalled = false;
    for (affectorIndex = 0; affectorIndex < static_cast<int>(affectors.size()); ++affectorIndex) {
        affector = affectors[static_cast<std::size_t>(affectorIndex)];
        TriGridAffector* a = affector.get();
        if (!a || !a->gameObject().activeInHierarchy()) continue;
        a->Render(*this);
        anyCalled = true;
    }
    // Decay follows painting, so a cell left at 15 by the stamps drops to 0 with the default
    // degrade of 20. The amount is per call, not per second: a full 1000 takes 50 updates to fade.
    RemoveValueFromAll(degrade);
    // With no cell at 1 or more, ProcessShapes will draw nothing, so the whole pool can be hidden
    // at once.
    if (lastCellValueCount == 0 && !anyCalled) HidePooledTiles();
    UpdateColorIndices();
    CleanUp();
    ProcessShapes();
}

void TriGridSpriteRenderer::HidePooledTiles() {
    if (debug) eng::log::info("DisableAllActiveSprites");
    if (!tilePool) return;
    auto e = tilePool->GetEnumerator();
    while (e.MoveNext())
        if (TriGridSprite* t = e.Current(); t && t->Enabled()) t->Enabled(false);
}

// Hides the positions between the counts of the last two draws. After 30 and then 22 tiles, 22 to
// 29 are switched off. After growth from 22 to 30 the same range is hidden, and the coming draw
// switches on again those it reaches.
void TriGridSpriteRenderer::CleanUp() {
    const int U = activeSpriteIndex, P = previousActiveSpriteIndex;
    const int last = std::min(std::max(U, P), static_cast<int>(activeTriGridSprites.size()));
    for (cleanupSpriteIndex = std::min(U, P); cleanupSpriteIndex < last; ++cleanupSpriteIndex)
        if (TriGridSprite* t = activeTriGridSprites[static_cast<std::size_t>(cleanupSpriteIndex)].get();
            t && t->Enabled())
            t->Enabled(false);
    previousActiveSpriteIndex = U;
    activeSpriteIndex = 0;
}

TriGridSprite* TriGridSpriteRenderer::GetTriGridSprite() {
    if (activeSpriteIndex < static_cast<int>(activeTriGridSprites.size())) {
        TriGridSprite* t = activeTriGridSprites[static_cast<std::size_t>(activeSpriteIndex)].get();
        // Moves on even when the tile at this position is gone: that shape is left out and the
        // next one gets the next position.
        ++activeSpriteIndex;
        if (t) t->Enabled(true);
        if (debug) eng::log::info("Activated active sprite - " + std::to_string(activeSpriteIndex));
        return t;
    }
    if (!tilePool) return nullptr;
    TriGridSprite* t = tilePool->GetInstance();
    if (!t) return nullptr;
    // Kept in the list, so later draws reuse the tile by position without asking the pool.
    activeTriGridSprites.emplace_back(t);
    ++activeSpriteIndex;
    return t;
}

void TriGridSpriteRenderer::PushShape(int x, int y, TriGridShape shape, eng::Color32 color) {
    // Tested before a tile is taken, so a fully transparent band uses none.
    if (color.a == 0) return;
    TriGridSprite* tile = GetTriGridSprite();
    if (!tile) return;
    const eng::Color c = eng::render::toColor(color);
    switch (shape) {
    case TriGridShape::Triangle_BL:
        tile->Setup(triangleBLSprite, c, 0.0f);
        break;
    case TriGridShape::Triangle_BR:
        tile->Setup(triangleBRSprite, c, 0.0f);
        break;
    case TriGridShape::Triangle_TL:
        tile->Setup(triangleTLSprite, c, 0.0f);
        break;
    case TriGridShape::Triangle_TR:
        tile->Setup(triangleTRSprite, c, 0.0f);
        break;
    case TriGridShape::Square:
        tile->Setup(squareSprite, c, 0.0f);
        break;
    default:
        break;
    }
    const float S = squareSize;
    // Local to the grid's object: with width 20, height 10 and squareSize 0.5, cell (12, 7) goes
    // to (0.5 * 2.5, 0.5 * 2) = (1.25, 1.0).
    tile->SetPosition(S * (static_cast<float>(x - halfWidth) + 0.5f), S * static_cast<float>(y - halfHeight));
}
