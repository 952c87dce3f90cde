// The game's fixed names: stored keys, analytics event and value names, per-game statistic names,
// screen names, notification ids and build flags. Depends on: nothing.
#pragma once

#include <string>

namespace ZUMI {

// The text, not the constant's name, ties a saved value to the code: a constant can be renamed
// freely, while a changed text no longer finds what was saved under the old one.
struct Setting {
    static inline const std::string SoundEffects = "__zumi_sfx";
    static inline const std::string BackgroundMusic = "__zumi_bgm";
    static inline const std::string FirstPlay = "__zumi_first_play";
    static inline const std::string ConnectedWithFacebookForFreeLife = "__zumi_cwfb";
    static inline const std::string GameCenter = "__zumi_gamecenter";
};

// Keys of stored statistics, without a uniform prefix: total_lives_used and life_modal_show_count
// carry none, and __CurrentBundleVersion has only the underscores. Use the constants and do not
// build a key from a prefix and a name, or the saved value is missed.
struct Stat {
    static inline const std::string NewHighScore = "__zumi_new_highscore";
    static inline const std::string HighScore = "__zumi_highscore";
    // A key of its own, so that turbo and normal play each keep their own best; ZMStats::HighScore
    // picks between the two by ZMTurboManager::TurboMode at each call.
    static inline const std::string HighScoreTurbo = "__zumi_highscore_turbo";
    static inline const std::string CurrentScore = "__zumi_current_score";
    static inline const std::string SessionStartAction = "__zumi_session_start_action";
    static inline const std::string SessionEndAction = "__zumi_session_end_action";
    static inline const std::string TotalLivesUsed = "total_lives_used";
    static inline const std::string LifeModalShowCount = "life_modal_show_count";
    static inline const std::string TotalPointsEarned = "__zumi_total_points_earned";
    static inline const std::string CurrentBundleVersion = "__CurrentBundleVersion";
};

struct Event {
    static inline const std::string InviteFriends = "invite_friends";
    static inline const std::string GameSessionDuration = "gamesession_duration";
    static inline const std::string GameFirstSessionDuration = "gamesession_first_duration";
    static inline const std::string GameSessionCount = "gamesession_count";
    // GameSessionCountIdentifier returns either this or GameSessionCount, so the number of all
    // game starts is the sum of both events.
    static inline const std::string GameSessionUnlimitedCount = "gamesession_unlimited_count";
    static inline const std::string GameQuit = "game_quit";
    // The counted game-start event: GameSessionUnlimitedCount while lives are unlimited, else
    // GameSessionCount. Answered by the social analytics layer (services/FBook), which knows the lives.
    static std::string GameSessionCountIdentifier();
    // Same text as Analytics::Score, though a separate string object: the two compare equal, and
    // changing one alone would make them differ.
    static inline const std::string Score = "score";
    static inline const std::string WatchedVideoAd = "ad_video_watched";
    static inline const std::string NoLivesModalShown = "no_lives_modal_shown";
    static inline const std::string NoLivesModalCollectFreeLife = "no_lives_modal_login_freelife";
    static inline const std::string NoLivesModalClosed = "no_lives_modal_closed";
    static inline const std::string NoFBLeaderboardModalShown = "nofbleaderboard_modal_shown";
    static inline const std::string NoFBLeaderboardModalLogin = "nofbleaderboard_modal_login";
    static inline const std::string NoFBLeaderboardModalClosed = "nofbleaderboard_modal_closed";
    // From here on the constants carry a prefix that their texts lack: OutOfLives_QuitApp is
    // "quit_app", which is a different text from GameQuit's "game_quit".
    static inline const std::string OutOfLives_QuitApp = "quit_app";
    static inline const std::string OutOfLives_CloseModal = "close_modal";
    static inline const std::string OutOfLives_ConnectToFB = "connect_to_fb";
    static inline const std::string OutOfLives_WatchAd = "watch_ad";
    static inline const std::string OutOfLives_LivesRestored = "life_timer_complete";
};

struct Analytics {
    static inline const std::string ScoreShared = "score_shared";
    static inline const std::string Score = "score";
    static inline const std::string ShareType = "share_type";
    static inline const std::string DeathByUnknown = "unknown";
    static inline const std::string DeathByFireball = "fireball";
    static inline const std::string DeathByLava = "lava";
    // ZMStats::SessionDeathAction starts as this same text, written there as a literal in its
    // initializer and in ResetStatics, so a change here has to be made in both of those places
    // too.
    static inline const std::string DeathByWrongPlatform = "wrong_platform";
    static inline const std::string iAdLoaded = "iad_loaded";
    static inline const std::string iAdClicked = "iad_clicked";
};

// Names ending in Total and Max are separate statistics, as neither can be derived from the other.
// The pairs are not complete: MultiplierMax has no total and BounceTotal no maximum, and
// BounceTotal is not the same statistic as BounceChainTotal.
struct GameStat {
    static inline const std::string PerfectTotal = "trick_perfect_total";
    static inline const std::string PerfectMax = "trick_perfect_max";
    static inline const std::string SpinsTotal = "trick_spin_total";
    static inline const std::string SpinsMax = "trick_spin_max";
    static inline const std::string BounceChainTotal = "trick_bounce_chain_total";
    static inline const std::string BounceChainMax = "trick_bounce_chain_max";
    static inline const std::string GameSpeed = "game_speed";
    static inline const std::string BounceTotal = "bounces_total";
    static inline const std::string MasksSpawned = "masks_spawned";
    static inline const std::string MultiplierMax = "multiplier_max";
    static inline const std::string FireballsSpawned = "fireballs_spawned";
    static inline const std::string FireballsHit = "fireballs_hit";
    static inline const std::string CoinsCollected = "coins_collected";
    static inline const std::string CoinsLost = "coins_lost";
    static inline const std::string CoinsBurnt = "coins_burnt";
};

struct Screen {
    static inline const std::string MainMenu = "main_menu";
    static inline const std::string OutOfLives = "out_of_lives";
    static inline const std::string GameOver = "game_over";
    static inline const std::string Pause = "pause";
    static inline const std::string Settings = "settings";
};

struct Notification {
    static inline const std::string LivesRecovered = "lives_recovered";
    static inline const std::string Reminder = "reminder";
    static inline const std::string ReminderNextDay = "reminder_nextday";
    static inline const std::string NotificationRankDrop = "rank_drop";
    static inline const std::string NotifcationCountReset = "notification_count_reset";
    static inline const std::string TestNotification = "test_notification";
};

// Unlike the constants above, these flags are writable and shared by the whole program: being
// inline, one copy exists however many files include the header. They are plain bools, so use from
// several threads needs outside locking.
struct Build {
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        // These values repeat the initializers below and have to stay equal to them, or a reset
        // gives a state that no fresh start has. HasFriendAngels is the one flag that starts true.
        IsDebug = false;
        HasFriendAngels = true;
        AlwaysDisplayNotificationSettingsModal = false;
        AlwaysDisplayIAds = false;
        ResetHatsEverySession = false;
    }

    static inline bool IsDebug = false;
    static inline bool HasFriendAngels = true;
    static inline bool AlwaysDisplayNotificationSettingsModal = false;
    static inline bool AlwaysDisplayIAds = false;
    static inline bool ResetHatsEverySession = false;
};

} // namespace ZUMI
