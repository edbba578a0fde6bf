// What the game's folders want heard, without knowing how it is played: an effect, how strong
// (0 to 1: a contact's loudness and pitch follow it) and where in the world (none for the screens),
// and the rage loop of the player's spinner. The windowed game's audio implements it and publishes
// itself in `current`; headless runs have none, so nothing is heard and nothing else changes.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

/// One per effect of the sound recipes; SoundId names its recipe.
enum class Sound {
  contact,
  breakApart,
  knockOut,
  kill,
  rageStart,
  crownTaken,
  hillTick,
  countdown,
  go,
  shrinkWarning,
  growth,
  win,
  defeat,
  buttonClick,
  purchase,
  unlock,
  levelUp,
  coinTick,
  dailyBonus,
  roundWon,
  roundLost,
};

/// The last of `Sound`, for a walk over every one.
inline constexpr Sound lastSound = Sound::roundLost;

/// The recipe id of `sound` in assets/audio/sounds.json.
constexpr const char* SoundId(Sound sound) {
  switch (sound) {
    case Sound::contact:
      return "contact";
    case Sound::breakApart:
      return "break";
    case Sound::knockOut:
      return "knock-out";
    case Sound::kill:
      return "kill";
    case Sound::rageStart:
      return "rage-start";
    case Sound::crownTaken:
      return "crown-taken";
    case Sound::hillTick:
      return "hill-tick";
    case Sound::countdown:
      return "countdown";
    case Sound::go:
      return "go";
    case Sound::shrinkWarning:
      return "shrink-warning";
    case Sound::growth:
      return "growth";
    case Sound::win:
      return "win";
    case Sound::defeat:
      return "defeat";
    case Sound::buttonClick:
      return "button-click";
    case Sound::purchase:
      return "purchase";
    case Sound::unlock:
      return "unlock";
    case Sound::levelUp:
      return "level-up";
    case Sound::coinTick:
      return "coin-tick";
    case Sound::dailyBonus:
      return "daily-bonus";
    case Sound::roundWon:
      return "round-won";
    case Sound::roundLost:
      return "round-lost";
  }
  return "";
}

/// A moment the music makes way for: it ducks while one plays.
constexpr bool IsStinger(Sound sound) {
  switch (sound) {
    case Sound::win:
    case Sound::defeat:
    case Sound::levelUp:
    case Sound::roundWon:
    case Sound::roundLost:
    case Sound::dailyBonus:
    case Sound::unlock:
      return true;
    case Sound::contact:
    case Sound::breakApart:
    case Sound::knockOut:
    case Sound::kill:
    case Sound::rageStart:
    case Sound::crownTaken:
    case Sound::hillTick:
    case Sound::countdown:
    case Sound::go:
    case Sound::shrinkWarning:
    case Sound::growth:
    case Sound::buttonClick:
    case Sound::purchase:
    case Sound::coinTick:
      return false;
  }
  return false;
}

class GameSounds {
 public:
  static inline GameSounds* current = nullptr;

  /// Plays `sound`; `where` is a world position for the match's sounds, null for the screens'.
  virtual void Play(Sound sound, float strength, const glm::vec3* where) = 0;
  /// The player's spinner's rage loop, on while it rages.
  virtual void RageLoop(bool on) = 0;
  /// Whether the sounds have been made and can be heard (they may be made while the game boots).
  virtual bool SoundsMade() const { return true; }

  /// Play on `current`, if there is one.
  static void Hear(Sound sound, float strength = 1.0f, const glm::vec3* where = nullptr) {
    if (current) current->Play(sound, strength, where);
  }
  /// SoundsMade of `current`; true without one, since there is nothing to wait for.
  static bool Made() { return !current || current->SoundsMade(); }

 protected:
  ~GameSounds() = default;
};

}  // namespace whirl
