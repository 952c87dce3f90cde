/*
 * Ticks the registered timers, creating its own object on demand when a timer is added. A timer's
 * registered_ flag mirrors its place in `timers`, so the two must change together. Callbacks run
 * during the pass and may add timers or clear the list, which is why the loop uses an index and
 * rereads the size.
 */
#include "framework/BRVTimerManager.hpp"

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"

void BRVTimerManager::AddTimer(const BRVTimerPtr& t) {
    if (!t) return;
    BRVTimerManager* m = Instance();
    if (!m) {
        auto* go = eng::GameObject::Create("BRVTimerManager");
        m = go->AddComponent<BRVTimerManager>();
        instance = eng::Ref<BRVTimerManager>(m);
    }
    // A timer listed twice would be ticked twice a frame, so the Reset of one already listed stops
    // here.
    if (t->registered_) return;
    t->registered_ = true;
    m->timers.push_back(t);
}

void BRVTimerManager::RemoveAllTimers() {
    if (BRVTimerManager* m = Instance()) m->ClearAll();
}

void BRVTimerManager::Setup() {
    // These callbacks hold a bare `this`, so OnDestroy has to drop the subscriptions.
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [this] { HandleGamePaused(); });
    unpausedListener_ =
        eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [this] { HandleGameUnpaused(); });
    // A restart ends a pause too.
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [this] { HandleGameUnpaused(); });
}

void BRVTimerManager::OnDestroy() {
    pausedListener_.reset();
    unpausedListener_.reset();
    restartListener_.reset();
    ClearAll();
}

void BRVTimerManager::ClearAll() {
    std::vector<BRVTimerPtr> old;
    old.swap(timers);
    for (auto& t : old) {
        t->_enabled = false;
        t->registered_ = false;
    }
}

void BRVTimerManager::SetAllTimersPaused(bool paused) {
    for (auto& t : timers)
        t->isPaused = paused;
}

void BRVTimerManager::Update() {
    if (timers.empty()) return;
    const float real = eng::time::unscaledDeltaTime();
    const float pauseAware = BRVTime::unscaledDeltaTime();
    for (i = 0; i < timers.size();) {
        // This member holds its own reference, so the timer outlives a callback that drops the
        // others.
        timer = timers[i];
        if (!timer->isPaused) timer->Update(timer->alwaysAnimate_ ? real : pauseAware);
        // A timer stopped without completing stays registered for its holder to reset; once nobody but
        // this list holds it, it can never run again and goes too.
        const bool abandoned = !timer->remove && !timer->_enabled && timer.use_count() == 2;
        // The slot is compared again because a callback may have cleared the list. After an erase
        // the index stays, since the next timer has moved into this place.
        if ((timer->remove || abandoned) && i < timers.size() && timers[i] == timer) {
            timer->registered_ = false;
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The use count of 2 above stands for the list and this member; releasing it here keeps a
    // dropped timer from living on until a later pass.
    timer.reset();
}
