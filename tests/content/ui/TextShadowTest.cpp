/*
 * Checks a label's shadow in two parts: how colour tags are stripped from a string, and how a
 * shadow object keeps up with the label it points at. The second part changes the label and then
 * runs a frame, because the shadow catches up only when the scene updates.
 */
#include "content/ui/TextShadow.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

TEST(TextShadow, KeepsTheTextButNotItsColours) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=yellow>+500</color>", "+500"},
      {"#1 <color=#FFD400>Ana</color> wins", "#1 Ana wins"},
      {"<size=75>3</size>\nLvl", "<size=75>3</size>\nLvl"},  // sizes shape the layout: kept
      {"&lt;color=red>typed", "&lt;color=red>typed"},        // an escaped name is not a tag
      {"<color=red", "<color=red"},                          // unclosed: shows as written
      {"", ""},
  };
  for (const auto& [markup, shadow] : cases) EXPECT_EQ(TextShadow::WithoutColours(markup), shadow) << markup;
}

TEST(TextShadow, FollowsItsSourcesTextScaleAndVisibility) {
  Scene scene;
  GameObject& source = scene.CreateObject("Label");
  source.AddComponent<RectTransform>();
  Text& text = source.AddComponent<Text>();
  GameObject& under = scene.CreateObject("LabelShadow");
  Text& shadowText = under.AddComponent<Text>();
  // The source pointer is the only link between the two objects, so the label's scale and
  // visibility have to be carried over as well as its text.
  under.AddComponent<TextShadow>().source = &text;

  text.text = "Go!";
  source.transform().SetLocalScale(glm::vec3(1.35f));
  scene.Frame(1.0 / 60.0);
  EXPECT_EQ(shadowText.text, "Go!");
  EXPECT_FLOAT_EQ(under.transform().localScale().x, 1.35f);
  EXPECT_TRUE(shadowText.enabled());

  source.SetActive(false);  // a hidden label leaves no shadow behind
  scene.Frame(1.0 / 60.0);
  EXPECT_FALSE(shadowText.enabled());
  source.SetActive(true);
  // Visibility and new text both arrive within the one frame, colour tags already removed.
  text.text = "<color=red>00:09</color>";
  scene.Frame(1.0 / 60.0);
  EXPECT_TRUE(shadowText.enabled());
  EXPECT_EQ(shadowText.text, "00:09");
}

}  // namespace
}  // namespace whirl
