// A place in a scene that plays a named effect emitter: after `delay` seconds of game time from each
// enable (and then every `interval` seconds when it repeats), as long as it stays enabled, with the
// start colours of an OmniEmitterDataSet beside it when there is one.
// Depends on: OmniEmitterManager, OmniEmitterSet, eng routines.
#pragma once

#include <optional>
#include <string>

#include "eng/routine.hpp"
#include "render/OmniEmitterSet.hpp"

class OmniEmitterPoint : public eng::Behaviour {
  public:
    std::string identifier = "OmniEmitterIdentifier";
    float delay = 0.0f;
    float interval = 1.0f;
    bool repeat = false;

    // Plays the emitter here (OmniEmitterManager::EmitWithPoint).
    void Emit();
    // The data set beside it, or nullptr (looked up once).
    OmniEmitterDataSet* dataSet();

    void OnEnable() override;

  private:
    eng::Routine EmitAfter(float wait);
    eng::Ref<OmniEmitterDataSet> _dataSet;
    std::optional<bool> _hasDataSet;
};
