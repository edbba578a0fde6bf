// The ids of the tweens that the game stops, plays or restarts by name. Every id the code creates
// or drives is here, once: an id is never reused for another purpose, and a typo in one would
// silently stop nothing.
#pragma once

namespace whirl::tween_id {

// The match (GameManager).
inline constexpr const char* countDown = "count_down";
inline constexpr const char* startGame = "start_game";
inline constexpr const char* reSpawn = "re_spawn";
inline constexpr const char* shrinkDisplay = "shrink_display";
inline constexpr const char* arenaShrinks = "arena_shrinks";
inline constexpr const char* textureOffset = "texture_offset";
inline constexpr const char* textureTiling = "texture_tiling";

// The screens, authored with them (content) and driven by the user interface.
inline constexpr const char* rageMode = "rage_mode";
inline constexpr const char* revive = "revive";
inline constexpr const char* reviveHeart = "revive_heart";
inline constexpr const char* rateUsPop = "rate_us_pop";
inline constexpr const char* levelUp = "level_up";
inline constexpr const char* tournamentRewardPop = "tournament_reward_pop";
inline constexpr const char* storePanelOpen = "store_panel_open";
inline constexpr const char* storePanelClose = "store_panel_close";
inline constexpr const char* notify = "notify";
inline constexpr const char* notifyBack = "notify_back";
inline constexpr const char* infoIn = "info_in";
inline constexpr const char* infoOut = "info_out";
inline constexpr const char* coinCount = "coin_count";
inline constexpr const char* go = "go";
inline constexpr const char* killCounterPunch = "kill_counter_punch";
inline constexpr const char* knockOutCallout = "knock_out_callout";
/// The loading bar's glide to the boot's latest step.
inline constexpr const char* loaderBar = "loader_bar";

/// The light rays of a store cell whose skin was just unlocked.
inline constexpr const char* cellCelebration = "cell_celebration";

/// A spinner model's own animations: the name of the model root's parent object followed by this.
inline constexpr const char* modelSuffix = "_ID_Tween";

}  // namespace whirl::tween_id
