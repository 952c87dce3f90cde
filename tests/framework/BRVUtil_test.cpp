/*
 * Creates objects from templates registered by name, returns the wanted component from them, and
 * lists or removes the components of an object.
 */
#include "framework/BRVUtil.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

class Part : public eng::Behaviour {};

TEST(BRVUtil, InstantiatesTemplatesAndListsComponents) {
    testing_support::Harness h;
    // The template receives the parent and must pass it on, or the child variant below would end
    // up at the scene root.
    eng::resources::registerTemplate("T/Part", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Part", parent);
        go->AddComponent<Part>();
        return go;
    });
    Part* p = BRV::Util::Instantiate<Part>("T/Part", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform().position(), glm::vec3(1, 2, 3));
    auto* parent = eng::GameObject::Create("Parent");
    parent->transform().localPosition = {10, 0, 0};
    Part* c =
        BRV::Util::InstantiateAsChild<Part>("T/Part", &parent->transform(), {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform().parent(), &parent->transform());
    // The given position is local to the parent: (10, 0, 0) + (0, 1, 0).
    EXPECT_EQ(c->transform().position(), glm::vec3(10, 1, 0));
    auto all = BRV::Util::GetAllComponents(&p->gameObject());
    EXPECT_EQ(all.size(), 2u); // the transform and the part
    BRV::Util::RemoveAllComponents({p});
    // Removal is deferred, so p can still be wrapped here; the reference turns false once the
    // frame has run.
    eng::Ref<Part> rp(p);
    h.frame();
    EXPECT_FALSE(rp);
    EXPECT_EQ(BRV::Util::Instantiate<Part>("T/None", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
}

} // namespace
