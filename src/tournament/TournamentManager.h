// The daily tournament: holds the record's current tournament, refreshes the tournament screen
// (which buttons show, the round cells), counts down to the tournament's end every frame, and
// rolls over to a new tournament when the end has passed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <date/date.h>
#include <glm/glm.hpp>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "data/CurrentTournamentData.h"
#include "platform/device/Clock.h"
#include "platform/scene/ObjectRef.h"
#include "tournament/Round.h"
#include "tournament/RoundCell.h"
#include "tournament/TournamentCheck.h"

namespace whirl {

class Button;
class Text;
class UiImage;

class TournamentManager : public Singleton<TournamentManager>, public IManager {
 public:
  /// Refreshes the state from the record and the screen from the state, then lets the countdown
  /// run. Called by the match controller's start, after every change of tournament state, and by
  /// the roll-over. Needs the DataManager (without it: logged, nothing changes).
  void Init() override;
  /// The roll-over: 1.5 s with the enter button disabled, during which the record gets a new
  /// tournament and the screen is refreshed. Started by the countdown; one runs at a time.
  Routine ChangeEndTime();
  /// Writes what the screen shows from the language table and the countdown does not rewrite:
  /// the rounds' names and the reward line. At Init, and again after a change of language.
  void ShowTableTexts();

  /// The record's number of tournaments entered, taken at Init.
  int participatedCount = 0;
  TournamentCheck check = TournamentCheck::wait;
  /// The round being played: 4 − current->round, set at Init.
  Round round = Round::Round1;
  /// The match being played, or last played, was started from the tournament screen.
  bool isTournamentMatch = false;
  /// The Final's bonus amounts: every multiple of 10 from 1500 to 2000 except 1660.
  std::array<int, 50> possibleCoinsArrray = PossibleCoins();
  /// The five round indicators; index i shows the round with that many rounds left after it
  /// (0 the Final, 4 Round 1). Null entries are skipped.
  std::vector<Ref<RoundCell>> roundCells;
  /// Sprite names: element 0 marks the round to play, element 1 a won round, element 2 the round
  /// lost. A round whose mark has no name shows none.
  std::vector<std::string> currentIndicators;
  /// The record's current tournament itself (not a copy), so that it always reads what is
  /// stored; a tournament not yet entered until the first Init.
  const CurrentTournamentData* current = &notEntered;
  /// UTC now at the last Init.
  Clock::Utc currentUTCTick{};
  /// The current tournament's end.
  date::sys_seconds endTimeTick{};

  // Scene references, set with the scene; each is skipped when null.
  Ref<Button> tournamentEnterButton;
  Ref<Button> tournamentPlayButton;
  Ref<Button> tournamentCollectBonusButton;
  /// Takes the second chance.
  Ref<Button> tournamentNoAdsRewardButton;
  /// The current round's name.
  Ref<Text> buttonText;
  /// The countdown on the menu.
  Ref<Text> tournamentCountDownText;
  /// The countdown on the tournament screen.
  Ref<Text> tournamentCanvasTimerText;
  Ref<Text> statusText;
  Ref<Text> tournamentCanvasStatusText;
  Ref<Text> tournamentRewardText;
  /// Lit behind the screen's trophy once the Final is won.
  Ref<UiImage> trophyShine;

  /// Hours, minutes and seconds left, as of the last frame.
  int _h = 0;
  int _m = 0;
  int _s = 0;
  /// The countdown text.
  std::string display = "N/A";
  /// Colour of the current round's cell, of the won Final's and of the other cells.
  glm::vec4 currentColor{1.0f, 0.84f, 0.2f, 1.0f};
  glm::vec4 championColor{1.0f, 0.84f, 0.2f, 1.0f};
  glm::vec4 defaultColor{1.0f};

  /// The daily boundary every tournament ends at, in UTC.
  static constexpr std::chrono::hours dailyBoundary{9};
  /// Behind by at least this many days, one roll-over jumps to the last boundary passed instead
  /// of walking there a day (and 1.5 s) at a time.
  static constexpr int catchUpDays = 7;

 protected:
  /// The countdown, while `check` is update.
  void Update() override;
  /// A roll-over stopped by the deactivation must not leave the screen locked.
  void OnDisable() override;

 private:
  static constexpr std::array<int, 50> PossibleCoins() {
    std::array<int, 50> coins{};
    std::size_t i = 0;
    for (int amount = 1500; amount <= 2000; amount += 10)
      if (amount != 1660) coins[i++] = amount;
    return coins;
  }
  static inline const CurrentTournamentData notEntered{};

  Clock::Utc UtcNow() const;
  void ShowButtons();
  void ShowRoundCells();
  /// Shows `cell`'s marker in the sprite of `currentIndicators[mark]`; hides it when there is none.
  void ShowMark(RoundCell& cell, int mark) const;
  void ShowCountdown(Clock::Utc now);
  /// The end the roll-over starts the new tournament's day from.
  date::sys_seconds RollOverBase(Clock::Utc now) const;
  /// The clock went back past the tournament's start: the end is brought back within a day.
  void PullEndBack(Clock::Utc now);

  bool rollOverRunning_ = false;
  /// Scratch for the status line, kept so that a steady countdown allocates nothing.
  std::string statusLine_;
};

}  // namespace whirl
