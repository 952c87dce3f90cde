/*
 * Turns a horizontal drag into a platform angle, and the last frames of that drag into a spin
 * after release. Update keeps a fixed order: a press anchors the angle and the x position, the
 * drag step sets the angle and stores a sample, the release turns the samples into
 * momentumCounter, and coasting spends it from the same frame on. The release has to read the
 * samples before it clears them. platformAngle stays unrounded throughout; the snapped value goes
 * only to the platform.
 */
#include "game/core/QXPlatformControllerMomentum.hpp"

#include <algorithm>
#include <cmath>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"
#include "framework/DebugValue.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/QXPlatform.hpp"

void QXPlatformControllerMomentum::Awake() {
    platform = eng::Ref<QXPlatform>(GetComponent<QXPlatform>());
    // The ring index is taken modulo the buffer size, so at least one slot is needed.
    if (sampleSize < 1) {
        BRVDebug::LogError("sampleSize must be at least 1, was", sampleSize);
        sampleSize = 1;
    }
    sample.assign(static_cast<std::size_t>(sampleSize), 0.0f);
    ResetSample();
    if (!eng::app::isDevelopment()) return;
    auto* box = eng::GameObject::Create("SampleTotalBox", transform().parent());
    box->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeCubeMesh());
    auto material = std::make_shared<eng::render::Material>("Unlit/VertexColor");
    material->setMainColor({1.0f, 1.0f, 0.0f, 1.0f});
    box->AddComponent<eng::render::MeshRenderer>()->setSharedMaterial(std::move(material));
    sampleTotalBox = eng::Ref<eng::Transform>(&box->transform());
    ShowSampleTotal();
}

void QXPlatformControllerMomentum::ShowSampleTotal() {
    eng::Transform* box = sampleTotalBox.get();
    if (!box) return;
    const float total = GetSampleTotal();
    const float height = std::max(0.01f, std::fabs(total));
    box->localScale = {0.3f, height, 0.3f};
    // Shifting by half the height keeps one end at the platform's level: a total of 0.2 moves the
    // box 0.1 up, -0.2 moves it 0.1 down.
    box->localPosition =
        transform().localPosition + glm::vec3(4.0f, (total < 0.0f ? -0.5f : 0.5f) * height, 0.0f);
}

void QXPlatformControllerMomentum::Angle(float value) {
    if (QXPlatform* p = platform.get()) p->SetPlatformAngle(value, true);
}

void QXPlatformControllerMomentum::Update() {
    Press();
    DragStep();
    Release();
    Coast();
    momentumCounter *= InputDown() ? momentumDegrade : angularDrag;
    DeveloperKey();
    ShowSampleTotal();
}

void QXPlatformControllerMomentum::Press() {
    if (InputDown()) return;
    if (eng::input::getMouseButtonDown(0)) {
        SetInput(mouseDown, true);
        inputDownX = ConvertInputXToViewportX(eng::input::mousePosition().x);
    } else if (eng::input::touchCount() > 0 &&
               eng::input::getTouch(0).phase == eng::input::TouchPhase::Began) {
        inputDownX = inputPreviousX = ConvertInputXToViewportX(eng::input::getTouch(0).position.x);
        SetInput(touchDown, true);
    }
}

void QXPlatformControllerMomentum::DragStep() {
    if (!InputDown() || !GetInputX(inputActiveX)) return;
    const float previous = platformAngle;
    // Measured from the press and not from the last frame, so errors do not pile up. With a speed
    // of 180, moving from 0.5 to 0.6 turns the angle by -18.
    platformAngle = inputDownAngle - (inputActiveX - inputDownX) * rotationDragSpeed;
    previousAngle = previous;
    Angle(BRVMath::RoundTo(platformAngle, 4.5f));
    const float d = angle_util::DeltaAngle(previousAngle, platformAngle);
    momentumCounter += d * angleToSampleRatio;
    // Stored with the opposite sign; SetInput negates the total again, so the coasting follows the
    // drag.
    AddSample(-(d * angleToSampleRatio));
    inputPreviousX = inputActiveX;
}

void QXPlatformControllerMomentum::Release() {
    if (mouseDown && !eng::input::getMouseButton(0)) SetInput(mouseDown, false);
    // A touch that has ended may still be counted; GetInputX already refuses it, so no sample is
    // added while this waits for the count to reach 0.
    if (touchDown && eng::input::touchCount() == 0) SetInput(touchDown, false);
}

void QXPlatformControllerMomentum::Coast() {
    if (InputDown()) return;
    // A momentum that is not a finite number (a bad scene value) stops the platform instead of
    // writing it into the platform's angle.
    if (!std::isfinite(momentumCounter)) {
        BRVDebug::LogError("Momentum is not a number, stopping", momentumCounter);
        momentumCounter = 0.0f;
        return;
    }
    if (momentumCounter == 0.0f) return;
    // This last pass adds nothing, and the next frame returns above. With the defaults, a momentum
    // of 36 at 60 frames a second halves each frame, moves the angle in seven frames and adds
    // about 11.9 degrees in all.
    if (std::fabs(momentumCounter) < 0.5f) momentumCounter = 0.0f;
    platformAngle += momentumCounter * momentumPower * eng::time::deltaTime();
    Angle(BRVMath::RoundTo(platformAngle, 4.5f));
}

void QXPlatformControllerMomentum::DeveloperKey() {
    if (!eng::app::isDevelopment() || !eng::input::getKeyDown(eng::input::Key::Space)) return;
    momentumCounter = rotationDragSpeed;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->AddTorque({0.0f, momentumCounter, 0.0f});
}

void QXPlatformControllerMomentum::SetInput(bool& inputDown, bool isInputDown) {
    if (inputDown == isInputDown) return;
    if (isInputDown) {
        // A press catches a coasting platform: the drag starts from the current unrounded angle
        // and the momentum is dropped.
        inputDownAngle = previousAngle = platformAngle;
        momentumCounter = 0.0f;
    } else {
        const float total = GetSampleTotal();
        // With the defaults a total of 0.2 gives 36 and can coast, while 0.15 gives 27, which is
        // under the deadzone of 30 and stops the platform.
        const float power = total * rotationDragSpeed;
        momentumCounter = -power;
        if (std::fabs(power) < spinPowerDeadzone || IsSampleEndCancelled()) momentumCounter = 0.0f;
        BRVDebug::Log("Spin", momentumCounter, GetSampleDebug());
        ResetSample();
    }
    inputDown = isInputDown;
}

bool QXPlatformControllerMomentum::GetInputX(float& inputX) const {
    if (mouseDown && eng::input::getMouseButton(0)) {
        inputX = ConvertInputXToViewportX(eng::input::mousePosition().x);
        return true;
    }
    if (touchDown && HasTouchAndIsDown()) {
        inputX = ConvertInputXToViewportX(eng::input::getTouch(0).position.x);
        return true;
    }
    inputX = 0.5f;
    return false;
}

void QXPlatformControllerMomentum::AddSample(float n) {
    if (sample.empty()) return;
    sample[static_cast<std::size_t>(samplePointer)] = n;
    // Once the buffer has wrapped this is the oldest slot, the next to be overwritten.
    samplePointer = (samplePointer + 1) % static_cast<int>(sample.size());
    ++sampleCounter;
}

void QXPlatformControllerMomentum::ResetSample() {
    for (float& s : sample)
        s = 0.0f;
    samplePointer = 0;
    sampleCounter = 0;
}

float QXPlatformControllerMomentum::GetSampleTotal() const {
    float total = 0.0f;
    for (float s : sample)
        total += s;
    return total;
}

float QXPlatformControllerMomentum::GetSampleAverage() const {
    return sampleSize > 0 ? GetSampleTotal() / static_cast<float>(sampleSize) : 0.0f;
}

bool QXPlatformControllerMomentum::IsSampleEndCancelled() const {
    if (sample.empty()) return true;
    const int size = static_cast<int>(sample.size());
    int n = nullEndSampleCount;
    if (n > size) {
        BRVDebug::LogError("nullEndSampleCount is larger than the sample size");
        n = size;
    }
    for (int i = size - std::max(0, n); i < size; ++i) {
        // samplePointer is one past the newest sample, so the highest values of i reach the newest
        // ones. With size 5, count 2 and pointer 2, i of 3 and 4 reads slots 0 and 1.
        const int slot = (i + samplePointer) % size;
        const float value = sample[static_cast<std::size_t>(slot)];
        BRVDebug::Log(slot, value, nullSampleMeasure);
        // One sample above the measure is enough to keep the spin; at the default ratio, 0.035 is
        // a turn of 3.5 degrees in one frame.
        if (std::fabs(value) > nullSampleMeasure) return false;
    }
    return true;
}

std::string QXPlatformControllerMomentum::GetSampleDebug() const {
    if (sample.empty()) return "[NULL]";
    std::string out = "[" + std::to_string(sample.size()) + "]";
    const int size = static_cast<int>(sample.size());
    for (int i = 0; i < size; ++i) {
        if (i > 0) out += ", ";
        out += DebugValue(sample[static_cast<std::size_t>((samplePointer + i) % size)]).plainText();
    }
    return out;
}

bool QXPlatformControllerMomentum::HasTouchAndIsDown() const {
    if (eng::input::touchCount() == 0) return false;
    const auto phase = eng::input::getTouch(0).phase;
    return phase == eng::input::TouchPhase::Began || phase == eng::input::TouchPhase::Moved ||
           phase == eng::input::TouchPhase::Stationary;
}

float QXPlatformControllerMomentum::ConvertInputXToViewportX(float inputX) const {
    const int w = eng::input::screenWidth();
    // A width of 1080 turns 270 into 0.25; without a width the centre is assumed.
    return w > 0 ? inputX / static_cast<float>(w) : 0.5f;
}
