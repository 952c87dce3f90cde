// One authored coin formation of the game scene: its difficulty step and the world positions of its
// coins (at most four). Depends on: eng core, fmt.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "eng/core.hpp"

class ZMCoinFormation : public eng::Behaviour {
  public:
    ZMCoinFormation() { setWantsUpdate(false); }
    int difficulty = 0;
    std::vector<glm::vec3> coinPositions;

    // Development-time capture: the world position of every transform below the formation, in
    // hierarchy order (its own excluded).
    void UpdateCoinPositions() {
        coinPositions.clear();
        collect(transform());
    }
    void Save() { UpdateCoinPositions(); }
    void SaveParentIfHaveOne() {}
    // "[ZMCoinFormation] Difficulty:{0}".
    std::string ToString() const { return fmt::format("[ZMCoinFormation] Difficulty:{0}", difficulty); }

  private:
    void collect(const eng::Transform& t) {
        for (eng::Transform* c : t.children()) {
            coinPositions.push_back(c->position());
            collect(*c);
        }
    }
};
