// Small stand-ins for the world tests: a game manager with a ball of five shapes (the four colours and
// the fireball), the coin templates, and the stored tutorial messages switched off.
#pragma once

#include <string>

#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "framework/DynamicObjects.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXFireBall.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMRushCoin.hpp"

namespace worldtest {

struct MiniGame {
    QXGameManager* gm = nullptr;
    QXBounceShape* ball = nullptr;

    // The ball shows shape `index` (0..3 colours, 4 the fireball).
    void show(int index) { ball->currentShapeIndex = index; }
    QXShape* shape(int index) const { return ball->shapes[static_cast<std::size_t>(index)].get(); }
};

inline MiniGame makeMiniGame() {
    MiniGame g;
    auto* gmGo = eng::GameObject::Create("GameManager");
    g.gm = gmGo->AddComponent<QXGameManager>();
    auto* ballGo = eng::GameObject::Create("Ball");
    ballGo->SetActive(false);
    g.ball = ballGo->AddComponent<QXBounceShape>();
    const char* names[] = {"Yellow", "Red", "Green", "Blue"};
    for (int i = 0; i < 4; ++i) {
        auto* s = eng::GameObject::Create(names[i], &ballGo->transform())->AddComponent<QXShape>();
        s->type = static_cast<QXMatchType>(i);
        g.ball->shapes.emplace_back(s);
    }
    auto* fire = eng::GameObject::Create("Fire", &ballGo->transform())->AddComponent<QXFireBall>();
    fire->type = QXMatchType::Fire;
    g.ball->shapes.emplace_back(fire);
    ballGo->SetActive(true);
    g.gm->ball = eng::Ref<QXBounceShape>(g.ball);
    return g;
}

inline void tutorialMessagesDone() {
    ZMTutorial::Message_TiltToCollect(false);
    ZMTutorial::Message_AvoidFireball(false);
}

// "Test/Coin" and "Test/RushCoin" (with a trigger circle) and "Test/RushMarker".
void registerCoinTemplates();

inline void makeDynamicRoot() { eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>(); }

// A trigger contact as the physics step hands it out.
inline void touch(eng::CollisionListener2D& target) {
    static eng::CircleCollider2D* other = nullptr;
    if (!other) other = eng::GameObject::Create("Toucher")->AddComponent<eng::CircleCollider2D>();
    target.OnTriggerEnter2D(*other);
}

} // namespace worldtest
