// Meshes, textures (pixels, PNG rows), sprites and materials with named properties, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/picture.hpp"

#include "eng/render.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::render;

// Checks the data side of rendering without opening a window: what meshes, textures, sprites and
// materials store, convert and refuse. Tests that read the log or create scene objects first make
// a Harness; the others use the classes on their own. Refused input is expected to leave a log
// line and either the old data or a fallback. The last two tests cover sharing, where a component
// hands out its own copy on first request and the shared resource stays as it was.
TEST(Mesh, NormalsFaceTheViewerOfClockwiseTriangles) {
    auto quad = makeQuadMesh();
    // The viewer looks along +z. A triangle that is clockwise to them, such as (0,0), (0,1),
    // (1,1), has edges (0,1) and (1,1) from its first corner, and their cross product has z = 0 *
    // 1 - 1 * 1 = -1.
    quad->RecalculateNormals();
    for (const auto& n : quad->normals())
        EXPECT_NEAR(n.z, -1.0f, 1e-6f);
    auto cube = makeCubeMesh();
    // This has to be a copy, since the recalculation replaces the normals it is compared with.
    const auto normals = cube->normals();
    cube->RecalculateNormals(); // flat faces: the same as built, unless a face is wound backwards
    // The dot product is 1 for the same direction, 0 for a sideways one and -1 for a reversed one;
    // 0.5 allows up to 60 degrees.
    for (std::size_t i = 0; i < normals.size(); ++i)
        EXPECT_GT(glm::dot(normals[i], cube->normals()[i]), 0.5f) << i;
    EXPECT_EQ(cube->bounds().size(), glm::vec3(1.0f));
}

TEST(Mesh, SubmeshesIndicesColoursAndVersions) {
    testing_support::Harness h;
    Mesh m;
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Makes room for submesh 1 before its triangles are given.
    m.setSubMeshCount(2);
    m.setSubmeshTriangles({0, 1, 2}, 0);
    m.setSubmeshTriangles({0, 2, 3}, 1);
    // Both submeshes are joined here: two triangles of three indices.
    EXPECT_EQ(m.triangles().size(), 6u);
    // Taken before the refused edit and the colour changes; the later check asks that the number
    // has grown by the end of them.
    const auto v = m.version();
    m.setSubmeshTriangles({0, 1, 9}, 1); // past the vertices: logged, kept as it was
    EXPECT_TRUE(h.logged("an index is past the 4 vertices"));
    EXPECT_EQ(m.GetIndices(1), (std::vector<std::uint32_t>{0, 2, 3}));
    // A colour list shorter than the vertex list is accepted.
    m.setColors({{1, 0, 0, 1}});
    EXPECT_EQ(m.colorAt(0), Color32(255, 0, 0, 255));
    EXPECT_EQ(m.colorAt(3), Color32(255, 255, 255, 255)); // none given: white
    // Byte colours take the place of the float ones, so the float list is expected to be empty.
    m.setColors32({{1, 2, 3, 4}});
    EXPECT_TRUE(m.colors().empty());
    EXPECT_GT(m.version(), v);
    // A copy carries the same indices but gets an id of its own.
    Mesh copy(m);
    EXPECT_NE(copy.id(), m.id());
    EXPECT_EQ(copy.GetIndices(0), m.GetIndices(0));
}

TEST(Color, ByteColoursAreTheNearestByteOfTheClampedValue) {
    // Every byte, and the values either side of each half-way point between two bytes.
    for (int k = 0; k <= 255; ++k)
        for (const float v :
             {k / 255.0f, (k + 0.4999f) / 255.0f, (k + 0.5f) / 255.0f, (k - 0.5001f) / 255.0f}) {
            // For k = 10 the values stand for 10, 10.4999, 10.5 and 9.4999, giving 10, 10, 11 and
            // 9. The ends leave the range, for example below 0 at k = 0, and test the clamp. The
            // expected byte is worked out from v itself, so rounding in the division affects both
            // sides alike.
            const auto want = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            EXPECT_EQ(toColor32({v, v, v, v}).r, want) << v;
        }
    // std::clamp lets a NaN through and rounding one to an integer gives no dependable value, so
    // its expected 0 is written out instead of calculated.
    const Color32 odd = toColor32({-0.5f, 7.0f, std::nanf(""), 1.0f});
    EXPECT_EQ(odd.r, 0);
    EXPECT_EQ(odd.g, 255);
    EXPECT_EQ(odd.b, 0) << "a colour that is not a number draws as 0";
    EXPECT_EQ(odd.a, 255);
}

TEST(Texture, PixelsBilinearAndOutOfRange) {
    testing_support::Harness h;
    Texture t(2, 2);
    t.SetPixel(0, 0, {0, 0, 0, 1});
    t.SetPixel(1, 0, {1, 0, 0, 1});
    t.SetPixel(0, 1, {0, 1, 0, 1});
    t.SetPixel(1, 1, {1, 1, 0, 1});
    // The centre weighs the four pixels equally: red is (0 + 1 + 0 + 1) / 4 and green (0 + 0 + 1 +
    // 1) / 4.
    const Color mid = t.GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_NEAR(mid.g, 0.5f, 0.01f);
    // A read outside the texture gives transparent black and a log line.
    EXPECT_EQ(t.GetPixel32(5, 5), Color32(0, 0, 0, 0));
    EXPECT_TRUE(h.logged("is outside"));
    t.SetPixels32(std::vector<Color32>(3));
    EXPECT_TRUE(h.logged("3 pixels given for 2 x 2"));
}

TEST(Texture, PngHasTheTopRowFirst) {
    Texture t(3, 2);
    for (int x = 0; x < 3; ++x) {
        t.SetPixel32(x, 0, {10, 20, 30, 255});   // bottom row
        t.SetPixel32(x, 1, {200, 100, 50, 255}); // top row
    }
    const auto png = t.EncodeToPNG();
    // The PNG signature alone takes 8 bytes.
    ASSERT_GT(png.size(), 8u);
    int w = 0, hgt = 0, n = 0;
    // Asking for 4 channels fixes the layout at 4 bytes per pixel, so the second row of this 3
    // pixel wide picture starts at byte 12. The buffer is the caller's to free.
    unsigned char* px = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &hgt, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(hgt, 2);
    EXPECT_EQ(px[0], 200);        // first row in the file: our top row
    EXPECT_EQ(px[3 * 4 + 0], 10); // second row: our bottom row
    stbi_image_free(px);
}

// An opaque picture is written without its alpha channel; one see-through pixel keeps it.
TEST(Texture, AnOpaquePngHasNoAlphaChannelAndKeepsItsColours) {
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{128}}) {
        Texture t(4, 3, {10, 20, 30, 255});
        t.SetPixel32(1, 2, {250, 40, 90, alpha}); // top row
        const auto png = t.EncodeToPNG();
        int w = 0, hgt = 0, n = 0;
        unsigned char* px = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &hgt, &n, 4);
        ASSERT_NE(px, nullptr);
        // n reports the channels stored in the file, although 4 are returned. Without stored alpha
        // the decoder fills in 255, so the alpha check below holds in both rounds.
        EXPECT_EQ(n, alpha == 255 ? 3 : 4) << "alpha " << int(alpha);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(hgt, 3);
        // Texture row y = 2 is file row 0, so the changed pixel is the second one in the buffer.
        EXPECT_EQ(px[1 * 4 + 0], 250);
        EXPECT_EQ(px[1 * 4 + 1], 40);
        EXPECT_EQ(px[1 * 4 + 2], 90);
        EXPECT_EQ(px[1 * 4 + 3], alpha);
        EXPECT_EQ(px[(2 * 4) * 4 + 0], 10) << "the bottom row last";
        stbi_image_free(px);
    }
}

TEST(Sprite, CoversItsTextureOrRect) {
    auto tex = std::make_shared<Texture>(200, 100);
    auto whole = Sprite::Create(tex);
    // 200 x 100 pixels become 2 x 1 units, so 100 pixels per unit is the default.
    EXPECT_EQ(whole->size(), glm::vec2(2.0f, 1.0f));
    auto part = Sprite::Create(tex, Rect{0, 0, 50, 50}, {0, 0}, 50.0f);
    EXPECT_EQ(part->size(), glm::vec2(1.0f, 1.0f));
}

TEST(Material, NamedPropertiesAndDeclaredOnes) {
    Material m(findShader("Particles/Additive"));
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_TRUE(m.HasProperty("_TintColor"));
    // The shader does not declare this name; setting a value is what makes the material have it.
    EXPECT_FALSE(m.HasProperty("_PerfectAmount"));
    m.SetFloat("_PerfectAmount", 0.4f);
    EXPECT_TRUE(m.HasProperty("_PerfectAmount"));
    EXPECT_FLOAT_EQ(m.GetFloat(propertyToID("_PerfectAmount")), 0.4f);
    // A name keeps its id, so callers can look it up once and reuse it.
    EXPECT_EQ(propertyToID("_PerfectAmount"), propertyToID("_PerfectAmount"));
    m.SetVector("_CustomViewNormal", {0, 1, 0, 0});
    EXPECT_EQ(m.GetVector("_CustomViewNormal"), glm::vec4(0, 1, 0, 0));
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    m.SetTextureOffset("_BumpMap", {0.5f, 0.25f});
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.5f, 0.25f));
    // Setting the offset leaves the scale at 1.
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    // A colour that was never set is still readable and comes back as Color(1.0f).
    EXPECT_EQ(m.GetColor("_Missing"), Color(1.0f));
    EXPECT_TRUE(m.transparent());
    EXPECT_EQ(m.blend(), BlendMode::Additive);
    EXPECT_FALSE(Material(findShader("Unlit/VertexColor")).HasProperty("_MainTex"));
}

TEST(Material, UnknownShaderFallsBackWithALogLine) {
    testing_support::Harness h;
    Material m("Custom/Lava");
    EXPECT_EQ(m.shader().name, "Unlit/VertexColor");
    EXPECT_TRUE(h.logged("Shader 'Custom/Lava' is not one of ours"));
}

TEST(Renderer, MaterialMakesAnOwnCopyOnceAndSharedStaysShared) {
    testing_support::Harness h;
    auto shared = std::make_shared<Material>(findShader("Lit/VertexColor"));
    shared->name = "Piece";
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // The first call to material() makes the copy and later calls return the same one, so a's
    // colour change reaches neither the shared material nor b.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Piece (Instance)");
    EXPECT_EQ(a->material(), own); // made once
    own->setMainColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color(1.0f));
    EXPECT_EQ(b->sharedMaterial(), shared);
    shared->SetFloat("_Strength", 2.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Strength"), 2.0f);
    // A name missing from the layer list leaves the renderer on Default.
    a->setSortingLayerName("Nowhere");
    EXPECT_EQ(a->sortingLayerName(), "Default");
    setSortingLayers({"Default", "Background", "UI"});
    a->setSortingLayerName("UI");
    // The id is the layer's position in the list just set, counted from 0.
    EXPECT_EQ(a->sortingLayerID, 2);
}

TEST(MeshFilter, MeshMakesAnInstanceOnce) {
    testing_support::Harness h;
    auto* f = GameObject::Create("a")->AddComponent<MeshFilter>();
    auto shared = makeQuadMesh();
    f->setSharedMesh(shared);
    auto own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    // The copy has the quad's four vertices, so it is not an empty mesh.
    EXPECT_EQ(own->vertexCount(), 4);
}
