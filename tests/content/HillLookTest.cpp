// The hill's look in a match: its tint by who stands in the zone, and the ring a score sends out.
#include <gtest/gtest.h>

#include "../arena/ArenaRun.h"
#include "arena/Hill.h"
#include "content/HillLook.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace whirl {
namespace {

class HillLookTest : public ArenaRun {
 protected:
  void SetUp() override {
    Boot(GameMode::KingOfTheHill);
    Start(2);
    Park();
    look = Hill::current ? Hill::current->GetComponent<HillLook>() : nullptr;
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->fill && look->rim && look->pulse);
  }
  bool Pulsing() const { return look->pulse->gameObject().activeSelf(); }
  static glm::vec4 Held(const glm::vec4& colour, float alpha) { return {glm::vec3(colour), alpha}; }

  HillLook* look = nullptr;
};

TEST_F(HillLookTest, TheZoneIsNeutralEmptyTheHoldersColourHeldAndTheContestColourShared) {
  EXPECT_EQ(look->Goal(), Held(look->neutral, look->emptyAlpha));
  Spinner& player = At(0);
  ASSERT_NE(glm::vec3(player.playerColor), glm::vec3(look->neutral)) << "the case needs two colours";
  EnterHill(player);
  EXPECT_EQ(look->Goal(), Held(player.playerColor, look->heldAlpha));
  Hill::current->onTopSpinners.emplace_back(&player);  // as if it entered twice without leaving
  EXPECT_EQ(look->Goal(), Held(player.playerColor, look->heldAlpha));
  EnterHill(At(1));
  EXPECT_EQ(look->Goal(), Held(look->contest, look->heldAlpha));

  // The rim and the disc follow within a few frames, the disc see-through.
  run().Advance(0.5);
  EXPECT_LT(glm::distance(look->tint(), look->Goal()), 0.01f);
  EXPECT_EQ(look->rim->material().color().a, 1.0f);
  EXPECT_LT(look->fill->material().color().a, 1.0f);
}

TEST_F(HillLookTest, EachAwardThatScoresSendsOneRingOutAndAnEmptyOneNone) {
  // Nobody inside: the awards pass without a ring.
  EXPECT_LT(run().RunUntil([&] { return Pulsing(); }, Hill::current->awardInterval + 0.5), 0.0);

  Spinner& s = At(1);
  EnterHill(s);
  const int before = s.hillExperience;
  const double rang = run().RunUntil([&] { return Pulsing(); }, Hill::current->awardInterval + 0.5);
  ASSERT_GT(rang, 0.0);
  EXPECT_EQ(s.hillExperience, before + 1) << "the ring goes out with the point";
  run().Advance(look->pulseLength / 2);
  EXPECT_GT(look->pulse->transform().localScale().x, 1.0f) << "it runs out over the rim";
  const double gone = run().RunUntil([&] { return !Pulsing(); }, look->pulseLength);
  ASSERT_GT(gone, 0.0);
  EXPECT_NEAR(gone - rang, look->pulseLength, 2 * GameRun::frame);
}

}  // namespace
}  // namespace whirl
