/*
 * Checks the tournament's countdown, its daily roll-over at nine o'clock and what its screen
 * shows. Each test boots a run at a chosen time on the tenth of March 2026, often with a prepared
 * record, and then reads the record, the texts and the buttons. Two times are kept apart: the
 * device's clock, which moves only when a test advances it and decides when a tournament ends, and
 * the scene's frames, which play out the 1.5 seconds that a roll-over takes. A record changed
 * after the boot reaches the screen through Init.
 */
#include "tournament/TournamentManager.h"

#include <array>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "TournamentRun.h"

namespace whirl {
namespace {

using namespace std::chrono_literals;

// The step of one frame in seconds, at 60 frames a second.
constexpr double frame = 1.0 / 60.0;

/// Runs `seconds` of frames; returns how often the stored tournament end changed meanwhile.
int EndChangesOver(TournamentRun& run, double seconds) {
  // The end is compared after every frame, so a roll-over is counted in the frame in which it is
  // stored; two within one frame would count as one.
  int changes = 0;
  std::string end = run.current().endTime;
  for (double t = 0.0; t < seconds; t += frame) {
    run.scene.Frame(frame);
    if (run.current().endTime != end) {
      ++changes;
      end = run.current().endTime;
    }
  }
  return changes;
}

// Gives an instant in the same text form that the record keeps its start and end in.
std::string UtcText(Clock::Utc instant) { return DateTimeText::Format(instant); }

// ---- the countdown ----------------------------------------------------------------------------

TEST(TournamentCountdown, ShowsTheTimeLeftToTheDaysBoundaryWithTwoDigitsPerPart) {
  struct Case {
    Clock::Utc boot;
    const char* display;
  };
  // The boundary is nine o'clock, so a boot at 07:54:51 leaves 1 hour, 5 minutes and 9 seconds,
  // and each part is padded to two digits.
  const Case cases[] = {
      {TenthAt(8), "01:00:00"},   // the first tournament ends at nine the same day
      {TenthAt(10), "23:00:00"},  // past nine: at once a new one, ending at nine tomorrow
      {TenthAt(7, 54, 51), "01:05:09"},
      {TenthAt(8, 59, 59), "00:00:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UtcText(c.boot));
    TournamentRun run(c.boot);
    // The texts are read after a frame has run, and the same time must stand in both places that
    // show it.
    run.scene.Frame(frame);
    EXPECT_EQ(run.tournament->display, c.display);
    EXPECT_EQ(run.tournament->tournamentCountDownText->text, c.display);
    EXPECT_EQ(run.tournament->tournamentCanvasTimerText->text, c.display);
  }
}

TEST(TournamentCountdown, StatusTextsFollowTheTournamentsState) {
  struct Case {
    const char* name;
    CurrentTournamentData state;
    const char* timer;
    const char* status;
    const char* screenStatus;  // nullptr: hidden
  };
  // A default record is an open tournament with its second chance, so each state sets only what
  // differs from that.
  CurrentTournamentData open, lostWithChance, champion, done;
  lostWithChance.played = true;
  champion.ended = true;
  champion.round = 0;
  champion.hasSecondChance = false;
  done = champion;
  done.played = done.bonusCollected = true;
  // Two flags drive the texts: played turns the timer into "Finished" and brings up the line on
  // the screen, while ended turns "Ends in" into "Next in". A champion who has not yet collected
  // is ended but not played, so the timer runs on.
  const Case cases[] = {
      {"open", open, "01:05:09", "Ends in", nullptr},
      {"lost with second chance", lostWithChance, "Finished", "Ends in", "Next tournament in : 01:05:09"},
      {"champion", champion, "01:05:09", "Next in", nullptr},
      {"done", done, "Finished", "Next in", "Next tournament in : 01:05:09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentRun run(TenthAt(7, 54, 51), [&](DataManager& data) {
      // Copied because the case is const. The end put in lies about an hour after the boot; one
      // already past would start a roll-over and wipe the state under test.
      CurrentTournamentData state = c.state;
      state.startTime = "2026-03-09 09:00:00";
      state.endTime = "2026-03-10 09:00:00";
      data.SetCurrentTournamentData(state);
    });
    run.scene.Frame(frame);
    EXPECT_EQ(run.tournament->tournamentCanvasTimerText->text, c.timer);
    EXPECT_EQ(run.tournament->statusText->text, c.status);
    EXPECT_EQ(TournamentRun::Shown(run.tournament->tournamentCanvasStatusText), c.screenStatus != nullptr);
    if (c.screenStatus) {
      EXPECT_EQ(run.tournament->tournamentCanvasStatusText->text, c.screenStatus);
    }
  }
}

// ---- the roll-over ----------------------------------------------------------------------------

TEST(TournamentRollOver, AnEndThatPassesWhilePlayingStartsANewTournamentADayLater) {
  TournamentRun run(TenthAt(8, 59, 59));
  // Each of these values differs from those of a fresh tournament, so the checks below show that
  // the roll-over resets them.
  run.data->SetTournamentData({.currentPlayed = true, .currentHasSecondChance = false, .currentRound = 2});
  run.tournament->Init();
  // Takes the clock from 08:59:59 to 09:00:01, one second past the end. The frames run later do
  // not move it, hence the exact start time and the 23:59:59 at the end.
  run.device->clock.Advance(2s);

  run.scene.Advance(0.1);
  // The enter button is locked while the roll-over is under way, so a tournament about to be
  // replaced cannot be entered.
  EXPECT_FALSE(run.tournament->tournamentEnterButton->interactable);
  EXPECT_EQ(run.tournament->check, TournamentCheck::wait);
  EXPECT_EQ(run.tournament->tournamentCountDownText->text, "Please wait...");

  // With the 0.1 seconds already run this makes 1.7, past the 1.5 of one roll-over but short of a
  // second one.
  EXPECT_EQ(EndChangesOver(run, 1.6), 1);
  EXPECT_TRUE(run.tournament->tournamentEnterButton->interactable);
  EXPECT_EQ(run.tournament->check, TournamentCheck::update);
  // One day after the old end, not after the moment the change was noticed, so the boundary stays
  // at nine o'clock sharp. Only the start takes the clock's time.
  EXPECT_EQ(run.current().endTime, "2026-03-11 09:00:00");
  EXPECT_EQ(run.current().startTime, "2026-03-10 09:00:01");
  EXPECT_EQ(run.current().round, 4);
  EXPECT_FALSE(run.current().played);
  EXPECT_TRUE(run.current().hasSecondChance);
  EXPECT_TRUE(run.tournament->tournamentPlayButton->gameObject().activeSelf());
  EXPECT_EQ(run.tournament->display, "23:59:59");
}

TEST(TournamentRollOver, AfterDaysAwayItRollsOverUntilTheEndLiesAheadOneRollOverAtATime) {
  struct Case {
    int endDaysBefore;       // the stored end: nine o'clock this many days before today's
    int countdownRollOvers;  // after the one of the boot
    double seconds;          // 1.5 s each
  };
  // In the first case the stored end is the sixth at nine. The boot moves it to the seventh, and
  // three roll-overs of the countdown take it to the eighth, the ninth and the tenth, which is
  // five hours ahead of the boot at four.
  const Case cases[] = {
      {4, 3, 4.5},  // passed by three days and 19 hours
      {2, 1, 1.5},
      // A month away would lock the screen for 45 s, a day at a time: it catches up at once.
      {31, 1, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endDaysBefore);
    const Clock::Utc now = TenthAt(4);
    TournamentRun run(now, [&](DataManager& data) {
      // A lost tournament with its chance spent, so that the fresh state expected at the end can
      // only come from a new one.
      CurrentTournamentData stale;
      stale.startTime = UtcText(TenthAt(9) - date::days{c.endDaysBefore + 1});
      stale.endTime = UtcText(TenthAt(9) - date::days{c.endDaysBefore});
      stale.played = true;
      stale.hasSecondChance = false;
      stale.round = 1;
      data.SetCurrentTournamentData(stale);
    });
    // Not yet settled a little before the last roll-over ends.
    EXPECT_EQ(EndChangesOver(run, c.seconds - 0.05), c.countdownRollOvers);
    // Each end is stored before its 1.5 seconds are over. At 4.45 seconds the first case has
    // therefore made all three changes, yet the button is still locked.
    EXPECT_FALSE(run.tournament->tournamentEnterButton->interactable);
    EXPECT_EQ(EndChangesOver(run, 3.0), 0);  // no further day is added once the end is ahead
    EXPECT_TRUE(run.tournament->tournamentEnterButton->interactable);
    EXPECT_EQ(run.current().endTime, "2026-03-10 09:00:00");
    EXPECT_EQ(run.tournament->display, "05:00:00");
    EXPECT_FALSE(run.current().played);
    EXPECT_TRUE(run.current().hasSecondChance);
    EXPECT_EQ(run.current().round, 4);
  }
}

TEST(TournamentRollOver, AClockSetBackKeepsTheDaysProgressAndAnEndWithinADay) {
  struct Case {
    std::chrono::hours back;
    const char* end;
    const char* display;
  };
  // The run boots at 07:30 with an end at nine. An hour back makes it 06:30, and the end, 2 hours
  // 30 minutes ahead, may stay. Three days back makes it the seventh at 07:30; the end would be
  // more than a day away, so it is pulled in to nine that morning.
  const Case cases[] = {
      {1h, "2026-03-10 09:00:00", "02:30:00"},
      {24h * 3, "2026-03-07 09:00:00", "01:30:00"},
      {24h * 365, "2025-03-10 09:00:00", "01:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back.count());
    TournamentRun run(TenthAt(7, 30));
    // Progress that must survive: correcting the end for a changed clock does not start a new
    // tournament.
    run.data->SetTournamentData({.currentPlayed = true, .currentRound = 2});
    run.tournament->Init();
    run.device->clock.Advance(-c.back);

    // The end is rewritten once if it has come to lie more than a day ahead, and otherwise not at
    // all.
    EXPECT_EQ(EndChangesOver(run, 2.0), c.back > 24h ? 1 : 0);
    EXPECT_EQ(run.current().endTime, c.end);
    EXPECT_EQ(run.tournament->display, c.display);
    EXPECT_TRUE(run.current().played);
    EXPECT_EQ(run.current().round, 2);
    EXPECT_TRUE(run.tournament->tournamentEnterButton->interactable);
  }
}

TEST(TournamentRollOver, AnUnreadableEndStartsATournamentEndingAtTheNextBoundary) {
  // The last text is a proper ISO 8601 time, but not in the form the record uses, so it counts as
  // unreadable too.
  for (const char* end : {"tomorrow", "", "2026-03-10T09:00:00Z"}) {
    SCOPED_TRACE(end);
    TournamentRun run(TenthAt(10), [&](DataManager& data) {
      CurrentTournamentData odd;
      odd.startTime = "2026-03-09 09:00:00";
      odd.endTime = end;
      odd.played = true;
      data.SetCurrentTournamentData(odd);
    });
    // An empty end is filled by the boot; the others are left for the tournament to repair.
    EndChangesOver(run, 2.0);
    // The boot is at ten, past that day's boundary, so the next one is tomorrow at nine, 23 hours
    // away. The number of changes is not checked, because it depends on whether the boot or the
    // countdown filled in the end.
    EXPECT_EQ(run.current().endTime, "2026-03-11 09:00:00");
    EXPECT_EQ(run.tournament->display, "23:00:00");
    EXPECT_FALSE(run.current().played);
  }
}

TEST(TournamentRollOver, StopsCleanlyWhenTheManagerIsSwitchedOffHalfway) {
  TournamentRun run(TenthAt(8, 59, 59));
  run.device->clock.Advance(2s);
  run.scene.Advance(0.1);
  // Makes sure that the roll-over is really halfway; otherwise switching the manager off would
  // prove nothing.
  ASSERT_FALSE(run.tournament->tournamentEnterButton->interactable);
  // A manager that is switched off no longer runs the wait that would unlock the button, so it has
  // to be unlocked at once.
  run.tournament->gameObject().SetActive(false);
  EXPECT_TRUE(run.tournament->tournamentEnterButton->interactable);
  run.tournament->gameObject().SetActive(true);
  EndChangesOver(run, 2.0);
  // Switched on again, the manager completes the roll-over. The end is one day on, not two, so the
  // interrupted attempt is not counted on top of the new one.
  EXPECT_EQ(run.current().endTime, "2026-03-11 09:00:00");
  EXPECT_TRUE(run.tournament->tournamentEnterButton->interactable);
}

// ---- the screen -------------------------------------------------------------------------------

TEST(TournamentScreen, ShowsTheButtonsOfEachState) {
  struct Case {
    const char* name;
    // The four flags go into the record below as played, second chance, ended and bonus collected,
    // in this order.
    bool p, s, e, b;
    bool play, secondChance, collect, screenStatus;
  };
  // In these rows play needs a tournament neither played nor ended, the second chance one played
  // with its chance left, and collecting one ended with its bonus still there. The status line
  // goes with played.
  const Case cases[] = {
      {"open", false, true, false, false, true, false, false, false},
      {"open after the second chance", false, false, false, false, true, false, false, false},
      {"lost with second chance", true, true, false, false, false, true, false, true},
      {"lost", true, false, false, false, false, false, false, true},
      {"champion", false, false, true, false, false, false, true, false},
      {"done", true, false, true, true, false, false, false, true},
  };
  // One run serves all the rows, so each Init must also hide what the row before it showed.
  TournamentRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.data->SetTournamentData({.currentPlayed = c.p,
                                 .currentHasSecondChance = c.s,
                                 .currentEnded = c.e,
                                 .currentBonusCollected = c.b});
    run.tournament->Init();
    const TournamentManager& t = *run.tournament;
    EXPECT_EQ(TournamentRun::Shown(t.tournamentPlayButton), c.play);
    EXPECT_EQ(TournamentRun::Shown(t.tournamentNoAdsRewardButton), c.secondChance);
    EXPECT_EQ(TournamentRun::Shown(t.tournamentCollectBonusButton), c.collect);
    EXPECT_EQ(TournamentRun::Shown(t.tournamentCanvasStatusText), c.screenStatus);
  }
}

TEST(TournamentScreen, RoundCellsMarkTheRoundsAheadTheOneToPlayTheWonAndTheLostOnes) {
  // Each cell from the Final (0) to Round 1 (4): its mark ("" none), whether the blocker dims it,
  // whether its lock shows and its tint.
  struct Cell {
    const char* mark;
    bool blocked, locked;
    // Points to a colour field of the manager rather than holding a colour, so the value is looked
    // up when a cell is checked.
    glm::vec4 TournamentManager::*tint;
  };
  // Only a round still ahead shows its lock. A round won or lost is dimmed without one, and the
  // cell to play and the champion's are not dimmed.
  const Cell ahead{"", true, true, &TournamentManager::defaultColor},
      toPlay{"round_current", false, false, &TournamentManager::currentColor},
      won{"round_won", true, false, &TournamentManager::defaultColor},
      lost{"round_lost", true, false, &TournamentManager::defaultColor},
      champion{"round_won", false, false, &TournamentManager::championColor};
  struct Case {
    const char* name;
    bool played;
    int round;
    bool ended, collected;
    std::array<Cell, 5> cells;
  };
  // A lower index is a later round. On round 2, cells 0 and 1 are ahead, cell 2 is being played,
  // and cells 3 and 4 are won.
  const Case cases[] = {
      {"open", false, 4, false, false, {ahead, ahead, ahead, ahead, toPlay}},
      {"in the Quarter-final", false, 2, false, false, {ahead, ahead, toPlay, won, won}},
      {"lost in Round 1", true, 4, false, false, {ahead, ahead, ahead, ahead, lost}},
      {"lost in the Quarter-final", true, 2, false, false, {ahead, ahead, lost, won, won}},
      {"lost in the Final", true, 0, false, false, {lost, won, won, won, won}},
      {"the Final won", false, 0, true, false, {champion, won, won, won, won}},
      {"its bonus collected", true, 0, true, true, {champion, won, won, won, won}},
      // Ended on a record whose round was moved: still a won run, nothing ahead or to play.
      {"ended off the Final", false, 3, true, false, {champion, won, won, won, won}},
  };
  TournamentRun run;
  // Three clearly different colours, set before Init paints the cells, so that a cell with the
  // wrong tint cannot pass by chance.
  run.tournament->currentColor = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  run.tournament->championColor = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  run.tournament->defaultColor = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  const char* labels[] = {"Final", "Semi-final", "Quarter-final", "Round 2", "Round 1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.data->SetTournamentData({.currentPlayed = c.played,
                                 .currentRound = c.round,
                                 .currentEnded = c.ended,
                                 .currentBonusCollected = c.collected});
    run.tournament->Init();
    EXPECT_EQ(TournamentRun::Shown(run.trophyShine), c.ended) << "the trophy lit";
    // The button goes by the record's round even when the tournament has ended: in the last case
    // it reads "Round 2" although the Final's cell is the champion's.
    EXPECT_EQ(run.tournament->buttonText->text, labels[c.round]) << "the round the record is on";
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(labels[i]);
      const Cell& expected = c.cells[static_cast<std::size_t>(i)];
      const RoundCell& cell = *run.cells[static_cast<std::size_t>(i)].cell;
      EXPECT_EQ(cell.header->text, labels[i]);
      const bool marked = *expected.mark != '\0';
      EXPECT_EQ(TournamentRun::Shown(cell.currentIndicator), marked);
      // A cell without a mark hides its indicator, so the sprite behind it does not matter and is
      // not compared.
      if (marked) {
        EXPECT_EQ(cell.currentIndicator->sprite, expected.mark);
      }
      EXPECT_EQ(cell.blocker->activeSelf(), expected.blocked);
      EXPECT_EQ(cell.lockObject->activeSelf(), expected.locked);
      EXPECT_EQ(run.cells[static_cast<std::size_t>(i)].background->color, run.tournament->*expected.tint);
    }
  }
}

TEST(TournamentScreen, ARoundWithoutASpriteForItsMarkShowsNoMark) {
  TournamentRun run;
  // The marks are found by their position in this list, so leaving out the third takes away only
  // the lost round's. The won round in cell 3 must still get its own.
  run.tournament->currentIndicators = {"round_current", "round_won"};  // no lost round's
  run.data->SetTournamentData({.currentPlayed = true, .currentRound = 2});
  run.tournament->Init();
  EXPECT_FALSE(TournamentRun::Shown(run.cells[2].cell->currentIndicator)) << "not the play mark";
  EXPECT_EQ(run.cells[3].cell->currentIndicator->sprite, "round_won");
}

TEST(TournamentScreen, TheRewardLineNamesTheSmallestBonus) {
  TournamentRun run;
  // The smallest bonus that can be drawn is 1500, shown with its thousands grouped and a plus for
  // the larger ones.
  EXPECT_EQ(run.tournament->tournamentRewardText->text, "Reward: <color=yellow>1,500 +</color>");
}

}  // namespace
}  // namespace whirl
