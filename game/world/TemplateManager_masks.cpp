// The pools of the mask, its effects and the lava-hole highlight, typed on the world's components.
#include "framework/TemplateManager.hpp"

#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"

namespace {
// T is the component type that a pool is typed on.
template <class T> using Slot = TemplateManager::PoolPtr<T>;
// The slots sit in an unnamed namespace, so code elsewhere gets at them only through the accessors
// and ResetMaskPools below.
Slot<ZMMovingCollectable> _maskPool;
Slot<ZMMaskRespawnEffect> _maskRespawnEffectPool;
Slot<ZMMaskEyeEffect> _maskExplodeEffectPool;
Slot<ZMLavaHoleHighlightEffect> _lavaHoleHighlightEffectPool;
// These four are typed on ZMMask, unlike _maskPool, which is typed on ZMMovingCollectable.
Slot<ZMMask> _Mask1Pool, _Mask2Pool, _Mask3Pool, _Mask4Pool;
} // namespace

using TM = TemplateManager;

// Each accessor gives Make its slot together with the matching TemplateManager member; the two
// have to be changed as a pair.
const Slot<ZMMovingCollectable>& TM::maskPool() { return Make(_maskPool, &TM::mask, 1, false, 1); }
const Slot<ZMMaskRespawnEffect>& TM::maskRespawnEffectPool() {
    return Make(_maskRespawnEffectPool, &TM::maskRespawnEffect, 1, false, 1);
}
const Slot<ZMMaskEyeEffect>& TM::maskExplodeEffectPool() {
    return Make(_maskExplodeEffectPool, &TM::maskExplodeEffect, 1, false, 1);
}
const Slot<ZMLavaHoleHighlightEffect>& TM::lavaHoleHighlightEffectPool() {
    return Make(_lavaHoleHighlightEffectPool, &TM::lavaHoleHighlightEffect, 1, false, 1);
}
// The four slots share one type, so the compiler would not notice Mask1Pool being given
// _Mask2Pool.
const Slot<ZMMask>& TM::Mask1Pool() { return Make(_Mask1Pool, &TM::Mask1, 1, false, 1); }
const Slot<ZMMask>& TM::Mask2Pool() { return Make(_Mask2Pool, &TM::Mask2, 1, false, 1); }
const Slot<ZMMask>& TM::Mask3Pool() { return Make(_Mask3Pool, &TM::Mask3, 1, false, 1); }
const Slot<ZMMask>& TM::Mask4Pool() { return Make(_Mask4Pool, &TM::Mask4, 1, false, 1); }

// Lists the slots by hand: a slot added above needs its line here too, or it keeps its pool when
// ResetWorldStatics runs.
void TM::ResetMaskPools() {
    _maskPool.reset();
    _maskRespawnEffectPool.reset();
    _maskExplodeEffectPool.reset();
    _lavaHoleHighlightEffectPool.reset();
    _Mask1Pool.reset(), _Mask2Pool.reset(), _Mask3Pool.reset(), _Mask4Pool.reset();
}
