// The state-bound switches of single components: each fixes the kind of component that
// ZMComponentController switches (the god rocks' switch, ZMGodRockController, lives with them in the
// world). Depends on: ZMComponentController and the switched kinds.
#pragma once

#include "eng/audio.hpp"
#include "eng/render.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "game/core/ZMComponentController.hpp"
#include "render/QXLiquid.hpp"
#include "render/SwitchedComponents.hpp"

class ZMAudioSourceController : public ZMComponentController<eng::AudioSource> {};
class ZMCameraController : public ZMComponentController<eng::render::Camera> {};
class ZMColor32MeshController : public ZMComponentController<Color32Mesh> {};
class ZMFloatyMovementStateController : public ZMComponentController<FloatyMovement> {};
class ZMLightController : public ZMComponentController<eng::render::Light> {};
class ZMLiquidController : public ZMComponentController<QXLiquid> {};
class ZMPanableRotatorController : public ZMComponentController<BRVPanableRotator> {};
class ZMTriGrid32Controller : public ZMComponentController<TriGrid32> {};
class ZMTriGridBrushController : public ZMComponentController<TriGridBrush> {};
class ZMTriGridSpriteRendererController : public ZMComponentController<TriGridSpriteRenderer> {};

#include "game/core/QXBounceShape.hpp"
class ZMBounceShapeController : public ZMComponentController<QXBounceShape> {};
