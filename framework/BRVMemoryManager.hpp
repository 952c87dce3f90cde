// Answers the platform's memory warning by unloading the assets nothing references.
// Depends on: PersistentInstance, eng app and resources.
#pragma once

#include <cstdint>

#include "eng/events.hpp"
#include "framework/PersistentInstance.hpp"

class BRVMemoryManager : public PersistentInstance<BRVMemoryManager> {
  public:
    // Unloads unused assets and logs "DidReceiveMemoryWarning: {0} => {1}" (heap KB before, after).
    void DidReceiveMemoryWarning();
    // The bytes held by the heap now, in whole kilobytes.
    static std::int64_t TotalMemoryKB();

    const eng::MessageTable& messageTable() const override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Subscription warningListener_;
};
