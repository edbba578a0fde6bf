// The sparks of a contact as strong as the knock, and the flash of a hard one.
#include "spinners/ContactSparks.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

TEST(ContactSparks, AHarderKnockThrowsMoreFasterAndBiggerSparksAndAHardOneFlashes) {
  struct Case {
    float strength, scale;
    bool hard;
    int count;
    float speed, size;
  };
  // Between the soft ends (8, 4 m/s, 0.2 m) and the hard ones (32, 11 m/s, 0.45 m); a spinner
  // grown four times throws sparks twice as big.
  const Case cases[] = {{0.0f, 1.0f, false, 8, 4.0f, 0.2f},   {0.5f, 1.0f, false, 20, 7.5f, 0.325f},
                        {1.0f, 1.0f, true, 32, 11.0f, 0.45f}, {3.0f, 1.0f, true, 32, 11.0f, 0.45f},
                        {-1.0f, 0.5f, false, 8, 4.0f, 0.2f},  {1.0f, 4.0f, true, 32, 11.0f, 0.9f}};
  Scene scene;
  GameObject& burst = scene.CreateObject("ContactBurst");
  GameObject& flash = scene.CreateObject("HardHit", &burst.transform());
  flash.SetActive(false);
  ContactSparks& sparks = burst.AddComponent<ContactSparks>();
  sparks.sparks = &burst.AddComponent<ParticleSystem>();
  sparks.flash = &flash;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << ", scale " << c.scale);
    sparks.Prepare(c.strength, c.scale, c.hard);
    EXPECT_EQ(sparks.sparks->burstCount, c.count);
    EXPECT_FLOAT_EQ(sparks.sparks->startSpeed, c.speed);
    EXPECT_FLOAT_EQ(sparks.sparks->startSize, c.size);
    EXPECT_EQ(flash.activeSelf(), c.hard);
  }
}

}  // namespace
}  // namespace whirl
