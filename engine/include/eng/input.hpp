// Input: touches with phases, the mouse, tilt (acceleration in g), keys (the back key is Escape) and
// game controllers, fed by a back-end (SDL in a window) or by scripts and tests. Depends on: glm.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};      // pixels, origin at the bottom left
    glm::vec2 deltaPosition{0.0f}; // since the last frame
    float deltaTime = 0.0f;        // since the last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Plus,
    Minus,
    LeftAlt,
    RightAlt,
    Count
};
// "Escape", "Space", "A", "0", "F1", "Left"...; Key::None when unknown.
Key keyFromName(std::string_view name);
const char* keyName(Key k);

// This frame's touches, in the order their fingers went down.
const std::vector<Touch>& touches();
int touchCount();
// The i-th touch (a default touch and a log line when out of range).
Touch getTouch(int i);

// Device acceleration in g (x right, y up, z out of the screen): (0, 0, -1) lying flat face up.
glm::vec3 acceleration();

bool getKey(Key k);
bool getKeyDown(Key k); // pressed this frame
bool getKeyUp(Key k);   // released this frame
bool anyKeyDown();

glm::vec2 mousePosition(); // pixels, origin at the bottom left
bool getMouseButton(int b);
bool getMouseButtonDown(int b);
bool getMouseButtonUp(int b);
float mouseScrollDelta();

// Game controllers.
struct Controller {
    int id = 0;
    std::string name;
    std::uint32_t buttons = 0; // bit i = button i held
    glm::vec2 leftStick{0.0f}, rightStick{0.0f}, dpad{0.0f};
    float leftTrigger = 0.0f, rightTrigger = 0.0f; // 0 at rest .. 1 pulled fully
};
const std::vector<Controller>& controllers();

// The screen in pixels and its density.
int screenWidth();
int screenHeight();
float screenDpi();
void setScreen(int width, int height, float dpi);

// ----- feeding (back-ends, scripts, tests) --------------------------------------------------
// Touch changes take effect at the next frame's input phase; a press and release fed in one frame
// still shows Began on one frame and Ended on the next.
void touchDown(int fingerId, glm::vec2 pixel);
void touchMove(int fingerId, glm::vec2 pixel);
void touchUp(int fingerId, glm::vec2 pixel);
void cancelTouches(); // every touch ends as Canceled (focus loss)
void setAcceleration(glm::vec3 g);
void keyDown(Key k);
void keyUp(Key k);
void pressKey(Key k); // down this frame, up the next
void mouseMove(glm::vec2 pixel);
void mouseButton(int b, bool down);
void mouseScroll(float delta);
void setControllers(std::vector<Controller> list);

// Frame-loop entry point: turns what was fed into this frame's state.
void beginFrame(float frameSeconds);
void reset();

} // namespace eng::input
