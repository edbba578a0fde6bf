// A GameSounds that keeps what the game asks to hear, with the game time it asked, while it
// lives; installed as `current` for that time.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "GameRun.h"
#include "common/GameSounds.h"

namespace whirl {

struct Heard {
  Sound sound;
  float strength;
  bool placed;
  double at;
};

class RecordedSounds : public GameSounds {
 public:
  explicit RecordedSounds(GameRun& run) : run_(run) { current = this; }
  virtual ~RecordedSounds() { current = nullptr; }

  void Play(Sound sound, float strength, const glm::vec3* where) override {
    heard.push_back({sound, strength, where != nullptr, run_.time()});
  }
  void RageLoop(bool) override {}

  std::vector<Sound> Only(std::initializer_list<Sound> kinds) const {
    std::vector<Sound> picked;
    for (const Heard& h : heard)
      if (std::find(kinds.begin(), kinds.end(), h.sound) != kinds.end()) picked.push_back(h.sound);
    return picked;
  }
  int Count(Sound sound) const {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [sound](const Heard& h) { return h.sound == sound; }));
  }

  std::vector<Heard> heard;

 private:
  GameRun& run_;
};

}  // namespace whirl
