/*
 * Writes the platform's turn into the material as a sine and cosine, skipping frames where the
 * angle is unchanged.
 */
#include "diagnostics/LavaHoleTest.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"

void LavaHoleTest::Start() {
    if (auto* r = GetComponent<eng::render::Renderer>()) mat = r->material();
    if (!mat) eng::log::warning("LavaHoleTest - no renderer with a material on " + gameObject().name);
    pltAngSin = eng::render::propertyToID("_Sin");
    pltAngCos = eng::render::propertyToID("_Cos");
}

void LavaHoleTest::LateUpdate() {
    eng::Transform* t = platform.get();
    if (!t || !mat) return;
    const float angle = t->eulerAngles().y;
    // prevPAng starts at -999, so a first reading of 0 still gets written.
    if (angle == prevPAng) return;
    prevPAng = angle;
    // A reading of 90 becomes 270 degrees: sine -1, cosine 0.
    pAng = (360.0f - angle) * BRVMath::Deg2Rad;
    mat->SetFloat(pltAngSin, std::sin(pAng));
    mat->SetFloat(pltAngCos, std::cos(pAng));
}

void LavaHoleTest::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(platform), "LavaHoleTest::platform");
}
