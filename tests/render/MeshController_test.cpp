// The mesh controller's own mesh, the combiner and the editable mesh copy.
#include "render/MeshController.hpp"

#include <gtest/gtest.h>

#include "render/MeshTools.hpp"
#include "support/harness.hpp"

namespace {

// The copy is taken while the component is being added, as no frame runs before the checks, so the
// filter and its mesh must already be on the object. Without a filter the mesh stays null and the
// log names the object.
TEST(MeshController, TakesItsOwnCopyOfTheFiltersMesh) {
    testing_support::Harness h;
    auto shared = eng::render::makeQuadMesh();
    eng::GameObject* go = eng::GameObject::Create("Quad");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(shared);
    auto* mc = go->AddComponent<MeshController>();
    ASSERT_TRUE(mc->mesh);
    EXPECT_NE(mc->mesh, shared);
    EXPECT_EQ(mc->mesh->vertexCount(), shared->vertexCount());
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<MeshController>();
    EXPECT_FALSE(bare->mesh);
    EXPECT_TRUE(h.logged("MeshController - no mesh filter on Bare"));
}

TEST(MeshCombiner, MergesOwnAndChildMeshesInWorldSpaceAndStaysActive) {
    testing_support::Harness h;
    eng::GameObject* root = eng::GameObject::Create("Rocks");
    root->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    auto* combiner = root->AddComponent<MeshCombiner>();
    eng::GameObject* child = eng::GameObject::Create("Rock", &root->transform());
    child->transform().localPosition = {5.0f, 0.0f, 0.0f};
    child->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    eng::GameObject* off = eng::GameObject::Create("Off", &root->transform());
    // The inactive child has a mesh of its own, so including it by mistake would push the vertex
    // count beyond two quads.
    off->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeCubeMesh());
    off->SetActive(false);
    const int quad = eng::render::makeQuadMesh()->vertexCount();

    combiner->Combine();
    auto m = root->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    EXPECT_EQ(m->name, "Rocks[CombinedMesh]");
    EXPECT_EQ(m->vertexCount(), 2 * quad);
    // The root's own vertices come first, so the child's begin at index `quad`. Its first vertex
    // has moved by 5 in x: the child's position is now part of the vertex data.
    EXPECT_NEAR(m->vertices()[static_cast<std::size_t>(quad)].x,
                eng::render::makeQuadMesh()->vertices()[0].x + 5.0f, 1e-5f);
    EXPECT_TRUE(root->activeInHierarchy());
    // Merged children are switched off, not destroyed, and keep their mesh filters.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(child->transform().gameObject().GetComponent<eng::render::MeshFilter>() == nullptr);

    root->transform().localPosition = {1.0f, 0.0f, 0.0f};
    // Copied as a number before the second Combine, so the comparison holds whatever becomes of
    // the first combined mesh. The child is inactive by now and is not merged again, which keeps
    // the count at two quads; the root's shift of 1 is added to vertices that are already in world
    // space.
    const float before = m->vertices()[0].x;
    combiner->Combine(); // only its own, combined mesh, moved once more
    auto m2 = root->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    EXPECT_EQ(m2->vertexCount(), 2 * quad);
    EXPECT_NEAR(m2->vertices()[0].x, before + 1.0f, 1e-5f);
}

TEST(MeshEditor, CopiesAndSavesIntoTheObjectsOwnMesh) {
    testing_support::Harness h;
    auto shared = eng::render::makeQuadMesh();
    shared->name = "Slab";
    eng::GameObject* go = eng::GameObject::Create("Edit");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(shared);
    auto* ed = go->AddComponent<MeshEditor>();
    // The name and the editable vertices are filled in by the first frame. Edits stay in that
    // working list until Save writes them to the object's own mesh; the shared mesh keeps its old
    // vertices.
    h.frame();
    EXPECT_EQ(ed->meshName, "Slab");
    ASSERT_EQ(ed->vertices.size(), shared->vertices().size());
    ed->vertices[0] = {9.0f, 9.0f, 9.0f};
    ed->Save();
    EXPECT_EQ(ed->mesh()->vertices()[0], glm::vec3(9.0f, 9.0f, 9.0f));
    EXPECT_NE(shared->vertices()[0], glm::vec3(9.0f, 9.0f, 9.0f));
}

} // namespace
