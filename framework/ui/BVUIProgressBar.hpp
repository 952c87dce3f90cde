// A widget for progress bars; it adds nothing to BVUIWidget. Depends on: BVUIWidget.
#pragma once

#include "framework/ui/BVUIWidget.hpp"

class BVUIProgressBar : public BRV::UI::BVUIWidget {};
