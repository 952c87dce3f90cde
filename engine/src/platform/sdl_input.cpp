// The SDL input back-end: window events into eng::app, mouse as touch 0, keys, tilt from arrow keys and
// the wheel, and game controllers into eng::input.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/window.hpp"
#include "platform/platform_internal.hpp"

namespace {
// Marks the window events the engine's own synthetic input sends (in data2, unused by those events).
constexpr Sint32 kSyntheticWindowEvent = 0x5a554d49;
} // namespace

namespace eng::window {
namespace {

// Input state kept from one pump to the next. Event handlers change it while the queue drains;
// updateTilt() and readPads() then turn it into what eng::input sees for the frame.
struct Back {
    std::vector<std::pair<int, EventFilter>> filters;
    int nextFilter = 0;
    // Open controllers by joystick instance id, which stays the same while a device is attached,
    // unlike its device index. Each entry holds one SDL open that closePad() or stopInput() must
    // close.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    // mouseDown means touch 0 is in progress, and minimized means a pause was announced and not
    // yet ended. Both keep begin and end notifications paired.
    bool padsChanged = false, mouseDown = false, minimized = false;
    // Tilts are in g. wheelTilt stays until it is cleared or scrolled back, while keyTilt moves by
    // itself towards the arrow keys held.
    float tiltStep = 0.25f, wheelTilt = 0.0f, keyTilt = 0.0f;
    bool leftHeld = false, rightHeld = false;
    bool started = false;
};
// The state is built on first use and shared by the window events, startInput() and stopInput().
Back& B() {
    static Back b;
    return b;
}

// Several SDL keys may share one engine key, such as Return and keypad Enter. Key::None means the
// key is not reported at all.
input::Key mapKey(SDL_Keycode k) {
    using input::Key;
    // The three range tests rely on consecutive enumerators in Key as well as in SDL: SDLK_c is 2
    // past SDLK_a, so it gives Key::A + 2. Reordering Key would break them and toSdl() alike.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return Key::Minus;
    default:
        return Key::None;
    }
}

// Window coordinates (top-left origin) to drawable pixels with the origin at the bottom left.
glm::vec2 toPixels(int x, int y) {
    // Sizes stay 0 without a window; the scale then falls back to 1, which avoids dividing by
    // zero.
    int ww = 0, wh = 0;
    detail::windowSize(ww, wh);
    const float sx = ww > 0 ? static_cast<float>(width()) / ww : 1.0f,
                sy = wh > 0 ? static_cast<float>(height()) / wh : 1.0f;
    // The row is flipped before scaling. In a 600-high window with a 1200-pixel drawable, y = 0
    // gives 599 * 2 = 1198 and y = 599 gives 0.
    return {static_cast<float>(x) * sx, static_cast<float>(wh - 1 - y) * sy};
}

// Takes a device index, valid only for the current device list, and files the pad under its
// instance id. Joysticks without a controller mapping are skipped.
void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    // A pad can arrive twice, from the scan in startInput() and from SDL's added event. SDL counts
    // opens of one device, so closing here gives back just the extra one and the stored handle
    // stays valid.
    if (B().pads.count(id)) {
        SDL_GameControllerClose(gc);
        return;
    }
    B().pads[id] = gc;
    B().padsChanged = true;
    const char* name = SDL_GameControllerName(gc);
    log::info(std::string("Game controller attached: ") + (name ? name : "unknown"));
}

// Takes an instance id, not a device index. An id that was never opened, such as a plain
// joystick's, does nothing.
void closePad(SDL_JoystickID id) {
    auto it = B().pads.find(id);
    if (it == B().pads.end()) return;
    const char* name = SDL_GameControllerName(it->second);
    log::info(std::string("Game controller detached: ") + (name ? name : "unknown"));
    SDL_GameControllerClose(it->second);
    B().pads.erase(it);
    // Makes readPads() report the list even if this was the last pad; otherwise eng::input would
    // keep showing it.
    B().padsChanged = true;
}

float axis(SDL_GameController* gc, SDL_GameControllerAxis a) {
    // SDL's range is -32768 to 32767, so the lowest value divides to just under -1 and the clamp
    // brings it back.
    const float v = static_cast<float>(SDL_GameControllerGetAxis(gc, a)) / 32767.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

// Builds a complete snapshot of the open pads each pump, so eng::input gets current states and not
// single button events.
void readPads() {
    std::vector<input::Controller> list;
    for (auto& [id, gc] : B().pads) {
        input::Controller c;
        c.id = id;
        const char* name = SDL_GameControllerName(gc);
        c.name = name ? name : "";
        // Bit b stands for SDL button b: A (0) and B (1) held together give 3. The limit of 32
        // keeps the shift within an unsigned int.
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < 32; ++b)
            if (SDL_GameControllerGetButton(gc, static_cast<SDL_GameControllerButton>(b)))
                c.buttons |= 1u << b;
        // Stick y grows upwards here (SDL's grows downwards).
        c.leftStick = {axis(gc, SDL_CONTROLLER_AXIS_LEFTX), -axis(gc, SDL_CONTROLLER_AXIS_LEFTY)};
        c.rightStick = {axis(gc, SDL_CONTROLLER_AXIS_RIGHTX), -axis(gc, SDL_CONTROLLER_AXIS_RIGHTY)};
        // A trigger only pulls one way, so a negative reading counts as released.
        c.leftTrigger = std::max(0.0f, axis(gc, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        c.rightTrigger = std::max(0.0f, axis(gc, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        auto held = [gc](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(gc, b) ? 1.0f : 0.0f;
        };
        // Opposite directions held together cancel to 0, and up is positive as on the sticks.
        c.dpad = {held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                  held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)};
        list.push_back(std::move(c));
    }
    // With no pads, an empty list is sent once after the last one goes, and then nothing until a
    // pad appears.
    if (!list.empty() || B().padsChanged) input::setControllers(std::move(list));
    B().padsChanged = false;
}

// Arrow keys held tilt towards their side at 3 g a second and come back when let go; wheel notches add
// a standing tilt that Up or Down clears.
void updateTilt() {
    Back& b = B();
    // Both arrows held ask for 0, the same as neither.
    const float want = (b.rightHeld ? 1.0f : 0.0f) - (b.leftHeld ? 1.0f : 0.0f);
    // At 60 frames a second the step is 0.05, so full tilt takes 20 frames. The cap of 0.1 s
    // limits a long frame to a step of 0.3. The min and max below stop at the target, so the tilt
    // does not swing around it.
    const float step = 3.0f * std::clamp(time::unscaledDeltaTime(), 0.0f, 0.1f);
    if (b.keyTilt < want)
        b.keyTilt = std::min(want, b.keyTilt + step);
    else if (b.keyTilt > want)
        b.keyTilt = std::max(want, b.keyTilt - step);
    // Wheel and keys add up before the clamp: 0.5 from the wheel and 1 from the right key give 1,
    // not 1.5.
    const float x = std::clamp(b.wheelTilt + b.keyTilt, -1.0f, 1.0f);
    // z is chosen to keep the vector one g long: x = 0.6 gives z = -0.8, and no tilt gives -1. The
    // max guards the root against a negative rounding result.
    input::setAcceleration({x, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x * x))});
}

// A run on the virtual clock repeats exactly: the desktop's focus and visibility changes (another window
// opening on the same display) do not reach it, only those sent as synthetic input.
bool ignoredOnTheVirtualClock(const SDL_WindowEvent& e) {
    if (!time::virtualClock() || e.data2 == kSyntheticWindowEvent) return false;
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    // Size changes are let through whatever their source, so the screen size stays right on the
    // virtual clock too.
    default:
        return false;
    }
}

void windowEvent(const SDL_WindowEvent& e) {
    Back& b = B();
    if (ignoredOnTheVirtualClock(e)) return;
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        detail::screenChanged();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        app::notifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The touch is cancelled, not lifted. Clearing mouseDown makes a later button release find
        // no touch to end. The arrow flags are cleared because their key-up may go to another
        // window; keyTilt then eases back to 0 in updateTilt().
        input::cancelTouches();
        b.mouseDown = false;
        b.leftHeld = b.rightHeld = false;
        app::notifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // Minimizing may send both MINIMIZED and HIDDEN; the flag lets only the first one pause.
        // Likewise only the first of the events below resumes, and a SHOWN with no earlier pause
        // does nothing.
        if (!b.minimized) b.minimized = true, app::notifyPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (b.minimized) b.minimized = false, app::notifyPause(false);
        break;
    default:
        break;
    }
}

void mouseButtonEvent(const SDL_MouseButtonEvent& e, bool down) {
    const glm::vec2 p = toPixels(e.x, e.y);
    const int button = e.button == SDL_BUTTON_LEFT     ? 0
                       : e.button == SDL_BUTTON_RIGHT  ? 1
                       : e.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
    // Other buttons, such as the side ones, have no engine number and only update the pointer
    // position.
    if (button >= 0) input::mouseButton(button, down);
    input::mouseMove(p);
    if (button != 0) return;
    // Only the left button acts as a finger. A second press or a release without a press is
    // dropped, so touchDown and touchUp alternate.
    if (down && !B().mouseDown)
        input::touchDown(0, p), B().mouseDown = true;
    else if (!down && B().mouseDown)
        input::touchUp(0, p), B().mouseDown = false;
}

// Gets the events that no filter took. Controller buttons and axes are absent here because
// readPads() polls them.
void handle(const SDL_Event& e) {
    Back& b = B();
    switch (e.type) {
    case SDL_QUIT:
        app::quit();
        break;
    case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        mouseButtonEvent(e.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        mouseButtonEvent(e.button, false);
        break;
    case SDL_MOUSEMOTION: {
        const glm::vec2 p = toPixels(e.motion.x, e.motion.y);
        input::mouseMove(p);
        // Plain hovering moves the mouse but is no touch; only a drag moves touch 0.
        if (b.mouseDown) input::touchMove(0, p);
        break;
    }
    case SDL_MOUSEWHEEL: {
        const float notches =
            static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        input::mouseScroll(notches);
        // The clamp is applied to the stored sum, so notches past the limit do not pile up: at 1,
        // one notch back with the default step gives 0.75 at once.
        b.wheelTilt = std::clamp(b.wheelTilt + notches * b.tiltStep, -1.0f, 1.0f);
        break;
    }
    case SDL_KEYDOWN:
        // Auto-repeat is dropped, so a held key gives one keyDown.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_UP || e.key.keysym.sym == SDLK_DOWN) b.wheelTilt = 0.0f;
        if (e.key.keysym.sym == SDLK_LEFT) b.leftHeld = true;
        if (e.key.keysym.sym == SDLK_RIGHT) b.rightHeld = true;
        if (auto k = mapKey(e.key.keysym.sym); k != input::Key::None) input::keyDown(k);
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_LEFT) b.leftHeld = false;
        if (e.key.keysym.sym == SDLK_RIGHT) b.rightHeld = false;
        if (auto k = mapKey(e.key.keysym.sym); k != input::Key::None) input::keyUp(k);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device, which is a device index; for a removed one, below, it is an
        // instance id. That is why openPad() and closePad() take different numbers.
        openPad(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(e.cdevice.which);
        break;
    default:
        break;
    }
}

} // namespace

int addEventFilter(EventFilter f) {
    // Ids count up from 1 and are not reused, so 0 can never name a filter.
    B().filters.emplace_back(++B().nextFilter, std::move(f));
    return B().nextFilter;
}

// An unknown or already removed id does nothing.
void removeEventFilter(int id) {
    std::erase_if(B().filters, [id](const auto& p) { return p.first == id; });
}

// Affects later notches only; the tilt already gathered stays. A step of 0 turns wheel tilt off,
// while scrolling is still reported.
void setTiltStep(float g) { B().tiltStep = std::clamp(g, 0.0f, 1.0f); }

// Drains the queue first and then derives tilt and pads, so both reflect the events of this same
// pump.
void pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool taken = false;
        // The copy is taken for each event: a filter removed during a call still sees the current
        // event if its turn has not come, and one added starts with the next event.
        const auto filters = B().filters; // a filter may remove itself
        for (const auto& [id, f] : filters)
            taken = f(&e) || taken;
        // Every filter is called even after one took the event, because f(&e) stands before the
        // ||. One true result is enough to keep the event from the engine.
        if (!taken) handle(e);
    }
    if (!B().started) return;
    updateTilt();
    readPads();
}

} // namespace eng::window

namespace eng::platform {

// A second call without stopInput() between does nothing. A failure to start controllers is only
// logged: started is still set, so tilt from keys and wheel goes on working.
void startInput() {
    auto& b = window::B();
    if (b.started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log::warning(std::string("window: game controllers are not available: ") + SDL_GetError());
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        window::openPad(i);
    b.started = true;
}

// Pads are closed before their subsystem quits, since the handles are not valid after it. The
// empty list tells eng::input that no controller is left.
void stopInput() {
    auto& b = window::B();
    if (!b.started) return;
    for (auto& [id, gc] : b.pads)
        SDL_GameControllerClose(gc);
    b.pads.clear();
    input::setControllers({});
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    b.started = false;
    b.mouseDown = false;
}

} // namespace eng::platform

namespace eng::platform::synthetic {
namespace {
// SDL copies the event into its queue, so callers may pass a local.
void push(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}
// Gives 0, SDL's id for no window, when none is open.
Uint32 windowId() {
    return window::sdlWindow() ? SDL_GetWindowID(static_cast<SDL_Window*>(window::sdlWindow())) : 0;
}
} // namespace

// Numbers other than 0 and 1 send the middle button. Coordinates go in unconverted, as toPixels()
// flips and scales them when the event is handled.
void mouseButton(int x, int y, bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId();
    e.button.button = static_cast<Uint8>(button == 0   ? SDL_BUTTON_LEFT
                                         : button == 1 ? SDL_BUTTON_RIGHT
                                                       : SDL_BUTTON_MIDDLE);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x, e.button.y = y;
    push(e);
}

// Only the absolute position is set; the relative movement stays 0, which a filter reading it
// would see.
void mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.x = x, e.motion.y = y;
    push(e);
}

void wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId();
    e.wheel.y = notches;
    // The normal direction keeps the sign of notches, where a flipped one would be reversed in
    // handle().
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(e);
}

// The way back from mapKey(), with one SDL key for each engine key: Return gives the main key, not
// the keypad's. An unlisted key becomes SDLK_UNKNOWN, which mapKey() turns into Key::None, so
// nothing is reported.
SDL_Keycode toSdl(input::Key k) {
    using input::Key;
    const int i = static_cast<int>(k);
    if (k >= Key::A && k <= Key::Z) return SDLK_a + (i - static_cast<int>(Key::A));
    if (k >= Key::Num0 && k <= Key::Num9) return SDLK_0 + (i - static_cast<int>(Key::Num0));
    if (k >= Key::F1 && k <= Key::F12) return SDLK_F1 + (i - static_cast<int>(Key::F1));
    switch (k) {
    case Key::Escape:
        return SDLK_ESCAPE;
    case Key::Space:
        return SDLK_SPACE;
    case Key::Return:
        return SDLK_RETURN;
    case Key::Backspace:
        return SDLK_BACKSPACE;
    case Key::Tab:
        return SDLK_TAB;
    case Key::Left:
        return SDLK_LEFT;
    case Key::Right:
        return SDLK_RIGHT;
    case Key::Up:
        return SDLK_UP;
    case Key::Down:
        return SDLK_DOWN;
    case Key::LeftShift:
        return SDLK_LSHIFT;
    case Key::LeftAlt:
        return SDLK_LALT;
    case Key::RightAlt:
        return SDLK_RALT;
    case Key::RightShift:
        return SDLK_RSHIFT;
    case Key::LeftControl:
        return SDLK_LCTRL;
    case Key::RightControl:
        return SDLK_RCTRL;
    case Key::Plus:
        return SDLK_PLUS;
    case Key::Minus:
        return SDLK_MINUS;
    default:
        return SDLK_UNKNOWN;
    }
}

void key(input::Key k, bool down) {
    const SDL_Keycode sdlKeycode = toSdl(k);
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlKeycode;
    // handle() goes by sym alone; the scancode is filled in for event filters that read it.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    push(e);
}

void windowChange(WindowChange c, bool fromDesktop) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId();
    switch (c) {
    case WindowChange::FocusLost:
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        break;
    case WindowChange::FocusGained:
        e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    case WindowChange::Minimized:
        e.window.event = SDL_WINDOWEVENT_MINIMIZED;
        break;
    case WindowChange::Restored:
        e.window.event = SDL_WINDOWEVENT_RESTORED;
        break;
    case WindowChange::Resized:
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        break;
    }
    // A resize stays unmarked: it passes the virtual clock's check anyway, and in SDL's size event
    // data2 is the height.
    if (c != WindowChange::Resized && !fromDesktop) e.window.data2 = kSyntheticWindowEvent;
    push(e);
}

void quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
}

namespace {
// Joysticks opened by attachController(), by instance id. This open is separate from the one
// openPad() makes for the same device.
std::map<int, SDL_Joystick*>& virtualPads() {
    static std::map<int, SDL_Joystick*> pads;
    return pads;
}
} // namespace

// Needs startInput() to have started the controller subsystem. SDL queues an added event, so the
// pad reaches eng::input at a later pump, with the returned number as its Controller id.
int attachController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return -1;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return -1;
    SDL_Joystick* j = SDL_JoystickOpen(index);
    if (!j) return -1;
    const int id = SDL_JoystickInstanceID(j);
    virtualPads()[id] = j;
    return id;
}

// Sets the virtual device's state, which SDL picks up when it next updates joysticks, as
// pumpEvents() makes it do. An unknown pad number is ignored.
void controllerButton(int pad, int button, bool down) {
    if (auto it = virtualPads().find(pad); it != virtualPads().end())
        SDL_JoystickSetVirtualButton(it->second, button, down ? 1 : 0);
}

// The clamp keeps the product within Sint16. 0.5 becomes 16383, the fraction being cut off, and
// axis() reads it back as just under 0.5.
void controllerAxis(int pad, int axis, float value) {
    if (auto it = virtualPads().find(pad); it != virtualPads().end())
        SDL_JoystickSetVirtualAxis(it->second, axis,
                                   static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

void detachController(int pad) {
    auto it = virtualPads().find(pad);
    if (it == virtualPads().end()) return;
    // SDL detaches by device index, which shifts as devices come and go, so the current index is
    // looked up from the instance id. The loop ends at the match because detaching changes the
    // list.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == pad) {
            // Closed while the device still exists, before it is detached. The removed event that
            // follows lets closePad() release the engine's own handle.
            SDL_JoystickClose(it->second);
            SDL_JoystickDetachVirtual(i);
            break;
        }
    virtualPads().erase(it);
}

} // namespace eng::platform::synthetic
