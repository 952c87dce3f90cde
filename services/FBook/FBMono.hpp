// A part of the UI that shows itself only when the player's social state allows: any social component
// of its hierarchy that implements IFBVisible may forbid it. Depends on: eng core, IFBVisible.
#pragma once

#include <vector>

#include "eng/core.hpp"

namespace BRV::FBook {

class FBMono : public eng::Behaviour {
  public:
    FBMono() { setWantsUpdate(false); }
    // True unless a social component of the hierarchy implements IFBVisible and answers false.
    bool CanBeMadeVisible();
    // ShowObject when CanBeMadeVisible.
    void TryShow();
    // Activate or deactivate its object.
    void ShowObject();
    void HideObject();
    const eng::MessageTable& messageTable() const override;

  protected:
    // The social components of its hierarchy, found on first use: all of them under its object, then
    // all of them above it (inactive ones included both ways), then itself.
    std::vector<eng::Ref<FBMono>>& fbMonoComponents();
    std::vector<eng::Ref<FBMono>> _fbMonoComponents;
    bool foundComponents_ = false;
};

} // namespace BRV::FBook
