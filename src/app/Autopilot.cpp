#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "arena/Arena.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

/// Game seconds a screen shows before the autopilot taps it, so each screen gets its frames.
constexpr double tapPause = 0.5;

/// Menu popups that cover the play button, in the order a person would clear them.
constexpr const char* menuPopups[] = {"LevelUpOkButton", "DailyBonusCollectButton", "RateUsLaterButton",
                                      "TournamentRewardOkButton", "TournamentCloseButton"};

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

glm::vec2 PositionOf(const Spinner& spinner) {
  return Flat(spinner.spinner ? spinner.spinner->position() : spinner.transform().position());
}

glm::vec2 Unit(const glm::vec2& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

/// The arena as the autopilot sees it this frame: centre and radius, shrinking included.
struct Floor {
  glm::vec2 centre{0.0f};
  float radius = 12.0f;
};

Floor FloorOf(float baseRadius) {
  Floor floor;
  floor.radius = baseRadius;
  if (const Arena* arena = Arena::current) {
    floor.centre = Flat(arena->transform().position());
    floor.radius = baseRadius * arena->transform().localScale().x;
  }
  return floor;
}

/// A point pulled in to `reach` × the radius when it lies beyond.
glm::vec2 Inside(const Floor& floor, const glm::vec2& point, float reach) {
  const glm::vec2 out = point - floor.centre;
  const float limit = reach * floor.radius;
  const float length = glm::length(out);
  return length > limit ? floor.centre + out * (limit / length) : point;
}

/// Where to drive to knock `target` outward: through it from the centre side, else around to it.
glm::vec2 AttackPoint(const Floor& floor, const glm::vec2& self, const glm::vec2& target) {
  glm::vec2 outward = Unit(target - floor.centre);
  if (outward == glm::vec2(0.0f)) outward = Unit(target - self);
  const bool behind = glm::dot(Unit(target - self), outward) > 0.4f;
  const glm::vec2 aim = behind ? target + outward * 1.5f : target - outward * 1.5f;
  return Inside(floor, aim, 0.85f);
}

/// A push away from every opponent bigger than the player within `reach` metres.
glm::vec2 Dodge(const Spinner& player, const glm::vec2& self, float reach, bool biggerOnly) {
  glm::vec2 away(0.0f);
  for (const ObjectRef& entry : PlayersManager::Instance->players) {
    const Spinner* other = PlayersManager::SpinnerOf(entry);
    if (!other || other == &player || other->isBroken) continue;
    if (biggerOnly && other->experience <= player.experience) continue;
    const glm::vec2 from = self - PositionOf(*other);
    const float distance = glm::length(from);
    if (distance < reach) away += Unit(from) * (reach - distance) / reach * 2.0f;
  }
  return away;
}

}  // namespace

void Autopilot::Release(Scene& scene) {
  if (!fingerDown_) return;
  if (Input* input = scene.GetSystem<Input>()) input->PointerUp();
  fingerDown_ = false;
}

void Autopilot::BeforeFrame(Scene& scene, double frame) {
  clock_ += frame;
  const GameManager* game = GameManager::Instance;
  if (!game || !PlayersManager::Instance) return;
  if (options_.playScreens) PressScreens(scene, frame);

  Input* input = scene.GetSystem<Input>();
  const Camera* camera = RenderWorld::Of(scene).mainCamera();
  const Spinner* player = PlayersManager::SpinnerOf(PlayersManager::Instance->currentPlayer);
  if (options_.level <= 0 || !input || !camera || !player || player->isBroken ||
      game->gameState != GameState::inGame)
    return Release(scene);
  const glm::vec2 drive = Unit(Steer(*player));
  if (drive == glm::vec2(0.0f)) return Release(scene);

  // The finger's offset from where it went down, in the screen axes the steering turns back
  // through the camera's yaw; one and a half drag units steer at full speed.
  const float width = static_cast<float>(camera->pixelWidth());
  const float height = static_cast<float>(camera->pixelHeight());
  if (!fingerDown_) {
    anchor_ = {0.5f * width, 0.25f * height};
    input->PointerDown(anchor_.x, anchor_.y);
    fingerDown_ = true;
    return;
  }
  const float yaw = glm::radians(camera->transform().eulerAngles().y);
  const glm::vec2 right(std::cos(yaw), -std::sin(yaw));
  const glm::vec2 ahead(std::sin(yaw), std::cos(yaw));
  const glm::vec2 offset = glm::vec2(glm::dot(drive, right), glm::dot(drive, ahead)) * (0.15f * width);
  input->PointerMove(anchor_.x + offset.x, anchor_.y + offset.y);
}

void Autopilot::PressScreens(Scene& scene, double frame) {
  UiEvents* ui = scene.GetSystem<UiEvents>();
  const GameManager* game = GameManager::Instance;
  if (!ui || fingerDown_) return;
  const char* wanted = nullptr;
  if (ui->FindButton("ReviveCloseButton")) {
    wanted = "ReviveCloseButton";  // a revive costs an ad; the autopilot never takes it
  } else if (ui->FindButton("ContinueButton")) {
    wanted = "ContinueButton";
  } else if (game->gameState == GameState::inMenu) {
    for (const char* popup : menuPopups)
      if (!wanted && ui->FindButton(popup)) wanted = popup;
    if (!wanted && ui->FindButton("PlayButton")) wanted = "PlayButton";
  }
  if (!wanted) {
    screenWait_ = 0.0;
    return;
  }
  screenWait_ += frame;
  if (screenWait_ + 1e-9 < tapPause) return;
  if (ui->Press(wanted)) screenWait_ = 0.0;
}

glm::vec2 Autopilot::Steer(const Spinner& player) const {
  const Floor floor = FloorOf(options_.arenaRadius);
  const glm::vec2 self = PositionOf(player);
  const int level = options_.level;
  const GameMode mode = GameManager::Instance->gameMode;

  // Wandering: a slow circle well inside the floor.
  const float phase = static_cast<float>(clock_ * 0.35);
  glm::vec2 aim = floor.centre + 0.45f * floor.radius * glm::vec2(std::cos(phase), std::sin(phase));
  bool hasAim = true;
  glm::vec2 extra(0.0f);

  if (level >= 2) {
    const Spinner* chase = nullptr;
    if (mode == GameMode::Crown && Crown::current) {
      const Spinner* king = Crown::current->king.Get();
      if (!king) {
        aim = Flat(Crown::current->transform().position());
      } else if (king != &player) {
        chase = king;
      } else {
        // Wearing the crown: keep away from everyone near the middle of the floor.
        hasAim = false;
        extra = Dodge(player, self, 6.0f, false) + (floor.centre - self) * 0.08f;
      }
    }
    if (mode == GameMode::KingOfTheHill && Hill::current) {
      const glm::vec2 hill =
          Flat(Hill::current->top ? Hill::current->top->position() : Hill::current->transform().position());
      aim = hill;
      hasAim = glm::distance(self, hill) > 0.6f * options_.hillRadius;
      // Push off whoever stands on the hill with the player.
      float nearest = options_.hillRadius;
      for (const ObjectRef& entry : PlayersManager::Instance->players) {
        const Spinner* other = PlayersManager::SpinnerOf(entry);
        if (!other || other == &player || other->isBroken) continue;
        const float distance = glm::distance(PositionOf(*other), hill);
        if (distance < nearest) nearest = distance, chase = other;
      }
    }
    if (mode == GameMode::BattleRoyale) {
      float best = std::numeric_limits<float>::max();
      for (const ObjectRef& entry : PlayersManager::Instance->players) {
        const Spinner* other = PlayersManager::SpinnerOf(entry);
        if (!other || other == &player || other->isBroken || other->experience > player.experience) continue;
        const glm::vec2 at = PositionOf(*other);
        // Level 3 weighs an opponent near the edge, and one it already has on its outer side, as if
        // it were closer: one push sends it off.
        float score = glm::distance(self, at);
        if (level >= 3)
          score -= 0.8f * glm::distance(at, floor.centre) +
                   3.0f * glm::dot(Unit(at - self), Unit(at - floor.centre));
        if (score < best) best = score, chase = other;
      }
    }
    if (chase) {
      aim = AttackPoint(floor, self, PositionOf(*chase));
      hasAim = true;
    }
    if (level >= 3 && !(mode == GameMode::Crown && Crown::current && Crown::current->king.Get() == &player))
      extra += Dodge(player, self, 4.0f, true);
  }

  glm::vec2 drive = extra;
  if (hasAim) {
    const glm::vec2 to = aim - self;
    // Close enough to a resting goal: coast rather than circle it.
    if (glm::length(to) > 0.4f) drive += Unit(to);
  }
  // Keep off the rim: the nearer the edge, the harder back toward the centre.
  const glm::vec2 out = self - floor.centre;
  const float distance = glm::length(out);
  const float limit = (level >= 2 ? 0.75f : 0.65f) * floor.radius;
  if (distance > limit && floor.radius > limit)
    drive += -Unit(out) * (3.0f * (distance - limit) / (floor.radius - limit));
  return drive;
}

}  // namespace whirl
