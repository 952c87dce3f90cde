// Pools a coin: a scene pool of ten coins made at once, one of them taken and placed at (0, 3, 0), and
// given back six seconds of game time later. Depends on: TemplatePool, ZMCoin, eng core and routine.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/TemplatePool.hpp"
#include "game/world/ZMCoin.hpp"

class TemplatePoolTest : public eng::Behaviour, public ReferenceCensus {
  public:
    std::string coinTemplate; // the coin's object template
    TemplatePool<ZMCoin>::Ptr coinPool;
    eng::Ref<ZMCoin> instance;

    void Start() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Routine ReturnCoin();
};
