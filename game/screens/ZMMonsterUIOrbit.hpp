// A creature circling the menu that passes in front of and behind the screen's buttons: its orbit
// animation calls SwapToFront and SwapToBack, which put it on the layer drawn over the rest ("MonsterUI")
// or on the one drawn among the island ("Monster"). Depends on: eng core (layers by name).
#pragma once

#include "eng/core.hpp"

class ZMMonsterUIOrbit : public eng::Behaviour {
  public:
    ZMMonsterUIOrbit() { setWantsUpdate(false); }
    eng::ObjectRef monsterObject;

    void SwapToFront();
    void SwapToBack();

    // The layers' ids, looked up by name on first use and kept for every instance (-1 until then).
    static int FrontLayer();
    static int BackLayer();
    static void ResetStatics();
    const eng::MessageTable& messageTable() const override;

  private:
    void PutOn(int layer);
    static inline int frontLayer_ = -1;
    static inline int backLayer_ = -1;
};
