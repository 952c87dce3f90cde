#include "render/QXLiquid.hpp"

#include <algorithm>
#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVTime.hpp"

void QXLiquid::Awake() {
    if (res < 1) res = 1;
    resSq = res * (res + 1);
    startTime = eng::time::time();
    buffer1.assign(static_cast<std::size_t>(resSq), 0.0f);
    buffer2.assign(static_cast<std::size_t>(resSq), 0.0f);
}

void QXLiquid::Start() { eng::startRoutine(*this, SplashTest(), "SplashTest"); }

eng::Routine QXLiquid::SplashTest() {
    while (true) {
        SplashAtXY(eng::random::range(0, res), eng::random::range(0, res), splashTestPower, true);
        co_await eng::seconds(splashTestInterval);
    }
}

void QXLiquid::Update() {
    timeSinceStart = eng::time::time() - startTime;
    if (eng::time::timeScale() != 0.0f && !BRVTime::IsPaused) Process();
}

int QXLiquid::IndexWithXY(int x, int y) const {
    x = std::clamp(x, 0, res - 1);
    y = std::clamp(y, 0, res - 1);
    return x + y * res;
}

void QXLiquid::SetBuffer(int index, float value, bool keepMax) {
    std::vector<float>& b = PrimaryBuffer();
    if (b.empty()) {
        BRVDebug::Log("QXLiquid - Null Buffer");
        BRVDebug::BreakIf(true);
        return;
    }
    if (index < 0 || index >= static_cast<int>(b.size())) {
        BRVDebug::Log("Index out of range:", 0, "<", index, ">", static_cast<int>(b.size()));
        BRVDebug::BreakIf(true);
        return;
    }
    float& cell = b[static_cast<std::size_t>(index)];
    cell = keepMax ? std::max(cell, value) : value;
}

void QXLiquid::SplashAtXY(int x, int y, float power, bool keepMax) {
    const float p = power * 0.8f;
    SetBuffer(x, y, power, keepMax);
    SetBuffer(x, y - 1, p, keepMax);
    SetBuffer(x, y + 1, p, keepMax);
    SetBuffer(x + 1, y, p, keepMax);
    SetBuffer(x - 1, y, p, keepMax);
    SetBuffer(x - 1, y - 1, p, keepMax);
    SetBuffer(x - 1, y + 1, p, keepMax);
    SetBuffer(x + 1, y + 1, p, keepMax);
    SetBuffer(x + 1, y - 1, p, keepMax);
}

void QXLiquid::CollisionSplash(const glm::vec3& position, float power, bool keepMax) {
    const glm::vec3 p = transform().InverseTransformPoint(position) + glm::vec3(0.5f);
    const float span = static_cast<float>(res - 1);
    const int x = std::clamp(static_cast<int>(std::nearbyint(p.x * span)), 0, res - 1);
    const int y = std::clamp(static_cast<int>(std::nearbyint(p.z * span)), 0, res - 1);
    SplashAtXY(x, y, power, keepMax);
}

void QXLiquid::CollisionSplashSpread(const glm::vec3& position, const glm::vec3& v, float power, bool keepMax) {
    CollisionSplash(position + glm::vec3(v.x, 0.0f, v.z), power, keepMax);
    CollisionSplash(position + glm::vec3(-v.x, 0.0f, v.z), power, keepMax);
    CollisionSplash(position + glm::vec3(-v.x, 0.0f, -v.z), power, keepMax);
    CollisionSplash(position + glm::vec3(v.x, 0.0f, -v.z), power, keepMax);
}

void QXLiquid::Process() {
    std::vector<float>& R = PrimaryBuffer();
    std::vector<float>& W = SecondaryBuffer();
    if (R.size() != static_cast<std::size_t>(resSq) || W.size() != R.size()) return;
    for (int i = 0; i < resSq; ++i) {
        const int x = i % res;
        const float left = x != 0 ? R[static_cast<std::size_t>(i - 1)] : 0.0f;
        const float right = x != res - 1 ? R[static_cast<std::size_t>(i + 1)] : 0.0f;
        const float up = i >= res ? R[static_cast<std::size_t>(i - res)] : 0.0f;
        const float down = i + res <= resSq - 1 ? R[static_cast<std::size_t>(i + res)] : 0.0f;
        float& w = W[static_cast<std::size_t>(i)];
        w = (left + right + up + down) / n1 - w;
        w = w - w / n2;
    }
    bufferSwap = !bufferSwap;
}
