/*
 * Moves a creature between two render layers on calls by name from the message table. Both swaps
 * go through PutOn, which takes a layer id from a static cache shared by every instance and leaves
 * the creature alone if the id is negative.
 */
#include "game/screens/ZMMonsterUIOrbit.hpp"

#include "eng/log.hpp"

int ZMMonsterUIOrbit::FrontLayer() {
    // A failed lookup leaves the id negative, so the name is looked up again on the next call.
    if (frontLayer_ < 0) frontLayer_ = eng::layerFromName("MonsterUI");
    return frontLayer_;
}

int ZMMonsterUIOrbit::BackLayer() {
    if (backLayer_ < 0) backLayer_ = eng::layerFromName("Monster");
    return backLayer_;
}

// Back at -1, both ids are looked up afresh on next use.
void ZMMonsterUIOrbit::ResetStatics() { frontLayer_ = backLayer_ = -1; }

void ZMMonsterUIOrbit::SwapToFront() { PutOn(FrontLayer()); }

void ZMMonsterUIOrbit::SwapToBack() { PutOn(BackLayer()); }

void ZMMonsterUIOrbit::PutOn(int layer) {
    eng::GameObject* monster = monsterObject.get();
    if (!monster) return;
    if (layer < 0) {
        // An unnamed layer would hide the creature from every camera.
        eng::log::warning("ZMMonsterUIOrbit: the layers \"MonsterUI\" and \"Monster\" are not both named; "
                          "the creature keeps its layer");
        return;
    }
    monster->layer = layer;
}

const eng::MessageTable& ZMMonsterUIOrbit::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"SwapToFront", &ZMMonsterUIOrbit::SwapToFront},
                                             {"SwapToBack", &ZMMonsterUIOrbit::SwapToBack},
                                         });
    return table;
}
