// The vertex colour tools: the picker's submesh colours (from "_Color" or the mesh), its baking and
// logs, the converter over a hierarchy with an inactive renderer, and the setter's per-vertex list.
#include "render/VertexColorTools.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

namespace render = eng::render;

// kClear is what the baking tests expect at vertices that no written index names. The fourth
// component is 0, so such a vertex can't be mistaken for opaque black.
const eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kClear{0, 0, 0, 0};

// Three submeshes of one triangle each over vertices 0-2, 3-5 and 6-8; the third shares vertex 5.
std::shared_ptr<render::Mesh> threeSubmeshes(bool withColors, bool emptyLast = false) {
    auto m = std::make_shared<render::Mesh>();
    std::vector<glm::vec3> v(9);
    for (int i = 0; i < 9; ++i)
        v[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0.0f, 0.0f};
    m->setVertices(v);
    m->setSubMeshCount(3);
    m->setSubmeshTriangles({0, 1, 2}, 0);
    m->setSubmeshTriangles({3, 4, 5}, 1);
    // With emptyLast the submesh count stays 3 but submesh 2 gets no indices, so it exists without
    // a first index to take a colour from. Otherwise its list names 5 in place of 8, which leaves
    // vertex 8 outside all three triangles.
    if (!emptyLast) m->setSubmeshTriangles({6, 7, 5}, 2);
    if (withColors) m->setColors({kRed, kRed, kRed, kGreen, kGreen, kGreen, kBlue, kBlue, kBlue});
    return m;
}

// The mesh is shared by pointer, so a caller that keeps its own copy of the pointer can check
// later that the mesh was left alone. Leaving out mat empties the renderer's material list and so
// decides which colour source the picker uses.
eng::GameObject* meshObject(const char* name, std::shared_ptr<render::Mesh> m,
                            std::shared_ptr<render::Material> mat = nullptr,
                            eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->AddComponent<render::MeshFilter>()->setSharedMesh(std::move(m));
    auto* r = go->AddComponent<render::MeshRenderer>();
    if (mat)
        r->setSharedMaterial(mat);
    else
        r->setSharedMaterials({}); // no material: the colours come from the mesh
    return go;
}

std::shared_ptr<render::Material> vertexColorMaterial() {
    return std::make_shared<render::Material>("Unlit/VertexColor");
}

TEST(VertexColorPicker, ColoredMaterialGivesOneEntryAndOnlySubmeshZero) {
    testing_support::Harness h;
    auto mat = vertexColorMaterial();
    // This tint differs from all the vertex colours in the mesh, so the check below can tell which
    // of the two sources was used.
    mat->setMainColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto shared = threeSubmeshes(true);
    eng::GameObject* go = meshObject("Tinted", shared, mat);
    auto* picker = go->AddComponent<VertexColorPicker>();
    // No frame runs between AddComponent and this call, so the picker must be able to work on its
    // mesh straight away.
    picker->UpdateMeshColors();
    ASSERT_EQ(picker->meshColors().size(), 1u);
    // The first number agrees with the submesh count and the second with the size of the colour
    // list: three submeshes, one colour. Without a coloured material the same line reads 3, 3.
    EXPECT_TRUE(h.logged("UpdateMeshColorArray: 3, 1"));
    const auto& c = picker->mesh()->colors();
    ASSERT_EQ(c.size(), 9u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c[static_cast<std::size_t>(i)], eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // These vertices were green and blue in the source mesh. They come out clear because the bake
    // starts from a cleared array and the single entry is written through submesh 0's indices 0, 1
    // and 2.
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(c[static_cast<std::size_t>(i)], kClear) << i;
    EXPECT_NE(picker->mesh(), shared); // its own copy, never the shared mesh
    // Comparing pointers shows there are two meshes. This shows the contents are separate as well:
    // vertex 4 is clear in the copy and still green in the source.
    EXPECT_TRUE(shared->colors()[4] == kGreen);
}

TEST(VertexColorPicker, SubmeshColoursComeFromTheMeshAndTheLaterSubmeshWins) {
    testing_support::Harness h;
    eng::GameObject* go = meshObject("Rock", threeSubmeshes(true));
    auto* picker = go->AddComponent<VertexColorPicker>();
    picker->UpdateMesh();
    EXPECT_TRUE(h.logged("MeshRenderer:0"));
    EXPECT_TRUE(h.logged("SubMeshCount:3"));
    EXPECT_TRUE(h.logged("UpdateMeshColorArray: 3, 3"));
    // Each entry is the colour at the submesh's first index: vertex 0 is red, vertex 3 green and
    // vertex 6 blue.
    ASSERT_EQ(picker->meshColors(), (std::vector<eng::Color>{kRed, kGreen, kBlue}));
    picker->Save();
    EXPECT_TRUE(h.logged("SetColor[2]: RGBA(0.000, 0.000, 1.000, 1.000)"));
    // triCount counts indices, not triangles: submesh 1 has one triangle and logs 3. ColorCount is
    // the length of the whole vertex array.
    EXPECT_TRUE(h.logged("submeshIndices: 1, triCount: 3,   ColorCount: 9"));
    const auto& c = picker->mesh()->colors();
    // Submeshes are baked in ascending order. Submesh 1 writes green to 3, 4 and 5, then submesh 2
    // writes blue to 6, 7 and 5, so vertex 5 ends blue. Reversing the order would leave it green.
    EXPECT_EQ(c[5], kBlue); // shared by submeshes 1 and 2
    EXPECT_EQ(c[4], kGreen);
    EXPECT_EQ(c[8], kClear); // named by no submesh
}

TEST(VertexColorPicker, EdgeColours) {
    struct Row {
        const char* name;
        bool colors, emptyLast;
        int submesh;
        eng::Color expected;
    };
    // The rows walk the fallbacks. A mesh without colours gives magenta, submesh 2 without indices
    // falls back to vertex 0, which is red, and submesh 1 starts at index 3, which is green.
    const Row rows[] = {
        {"no vertex colours: magenta", false, false, 1, {1, 0, 1, 1}},
        {"empty submesh: the first vertex colour", true, true, 2, kRed},
        {"first index's colour", true, false, 1, kGreen},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a new harness, so objects and log lines of one row don't reach the next.
        testing_support::Harness h;
        auto* picker =
            meshObject("M", threeSubmeshes(r.colors, r.emptyLast))->AddComponent<VertexColorPicker>();
        EXPECT_EQ(picker->GetSubmeshColor(r.submesh), r.expected);
    }
}

TEST(VertexColorPicker, SetMeshColorWithoutAnArrayColoursEveryVertex) {
    testing_support::Harness h;
    auto* picker = meshObject("M", threeSubmeshes(true))->AddComponent<VertexColorPicker>();
    // The index 0 doesn't limit this overload to submesh 0: all nine vertices turn green.
    picker->SetMeshColor(kGreen, 0);
    EXPECT_EQ(picker->mesh()->colors(), std::vector<eng::Color>(9, kGreen));
    // An index list naming vertices beyond the array is skipped with one line, never written past it.
    std::vector<eng::Color> shortArray(4, kClear);
    // Submesh 1 names 3, 4 and 5, while four entries end at index 3. Entry 3 is written and the
    // other two are counted, hence "2 indices" in the log.
    picker->SetMeshColor(shortArray, kRed, 1);
    EXPECT_EQ(shortArray[3], kRed);
    EXPECT_TRUE(h.logged("SetColor[1]: 2 indices outside the colour array, skipped"));
}

TEST(VertexColorConverter, BakesEveryRendererBelowInactiveOnesTooAndSwapsTheMaterial) {
    testing_support::Harness h;
    eng::GameObject* root = eng::GameObject::Create("Scenery");
    auto* conv = root->AddComponent<VertexColorConverter>();
    conv->newMaterial = vertexColorMaterial();
    conv->newMaterial->name = "SharedVertexColor";
    auto tinted = vertexColorMaterial();
    tinted->setMainColor(kBlue);
    eng::GameObject* a = meshObject("A", threeSubmeshes(true), tinted, &root->transform());
    eng::GameObject* b = meshObject("B", threeSubmeshes(false), nullptr, &root->transform());
    // B is switched off before Convert, so a search that passes over inactive objects would leave
    // its mesh and material unchanged.
    b->SetActive(false);
    conv->Convert();
    auto* ra = a->GetComponent<render::MeshRenderer>();
    auto* rb = b->GetComponent<render::MeshRenderer>();
    EXPECT_EQ(ra->sharedMaterial()->name, "SharedVertexColor");
    EXPECT_EQ(rb->sharedMaterial()->name, "SharedVertexColor");
    auto ma = a->GetComponent<render::MeshFilter>()->sharedMesh();
    auto mb = b->GetComponent<render::MeshFilter>()->sharedMesh();
    // Vertex 0 was red in the mesh, so blue comes from the main colour of the tinted material.
    // That colour has to be read before the swap puts newMaterial in its place.
    EXPECT_EQ(ma->colors()[0], kBlue);
    EXPECT_EQ(ma->colors()[3], kClear);
    EXPECT_EQ(mb->colors()[0], eng::Color(1, 0, 1, 1)); // no colours: magenta
    // The pickers are looked up after a frame, so a removal that waits for the end of the frame
    // has taken effect.
    h.frame();
    EXPECT_EQ(a->GetComponent<VertexColorPicker>(), nullptr);
    EXPECT_EQ(b->GetComponent<VertexColorPicker>(), nullptr);
}

TEST(VertexColorSetter, LogsItsSizeAndKeepsAnEditableList) {
    testing_support::Harness h;
    eng::GameObject* go = meshObject("Set", threeSubmeshes(false));
    auto* setter = go->AddComponent<VertexColorSetter>();
    h.frame();
    EXPECT_TRUE(h.logged("Mesh  Vertices:9 "));
    // The mesh has no colours yet, so the list is filled with one eng::Color(1.0f) for each of the
    // nine vertices.
    EXPECT_EQ(setter->meshColors(), std::vector<eng::Color>(9, eng::Color(1.0f)));
    // meshColors() hands out the list itself, so this edits the setter's state in place. Save then
    // carries it to the mesh, leaving the neighbouring vertex 1 as it was.
    setter->meshColors()[2] = kRed;
    setter->Save();
    EXPECT_EQ(setter->mesh()->colors()[2], kRed);
    EXPECT_EQ(setter->mesh()->colors()[1], eng::Color(1.0f));
    setter->mesh()->setColors(std::vector<eng::Color>(9, kGreen));
    // UpdateMesh reads from the mesh into the list and replaces what the list held, here the red
    // at entry 2. UpdateMeshColors below goes the other way.
    setter->UpdateMesh(); // a mesh with colours: the list copies them
    EXPECT_EQ(setter->meshColors(), std::vector<eng::Color>(9, kGreen));
    setter->meshColors().pop_back(); // a list that no longer fits is not assigned
    setter->UpdateMeshColors();
    EXPECT_TRUE(h.logged("VertexColorSetter - 8 colours for 9 vertices on Set; not assigned"));
    // The refused list had 8 entries, so a size of 9 shows that the mesh kept its earlier colours.
    EXPECT_EQ(setter->mesh()->colors().size(), 9u);
}

} // namespace
