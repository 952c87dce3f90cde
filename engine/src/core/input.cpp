// The input model: fed events become this frame's touches, keys, mouse, tilt and controllers.
#include "eng/input.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include "eng/log.hpp"

namespace eng::input {

namespace {

// Input calls arrive at any point between frames and are mostly queued in one shared State;
// beginFrame turns the queues into what the getters report until the next frame. Key and mouse
// button edges are worked out by comparing fed events with the held state, while touch events pass
// through advanceTouches, which spreads them over frames so that a quick tap is still seen phase
// by phase. Mouse position, acceleration, controllers and screen size skip the queues and are
// readable at once.
enum class FeedKind { Down, Move, Up, Cancel };
struct Feed {
    FeedKind kind;
    int finger;
    glm::vec2 pos;
};

// One press of a finger from Began to its end. If Down, Move and Up are all fed before one frame,
// the three following frames show Began, Moved and Ended, because the Move and the Up wait in the
// queue.
struct LiveTouch {
    Touch t;
    std::deque<Feed> queue; // changes still to show, one phase per frame
    bool fresh = true, ended = false;
};

// Members ending in Feed, and fed, collect events between frames and are emptied by beginFrame;
// the others hold what the getters return or what must be remembered across frames.
struct State {
    std::vector<LiveTouch> live;
    std::vector<Touch> frame;
    std::deque<Feed> fed;
    glm::vec3 accel{0.0f, 0.0f, -1.0f};
    // held lasts until a release, down and up last one frame, and pendingUp marks keys that
    // pressKey wants released a frame after their press.
    std::array<bool, static_cast<int>(Key::Count)> held{}, down{}, up{}, pendingUp{};
    std::vector<std::pair<Key, bool>> keyFeed;
    glm::vec2 mouse{0.0f};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::vector<std::pair<int, bool>> mouseFeed;
    float scroll = 0.0f, scrollFeed = 0.0f;
    std::vector<Controller> pads;
    int width = 1080, height = 1920;
    float dpi = 420.0f;
};
State& s() {
    static State x;
    return x;
}

// Indexed by the numeric value of Key, so the order here must match the enum exactly.
constexpr std::array<const char*, static_cast<int>(Key::Count)> kNames = {"None",        "Escape",
                                                                          "Space",       "Return",
                                                                          "Backspace",   "Tab",
                                                                          "Left",        "Right",
                                                                          "Up",          "Down",
                                                                          "A",           "B",
                                                                          "C",           "D",
                                                                          "E",           "F",
                                                                          "G",           "H",
                                                                          "I",           "J",
                                                                          "K",           "L",
                                                                          "M",           "N",
                                                                          "O",           "P",
                                                                          "Q",           "R",
                                                                          "S",           "T",
                                                                          "U",           "V",
                                                                          "W",           "X",
                                                                          "Y",           "Z",
                                                                          "0",           "1",
                                                                          "2",           "3",
                                                                          "4",           "5",
                                                                          "6",           "7",
                                                                          "8",           "9",
                                                                          "F1",          "F2",
                                                                          "F3",          "F4",
                                                                          "F5",          "F6",
                                                                          "F7",          "F8",
                                                                          "F9",          "F10",
                                                                          "F11",         "F12",
                                                                          "LeftShift",   "RightShift",
                                                                          "LeftControl", "RightControl",
                                                                          "Plus",        "Minus",
                                                                          "LeftAlt",     "RightAlt"};

// Null means no unended touch has this finger, and advanceTouches then drops a Move, Up or Cancel
// meant for it.
LiveTouch* find(int finger) {
    for (auto& l : s().live)
        if (l.t.fingerId == finger && !l.ended) return &l;
    return nullptr;
}

// Shows the next queued change of a live touch; returns whether one was shown.
bool applyNext(LiveTouch& l) {
    if (l.queue.empty()) return false;
    // Taken as a copy, since pop_front destroys the queued element.
    Feed f = l.queue.front();
    l.queue.pop_front();
    switch (f.kind) {
    case FeedKind::Move:
        // The delta has to be computed before position is overwritten.
        l.t.deltaPosition = f.pos - l.t.position;
        l.t.position = f.pos;
        l.t.phase = glm::length(l.t.deltaPosition) > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        // Further moves in the same frame are folded into this one.
        while (!l.queue.empty() && l.queue.front().kind == FeedKind::Move) {
            // Each step adds its own distance: from x = 0, moves to 3 and then 5 give a delta of 3
            // + 2 = 5. Folding stops at the first change that is not a Move, so an Up behind the
            // moves is shown a frame later.
            l.t.deltaPosition += l.queue.front().pos - l.t.position;
            l.t.position = l.queue.front().pos;
            l.queue.pop_front();
            l.t.phase = TouchPhase::Moved;
        }
        break;
    case FeedKind::Up:
        // A lift may report a new position, so the last stretch of travel still counts in the
        // delta.
        l.t.deltaPosition = f.pos - l.t.position;
        l.t.position = f.pos;
        l.t.phase = TouchPhase::Ended;
        // The touch stays in live so that this frame can show its last phase; the next
        // advanceTouches removes it.
        l.ended = true;
        break;
    case FeedKind::Cancel:
        l.t.deltaPosition = glm::vec2(0.0f);
        l.t.phase = TouchPhase::Canceled;
        l.ended = true;
        break;
    // Not reached from advanceTouches, which makes a new LiveTouch for a Down instead of queueing
    // it.
    case FeedKind::Down:
        break;
    }
    return true;
}

// The order matters: ended touches go first, then fed events are handed to their touches, then
// each touch shows one change, and the result is copied for the getters.
void advanceTouches(float dt) {
    auto& st = s();
    // Touches that ended last frame are gone now.
    std::erase_if(st.live, [](const LiveTouch& l) { return l.ended && l.queue.empty(); });
    while (!st.fed.empty()) {
        Feed f = st.fed.front();
        st.fed.pop_front();
        // Points into st.live, so it must not be used after the push_back below, which may move
        // the elements.
        LiveTouch* l = find(f.finger);
        if (f.kind == FeedKind::Down) {
            if (l) l->queue.push_back({FeedKind::Up, f.finger, l->t.position});
            LiveTouch n;
            n.t.fingerId = f.finger;
            n.t.position = f.pos;
            n.t.phase = TouchPhase::Began;
            n.t.deltaPosition = glm::vec2(0.0f);
            n.t.deltaTime = 0.0f;
            st.live.push_back(std::move(n));
        } else if (l) {
            l->queue.push_back(f);
        }
    }
    for (auto& l : st.live) {
        l.t.deltaTime = dt;
        if (l.fresh) { // Began shows for one frame before any queued change
            l.fresh = false;
            continue;
        }
        // A finger with nothing queued is resting; without clearing the delta, last frame's
        // movement would be reported again.
        if (!applyNext(l)) {
            l.t.deltaPosition = glm::vec2(0.0f);
            l.t.phase = TouchPhase::Stationary;
        }
    }
    // touches() returns a reference to this vector, so callers see its contents change here.
    st.frame.clear();
    for (auto& l : st.live)
        st.frame.push_back(l.t);
}

} // namespace

// Ignores case for the names in the table, so "escape" finds Escape. The search starts at 1
// because None is also the answer for an unknown name.
Key keyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        std::string_view n = kNames[i];
        // Sizes are compared first because this form of std::equal reads as many characters from
        // name as n has.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(a) == std::tolower(b);
            }))
            return static_cast<Key>(i);
    }
    if (name == "Back" || name == "back") return Key::Escape;
    return Key::None;
}
// The index is not checked, so k must be below Key::Count.
const char* keyName(Key k) { return kNames[static_cast<std::size_t>(k)]; }

const std::vector<Touch>& touches() { return s().frame; }
int touchCount() { return static_cast<int>(s().frame.size()); }
Touch getTouch(int i) {
    if (i < 0 || i >= touchCount()) {
        log::error("Index out of bounds in getTouch: " + std::to_string(i));
        return {};
    }
    return s().frame[static_cast<std::size_t>(i)];
}
glm::vec3 acceleration() { return s().accel; }

static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
bool getKey(Key k) { return s().held[idx(k)]; }
bool getKeyDown(Key k) { return s().down[idx(k)]; }
bool getKeyUp(Key k) { return s().up[idx(k)]; }
bool anyKeyDown() {
    for (bool b : s().down)
        if (b) return true;
    return false;
}

glm::vec2 mousePosition() { return s().mouse; }
// A button number outside 0 to 2 reads as not pressed.
static bool btn(const std::array<bool, 3>& a, int b) {
    return b >= 0 && b < 3 && a[static_cast<std::size_t>(b)];
}
bool getMouseButton(int b) { return btn(s().mouseHeld, b); }
bool getMouseButtonDown(int b) { return btn(s().mouseDown, b); }
bool getMouseButtonUp(int b) { return btn(s().mouseUp, b); }
float mouseScrollDelta() { return s().scroll; }
const std::vector<Controller>& controllers() { return s().pads; }

int screenWidth() { return s().width; }
int screenHeight() { return s().height; }
float screenDpi() { return s().dpi; }
void setScreen(int width, int height, float dpi) {
    s().width = width;
    s().height = height;
    s().dpi = dpi;
}

void touchDown(int f, glm::vec2 p) { s().fed.push_back({FeedKind::Down, f, p}); }
void touchMove(int f, glm::vec2 p) { s().fed.push_back({FeedKind::Move, f, p}); }
void touchUp(int f, glm::vec2 p) { s().fed.push_back({FeedKind::Up, f, p}); }
// Each Cancel goes behind changes its touch has already queued, so a waiting Move is still shown a
// frame before Canceled.
void cancelTouches() {
    for (auto& l : s().live)
        if (!l.ended) s().fed.push_back({FeedKind::Cancel, l.t.fingerId, l.t.position});
    // Presses fed but not yet shown are dropped as well.
    std::erase_if(s().fed, [](const Feed& f) { return f.kind == FeedKind::Down; });
}
void setAcceleration(glm::vec3 g) { s().accel = g; }
void keyDown(Key k) { s().keyFeed.emplace_back(k, true); }
void keyUp(Key k) { s().keyFeed.emplace_back(k, false); }
// For a key not held, the next beginFrame reports it down and the one after reports it up, with no
// keyUp needed.
void pressKey(Key k) {
    s().keyFeed.emplace_back(k, true);
    s().pendingUp[idx(k)] = true;
}
void mouseMove(glm::vec2 p) { s().mouse = p; }
void mouseButton(int b, bool d) { s().mouseFeed.emplace_back(b, d); }
// Adds up between frames: scrolls of 1 and 2 are read as 3 in the next frame.
void mouseScroll(float d) { s().scrollFeed += d; }
void setControllers(std::vector<Controller> list) { s().pads = std::move(list); }

// Call once per frame before anything reads input; a second call would wipe the one-frame edges.
// dt becomes the deltaTime of every live touch.
void beginFrame(float dt) {
    auto& st = s();
    st.down.fill(false);
    st.up.fill(false);
    // Keys pressed for one frame last frame are released now.
    for (std::size_t i = 0; i < st.pendingUp.size(); ++i)
        if (st.pendingUp[i] && st.held[i]) {
            // Runs before keyFeed is applied, so a key just fed by pressKey is not held yet, keeps
            // its pendingUp mark and gets a full frame down.
            st.held[i] = false;
            st.up[i] = true;
            st.pendingUp[i] = false;
        }
    for (auto [k, d] : st.keyFeed) {
        auto i = idx(k);
        // Only a change of state makes an edge, so repeated downs of a held key are silent. A
        // press and release fed together set both down and up, and leave held false.
        if (d && !st.held[i]) st.down[i] = true;
        if (!d && st.held[i]) st.up[i] = true;
        st.held[i] = d;
    }
    st.keyFeed.clear();
    st.mouseDown.fill(false);
    st.mouseUp.fill(false);
    for (auto [b, d] : st.mouseFeed) {
        if (b < 0 || b >= 3) continue;
        auto i = static_cast<std::size_t>(b);
        if (d && !st.mouseHeld[i]) st.mouseDown[i] = true;
        if (!d && st.mouseHeld[i]) st.mouseUp[i] = true;
        st.mouseHeld[i] = d;
    }
    st.mouseFeed.clear();
    // Moved over once and zeroed, so a scroll shows for a single frame.
    st.scroll = st.scrollFeed;
    st.scrollFeed = 0.0f;
    advanceTouches(dt);
}

// Drops held keys, live touches and queued events without reporting releases; the screen size and
// dpi carry over.
void reset() {
    const int w = s().width, h = s().height;
    const float d = s().dpi;
    s() = State{};
    setScreen(w, h, d);
}

} // namespace eng::input
