/*
 * Keeps a life count and two dates in static fields, mirrors them in the key/value store and turns
 * elapsed clock time into regained lives. Initialise loads the store once, on the first call that
 * needs it. UpdateLifeCount applies the clock, while GetFreeLife and GetLifeRefill set the count
 * and then go through LifeCountChanged, which raises the events and saves. rechargeStartTime
 * drives the recovery life by life, and RechargeDate the recovery of all lives at once.
 */
#include "services/Lives/ZMLifeManager.hpp"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMSettings.hpp"
#include "services/Lives/ZMLifeManagerHelper.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Notify/NotificationPromptFlag.hpp"

namespace {
using namespace std::chrono;
using Time = ZMLifeManager::Time;
using Span = ZMLifeManager::Span;

// Negative when t lies ahead of the clock.
Span since(Time t) { return duration_cast<Span>(ZMLifeManager::Now() - t); }
const char* boolText(bool b) { return b ? "True" : "False"; }
} // namespace

void ZMLifeManager::ResetStatics() {
    lifeCount = lifeMaxCount;
    rechargeStartTime = Epoch();
    RechargeDate = FarFuture();
    unlimitedMode = canLivesRecover = initialised = false;
    lifeManagerHelper.reset();
    OnLifeCountChanged.clear();
    OnLivesRestored.clear();
    OnLivesEmpty.clear();
}

Time ZMLifeManager::Now() { return time_point_cast<milliseconds>(eng::app::deviceNow()); }

Time ZMLifeManager::FarFuture() { return time_point_cast<milliseconds>(sys_days{year{9999} / January / 1}); }

std::string ZMLifeManager::FormatDate(Time t) {
    // Rounding down, not toward zero, keeps the time of day positive before 1970: one second
    // before the epoch is 12/31/1969 23:59:59.
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> hms{t - day};
    // Milliseconds are dropped, so a date saved and read back can be up to 999 ms earlier.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count());
}

std::optional<Time> ZMLifeManager::ParseDate(const std::string& text) {
    // Exactly "MM/dd/yyyy HH:mm:ss": 19 characters, digits where digits belong.
    static constexpr char kShape[] = "00/00/0000 00:00:00";
    // The length is checked first, so the index into kShape and the substr calls below stay in
    // range.
    if (text.size() != sizeof(kShape) - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in kShape stands for any digit and every other character must match itself; after
        // this loop std::stoi cannot throw.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto num = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    const year_month_day ymd{year{num(6, 4)}, month{static_cast<unsigned>(num(0, 2))},
                             day{static_cast<unsigned>(num(3, 2))}};
    const int h = num(11, 2), m = num(14, 2), s = num(17, 2);
    // Digits alone do not make a date: 02/30/2024 fails ymd.ok(), and 24:00:00 fails the hour
    // test.
    if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    return time_point_cast<milliseconds>(sys_days{ymd} + hours{h} + minutes{m} + seconds{s});
}

void ZMLifeManager::Initialise() {
    if (initialised) return;
    // Set before the work below, so a call that comes back here meanwhile returns at once instead
    // of loading twice.
    initialised = true;
    if (!lifeManagerHelper) {
        eng::GameObject* go = eng::GameObject::Create("LifeManagerHelper");
        lifeManagerHelper = eng::Ref<ZMLifeManagerHelper>(go->AddComponent<ZMLifeManagerHelper>());
    }
    Load();
}

void ZMLifeManager::Load() {
    if (auto d = ParseDate(BRVBasicData::GetString(rechargeDateKey, ""))) RechargeDate = *d;
    const int stored = BRVBasicData::GetInt(lifeCountDataKey, lifeMaxCount);
    // A stored 7 becomes 3 and a stored -2 becomes 0.
    lifeCount = std::clamp(stored, 0, lifeMaxCount);
    if (lifeCount != stored)
        eng::log::warning(
            fmt::format("ZMLifeManager: the stored life count {} is held to {}", stored, lifeCount));
    const std::string start = BRVBasicData::GetString(dataKey, "");
    if (!start.empty())
        if (auto d = ParseDate(start)) rechargeStartTime = *d;
    // Taken from the stored count before UpdateLifeCount can raise it. A store at 0 whose recharge
    // has since ended loads with 3 lives and this flag still true, so the next LifeCountChanged
    // raises OnLivesRestored.
    canLivesRecover = lifeCount == 0;
    UpdateLifeCount();
}

void ZMLifeManager::Save() {
    BRVBasicData::SetString(dataKey, FormatDate(rechargeStartTime));
    BRVBasicData::SetString(rechargeDateKey, FormatDate(RechargeDate));
    BRVBasicData::SetInt(lifeCountDataKey, lifeCount);
    BRVBasicData::Save();
}

int ZMLifeManager::Count() {
    Initialise();
    return lifeMaxCount;
}

bool ZMLifeManager::HasAllLives() {
    Initialise();
    return true;
}

bool ZMLifeManager::UseLife() {
    Initialise();
    return true;
}

// A life comes back for every full interval since the last life was used, and all of them once the
// full recharge is over; the clock going backwards brings nothing back.
void ZMLifeManager::UpdateLifeCount() {
    if (lifeCount >= lifeMaxCount) return;
    if (Now() >= RechargeDate) {
        lifeCount = lifeMaxCount;
        return;
    }
    // The epoch means that no start is recorded; without this test the decades since 1970 would
    // count as elapsed and fill the lives.
    if (rechargeStartTime == Epoch()) return;
    const double elapsed = since(rechargeStartTime).count();
    if (elapsed < lifeRecoveryInterval) return;
    // The limit is applied before the cast, so a very long absence cannot overflow the int.
    const int regained = static_cast<int>(std::min(elapsed / lifeRecoveryInterval, double{lifeMaxCount}));
    lifeCount = std::min(lifeMaxCount, lifeCount + regained);
    // The start moves by whole intervals only, so the remainder still counts. With 0 lives and 650
    // s elapsed, 2 lives return, the start moves 600 s and 50 s stay credited to the next life.
    rechargeStartTime +=
        duration_cast<milliseconds>(Span(static_cast<double>(regained) * lifeRecoveryInterval));
}

void ZMLifeManager::GetFreeLife() {
    Initialise();
    lifeCount = std::min(lifeCount + 1, lifeMaxCount);
    // Runs even when the count was already 3, so the event and the save happen either way.
    LifeCountChanged();
}

void ZMLifeManager::GetLifeRefill() {
    Initialise();
    lifeCount = lifeMaxCount;
    LifeCountChanged();
}

void ZMLifeManager::RestoreLives() { GetLifeRefill(); }

// Expects lifeCount to hold its new value already.
void ZMLifeManager::LifeCountChanged() {
    OnLifeCountChanged.raise();
    if (lifeCount == 0)
        eng::log::info("Life Count is zero, so recharge – UNLESS – we are already recharging");
    if (lifeCount == lifeMaxCount) {
        // The far future stands for no full recharge pending; an old date left here would make
        // HasFullyRecharged true once it passed.
        RechargeDate = FarFuture();
        Save();
    }
    // Happens once per load that found 0 lives: three GetFreeLife calls from 0 raise
    // OnLivesRestored on the third, and a fourth raises nothing because the flag is cleared.
    if (canLivesRecover && lifeCount == lifeMaxCount) {
        eng::log::info("LifeCountChanged - canLivesRecover = FALSE, rechargeStartTime = ( 01/01/1970 )");
        canLivesRecover = false;
        rechargeStartTime = Epoch();
        OnLivesRestored.raise();
    }
    // Covers counts below the maximum, and stores the start time that the block above has just
    // reset.
    Save();
}

ZMLifeManager::Time ZMLifeManager::RechargeStartTime() {
    Initialise();
    return rechargeStartTime;
}

ZMLifeManager::Span ZMLifeManager::TimeUntilNextLife() {
    Initialise();
    const Span left = Span(lifeRecoveryInterval) - since(rechargeStartTime);
    // The value returned was worked out before this update. Below full lives, a start 310 s ago
    // returns -10 s, and the next call, with the start moved on, returns about 290 s.
    if (left.count() <= 0.0) UpdateLifeCount();
    return left;
}

ZMLifeManager::Span ZMLifeManager::TimeUntilAllLivesRestored() {
    Initialise();
    // With 1 life and a start 100 s ago this is 300 * 2 - 100 = 500 s.
    return Span(static_cast<double>(lifeRecoveryInterval) * (lifeMaxCount - lifeCount)) -
           since(rechargeStartTime);
}

ZMLifeManager::Span ZMLifeManager::TimeUntilAllLivesRecovered() {
    Initialise();
    // Measured to RechargeDate, not from the start time as in TimeUntilAllLivesRestored; negative
    // once the date has passed.
    return duration_cast<Span>(RechargeDate - Now());
}

bool ZMLifeManager::IsRecovering() {
    Initialise();
    if (lifeCount >= lifeMaxCount) return false; // full lives: nothing recharges
    return TimeUntilAllLivesRecovered().count() > 0.0;
}

float ZMLifeManager::ProgressToNextLife() {
    Initialise();
    if (lifeCount >= lifeMaxCount) return 0.0f;
    // Falls from 1 to 0 as the life comes nearer: 75 s into the interval gives 225 / 300 = 0.75.
    // The clamp absorbs an overdue life and a start ahead of the clock.
    return std::clamp(static_cast<float>(TimeUntilNextLife().count() / lifeRecoveryInterval), 0.0f, 1.0f);
}

bool ZMLifeManager::HasFullyRecharged() {
    Initialise();
    return Now() > RechargeDate;
}

// Needs no Initialise, because Load does not touch this flag.
bool ZMLifeManager::IsUnlimited() { return unlimitedMode; }

bool ZMLifeManager::CanLivesRecover() {
    Initialise();
    return canLivesRecover;
}

void ZMLifeManager::SetLiveRechargeTime() {
    Initialise();
    // Moves only the full recharge; lifeCount and rechargeStartTime stay as they are.
    RechargeDate = Now() + duration_cast<milliseconds>(FullRechargeTimeSpan());
}

std::string ZMLifeManager::GetSimpleMessage() {
    Initialise();
    UpdateLifeCount();
    return fmt::format("{0}/{1} Lives", lifeCount, lifeMaxCount);
}

void ZMLifeManager::SetupLifeNotifications() {
    eng::log::info("LifeManager.SetupLifeNotifications()");
    RegisterLifeNotifications();
}

void ZMLifeManager::RegisterLifeNotifications() {
    const bool editor = eng::app::isDevelopment();
    const bool enabled = BRV::Notify::Manager::NotificationsEnabled();
    // Whether the notification prompt was shown before: the flag the prompt stores when it shows.
    const bool modalDisplayed = BRVBasicData::GetBool(BRV::Notify::kNotificationModalDisplayed, false);
    eng::log::info(fmt::format("RegisterLifeNotifications -- NotEditor? {0}  NotificationsDisabled? {1}  "
                               "SettingsModalNotDisplayedYet? {2}",
                               boolText(!editor), boolText(!enabled), boolText(!modalDisplayed)));
    // Cleared first, so the early return below cannot leave an earlier offer standing. It turns
    // true only outside development builds, with notifications off and the prompt not yet shown.
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
    if (editor || enabled || modalDisplayed) {
        eng::log::info(enabled ? "RegisterLifeNotifications - Registered"
                               : "NOTIFICATIONS CANNOT BE REGISTERED, THEY ARE DISALLOWED");
        return;
    }
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = true;
    eng::log::info(
        "RegisterLifeNotifications - ZMSettings.DisplayNotificationSettingsModalOnGameComplete = true");
}
