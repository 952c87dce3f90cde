/*
 * Passes animation messages on to the volcano and decides when the animation may stop. The start
 * message records the time, the eruption message calls OnErupt, and the end message freezes the
 * animator if a stop was asked for. A stop request thus lets a running eruption finish.
 */
#include "game/world/ZMVolcanoTrigger.hpp"

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "game/world/ZMVolcano.hpp"

eng::Animator* ZMVolcanoTrigger::animator() {
    // Looked up on first use and kept; while none is found, later calls search again.
    if (!animator_) animator_ = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return animator_.get();
}

void ZMVolcanoTrigger::SetSpeed(float speed) {
    if (eng::Animator* a = animator())
        a->speed = speed;
    else
        eng::log::warning("ZMVolcanoTrigger: no animation beside the volcano trigger");
}

void ZMVolcanoTrigger::Start() { SetSpeed(1.0f); }

void ZMVolcanoTrigger::Erupt() {
    if (ZMVolcano* v = volcano.get())
        v->OnErupt();
    else
        eng::log::warning("ZMVolcanoTrigger: no volcano to erupt");
}

void ZMVolcanoTrigger::EruptAnimationStart() { animationStartTime = eng::time::time(); }

void ZMVolcanoTrigger::EruptAnimationEnd() {
    if (stopAnimation) SetSpeed(0.0f);
}

void ZMVolcanoTrigger::StopErupting() {
    stopAnimation = true;
    // If the last eruption has already run its length, the animator freezes now; otherwise
    // EruptAnimationEnd does it. With a start at 10 s and a length of 3, a call at 12 waits and a
    // call at 14 stops at once.
    if (eng::time::time() >= animationStartTime + animationLength) SetSpeed(0.0f);
}

void ZMVolcanoTrigger::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, volcano.get(), "ZMVolcanoTrigger::volcano");
}

const eng::MessageTable& ZMVolcanoTrigger::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"Erupt", &ZMVolcanoTrigger::Erupt},
                                             {"EruptAnimationStart", &ZMVolcanoTrigger::EruptAnimationStart},
                                             {"EruptAnimationEnd", &ZMVolcanoTrigger::EruptAnimationEnd},
                                             {"StopErupting", &ZMVolcanoTrigger::StopErupting},
                                         });
    return table;
}
