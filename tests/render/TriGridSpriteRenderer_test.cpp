// The value grid drawn as pooled tiles: the registry, the pool's capacity, tiles by shape and place,
// and tiles hidden one frame late as the field shrinks.
#include "render/TriGridSpriteRenderer.hpp"

#include <gtest/gtest.h>

#include "eng/resources.hpp"
#include "render/TriGridAffector.hpp"
#include "support/harness.hpp"

namespace {

// SetUp registers the template under this string and hands the same string to the renderer as
// tilePrefab, so the two cannot drift apart. The pool's warning, checked further down, names only
// the part after the slash.
constexpr const char* kTile = "Tests/TriGridTile";

class TriGridSpriteRendererTest : public ::testing::Test {
  protected:
    // The order matters: the template is registered and the renderer's fields are filled in before
    // the first frame, because that frame does the setup that reads them. A width or identifier
    // changed after it would not match the pool, the cells or the registry entry checked below.
    void SetUp() override {
        eng::resources::registerTemplate(kTile, [](eng::Transform* parent) {
            eng::GameObject* go = eng::GameObject::Create("Tile", parent);
            go->AddComponent<eng::render::SpriteRenderer>();
            go->AddComponent<TriGridSprite>();
            return go;
        });
        eng::GameObject* go = eng::GameObject::Create("Tiles");
        go->AddComponent<eng::BoxCollider2D>();
        r = go->AddComponent<TriGridSpriteRenderer>();
        r->identifier = "Heat";
        r->width = 20;
        r->height = 20;
        r->tilePrefab = kTile;
        r->squareSprite = eng::render::Sprite::Create(eng::render::whiteTexture());
        r->triangleBLSprite = eng::render::Sprite::Create(eng::render::whiteTexture());
        h.frame();
    }
    // Counts enabled entries instead of taking the list's size, since a hidden tile can stay in
    // the list and an entry can be null.
    int shownTiles() const {
        int n = 0;
        for (auto& t : r->activeTriGridSprites)
            if (t && t->Enabled()) ++n;
        return n;
    }
    testing_support::Harness h;
    TriGridSpriteRenderer* r = nullptr;
};

TEST_F(TriGridSpriteRendererTest, SetupSizesThePoolToAQuarterOfTheCells) {
    // The pool is sized from points, 20 x 20 / 4 = 100, while the cells lie between points, 19 x
    // 19 = 361.
    EXPECT_EQ(r->poolCount, 100);
    EXPECT_EQ(r->cellValues.size(), 361u);
    ASSERT_TRUE(r->tilePool);
    // Only 20 tiles exist after setup; the capacity of 100 is reached as shapes ask for more.
    EXPECT_EQ(r->tilePool->CreatedCount(), 20);
    EXPECT_TRUE(h.logged("Tiles Setup. w/ poolCount = 100"));
    EXPECT_EQ(r->colorSet.GetColorWithIndex(1), eng::Color32(255, 0, 0, 255));
    EXPECT_EQ(r->colorSet.GetColorWithIndex(0), eng::Color32(0, 0, 0, 0));
    EXPECT_EQ(TriGridSpriteRenderer::Find("Heat"), r);
}

TEST_F(TriGridSpriteRendererTest, ASecondRendererOfTheSameIdentifierIsNotRegistered) {
    auto* second = eng::GameObject::Create("Second")->AddComponent<TriGridSpriteRenderer>();
    second->identifier = "Heat";
    h.frame();
    EXPECT_EQ(TriGridSpriteRenderer::Find("Heat"), r);
    eng::Destroy(&r->gameObject());
    h.frame();
    // The second renderer was passed over during its own first frame, so it has to be added again
    // by hand once the name is free.
    TriGridSpriteRenderer::AddTriGrid(second); // a destroyed renderer's entry gives way
    EXPECT_EQ(TriGridSpriteRenderer::Find("Heat"), second);
    auto* unnamed = eng::GameObject::Create("Unnamed")->AddComponent<TriGridSpriteRenderer>();
    TriGridSpriteRenderer::AddTriGrid(unnamed);
    EXPECT_EQ(TriGridSpriteRenderer::Find(""), nullptr);
}

TEST_F(TriGridSpriteRendererTest, EachShapeTakesATileInItsColourAndPlace) {
    r->PushShape(3, 4, TriGridShape::Square, {255, 103, 0, 255});
    r->PushShape(3, 4, TriGridShape::Triangle_BL, {255, 0, 0, 255});
    r->PushShape(3, 4, TriGridShape::Square, {0, 0, 0, 0}); // transparent: nothing
    ASSERT_EQ(r->activeTriGridSprites.size(), 2u);
    EXPECT_EQ(r->activeSpriteIndex, 2);
    TriGridSprite* a = r->activeTriGridSprites[0].get();
    TriGridSprite* b = r->activeTriGridSprites[1].get();
    EXPECT_EQ(a->spriteRenderer()->sprite, r->squareSprite);
    EXPECT_EQ(b->spriteRenderer()->sprite, r->triangleBLSprite);
    EXPECT_NEAR(a->spriteRenderer()->color.g, 103.0f / 255.0f, 1e-3f);
    // Tiles are half a unit apart and 10 is half the grid's width: x = 0.5 x (3 - 10 + 0.5) =
    // -3.25 and y = 0.5 x (4 - 10) = -3. Only x carries the extra half cell.
    EXPECT_EQ(a->transform().localPosition, glm::vec3(0.5f * (3 - 10 + 0.5f), 0.5f * (4 - 10), 0.0f));
    EXPECT_TRUE(a->Enabled());
}

TEST_F(TriGridSpriteRendererTest, MoreShapesThanTilesWarnAndAreNotDrawn) {
    // One push more than the pool holds. All go to the same cell, which shows that pushes are not
    // merged: each takes a tile of its own.
    for (int i = 0; i < 101; ++i)
        r->PushShape(0, 0, TriGridShape::Square, {255, 0, 0, 255});
    EXPECT_EQ(r->activeTriGridSprites.size(), 100u);
    EXPECT_TRUE(h.logged("Pool capacity exceeded: TriGridTile"));
}

// A brush paints a patch; when it goes the field decays and the tiles go with it, the last frame's
// tiles one frame late.
TEST_F(TriGridSpriteRendererTest, TilesFollowTheFieldAndHideAsItEmpties) {
    eng::GameObject* b = eng::GameObject::Create("Brush");
    auto* brush = b->AddComponent<TriGridRadialBrush>();
    r->valueModifier = 100.0f;
    r->AddAffector(brush);
    h.frames(3);
    const int shown = shownTiles();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shown, r->activeSpriteIndex);
    b->SetActive(false);
    // Stays -1 if the loop never runs, so the assertion after it fails when the field was already
    // empty as the brush went off.
    int lastDrawn = -1;
    // The limit of 300 frames ends the test with a failure, not a hang, should the field never
    // empty.
    for (int i = 0; i < 300 && r->activeSpriteIndex > 0; ++i) {
        h.frame();
        lastDrawn = i;
    }
    ASSERT_GE(lastDrawn, 0);
    EXPECT_EQ(r->activeSpriteIndex, 0);
    EXPECT_GT(shownTiles(), 0); // still the tiles of the last frame that drew
    h.frame();
    EXPECT_EQ(shownTiles(), 0);
}

} // namespace
