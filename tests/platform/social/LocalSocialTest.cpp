/*
 * Checks the local social service: initialisation, counting activations, and passing pause
 * requests to the game through a handler. Calls take effect before they return, so a test can read
 * the result straight away.
 */
#include "platform/social/LocalSocial.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"

namespace whirl {

TEST(LocalSocial, ReportsItselfInitialised) {
  LocalSocial social;
  EXPECT_FALSE(social.IsInitialized());
  int reports = 0;
  social.Init([&](bool initialized) {
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(social.IsInitialized()) << "already initialised when it reports";
    ++reports;
  });
  // A second call without a callback must be harmless and must not report to the first callback
  // again.
  social.Init();
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(reports, 1);
}

TEST(LocalSocial, CountsActivationsOnlyOnceInitialised) {
  LocalSocial social;
  LogCapture capture;
  social.OnActivated();
  EXPECT_EQ(social.activations(), 0);
  // The early activation leaves one log line instead of being counted.
  EXPECT_EQ(capture.lines().size(), 1u);
  social.Init();
  social.OnActivated();
  social.OnActivated();
  EXPECT_EQ(social.activations(), 2);
}

TEST(LocalSocial, PauseAndResumeReachTheGameOncePerChange) {
  LocalSocial social;
  std::vector<bool> calls;
  social.SetPauseHandler([&](bool paused) { calls.push_back(paused); });

  social.RequestResume();  // nothing of ours to resume: the player's own pause must stand
  social.RequestPause();
  social.RequestPause();
  EXPECT_TRUE(social.pauseRequested());
  social.RequestResume();
  social.RequestResume();
  // Five requests, but only two of them change the state.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(LocalSocial, RequestsWithoutAHandlerAreSafeAndRemembered) {
  LocalSocial social;
  social.RequestPause();
  std::vector<bool> calls;
  social.SetPauseHandler([&](bool paused) { calls.push_back(paused); });
  social.RequestResume();
  // The earlier pause is not replayed when the handler is set, or the list would begin with true.
  // It is remembered, though, so the resume counts as a change.
  EXPECT_EQ(calls, (std::vector<bool>{false}));
}

}  // namespace whirl
