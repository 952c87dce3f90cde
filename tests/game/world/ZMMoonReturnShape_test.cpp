#include "game/world/ZMMoonReturnShape.hpp"

#include <gtest/gtest.h>

#include "game/world/ZMHat.hpp"
#include "support/harness.hpp"

namespace {

TEST(ZMMoonReturnShape, LoadsAndShowsTheHatOfItsHolder) {
    testing_support::Harness h;
    auto* root = eng::GameObject::Create("Return");
    root->SetActive(false);
    auto* holder =
        eng::GameObject::Create("Hat", &eng::GameObject::Create("Visual", &root->transform())->transform());
    auto* hat = holder->AddComponent<ZMHat>();
    hat->type = QXMatchType::Green;
    auto* model = eng::GameObject::Create("HatModel", &holder->transform());
    model->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    auto* r = model->AddComponent<eng::render::MeshRenderer>();
    r->setEnabled(false);
    std::vector<QXMatchType> loaded;
    ZMMoonReturnShape::LoadHatHook = [&](ZMHat& h) { loaded.push_back(h.type); };
    auto* shape = root->AddComponent<ZMMoonReturnShape>();
    root->SetActive(true);
    EXPECT_EQ(shape->Hat(), hat);
    EXPECT_EQ(loaded, std::vector<QXMatchType>{QXMatchType::Green});
    EXPECT_TRUE(r->enabled()) << "the hat is shown";
    ZMMoonReturnShape::LoadHatHook = nullptr;
}

TEST(ZMMoonReturnShape, AShapeWithoutAHatHolderComesBackBare) {
    testing_support::Harness h;
    int loads = 0;
    ZMMoonReturnShape::LoadHatHook = [&](ZMHat&) { ++loads; };
    auto* shape = eng::GameObject::Create("Return")->AddComponent<ZMMoonReturnShape>();
    EXPECT_EQ(shape->Hat(), nullptr);
    EXPECT_EQ(loads, 0);
    ZMMoonReturnShape::LoadHatHook = nullptr;
}

} // namespace
