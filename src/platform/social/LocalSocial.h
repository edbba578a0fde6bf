// The social layer of a build without an online service: it initialises at once, takes the app's
// activation notices, and passes pause and resume requests to the game, the way an overlay asks a
// game to pause while it is shown. Nothing goes over a network.
#pragma once

#include <functional>

namespace whirl {

class LocalSocial {
 public:
  /// Called with true when the layer wants the game paused, false when it may go on.
  using PauseHandler = std::function<void(bool paused)>;

  /// Initialises (at once; a second call changes nothing) and then calls `onInitialized`, when
  /// given, with true.
  void Init(const std::function<void(bool initialized)>& onInitialized = {});
  bool IsInitialized() const { return initialized_; }
  /// The app became active (started or came back to the front).
  void OnActivated();
  /// How many times the app became active since Init.
  int activations() const { return activations_; }

  /// Replaces the game's handler (an empty one removes it).
  void SetPauseHandler(PauseHandler handler);
  /// Asks the game to pause; repeated requests while paused ask nothing more.
  void RequestPause();
  /// Lets the game go on after RequestPause. Without a pause of ours to end it does nothing, so
  /// that it never resumes a game the player paused.
  void RequestResume();
  bool pauseRequested() const { return pauseRequested_; }

 private:
  PauseHandler pauseHandler_;
  bool initialized_ = false;
  bool pauseRequested_ = false;
  int activations_ = 0;
};

}  // namespace whirl
