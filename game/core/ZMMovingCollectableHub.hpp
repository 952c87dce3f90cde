// The mask carrier's counters that the game core reads and writes. The carrier (ZMMovingCollectable, in
// the world) inherits them, so `ZMMovingCollectable::MaskExists` names the same flag.
// Depends on: nothing.
#pragma once

class ZMMovingCollectableHub {
  public:
    // A carrier is out.
    static inline bool MaskExists = false;
    // Masks used up in this game.
    static inline int MaskCount = 0;
    // The next mask design.
    static inline int MaterialIndex = 0;

    // MaskExists false, MaskCount 0, MaterialIndex 0.
    static void ResetMask() {
        MaskExists = false;
        MaskCount = 0;
        MaterialIndex = 0;
    }
};
