// What the screen loader tells of its progress. Depends on: nothing.
#pragma once

class IBRVScreenLoaderProgressResponder {
  public:
    virtual ~IBRVScreenLoaderProgressResponder() = default;
    // After each listed screen is set up: the share of the listed screens loaded so far.
    virtual void OnScreenLoaded(float progress) = 0;
    // Right after the OnScreenLoaded that completes the list.
    virtual void OnScreenLoadComplete() = 0;
};
