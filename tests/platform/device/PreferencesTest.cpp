#include "platform/device/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../files/TempFolder.h"
#include "platform/log/Log.h"

namespace whirl {

TEST(Preferences, ValuesSurviveAReload) {
  TempFolder folder;
  const auto file = folder.path() / Preferences::fileName;
  {
    Preferences prefs(file);
    prefs.SetInt("sound", 1);
    prefs.SetInt("coins", -2147483647 - 1);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("name", "Zoë \"the top\"\n");
    prefs.SetString("bad utf8", "\xff");
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
    EXPECT_TRUE(prefs.lastWriteOk());
  }
  Preferences reloaded(file);
  EXPECT_EQ(reloaded.GetInt("sound"), 1);
  EXPECT_EQ(reloaded.GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_EQ(reloaded.GetString("name"), "Zoë \"the top\"\n");
  EXPECT_TRUE(reloaded.HasKey("bad utf8"));
  EXPECT_FALSE(reloaded.HasKey("gone"));
}

TEST(Preferences, DeleteAllClearsTheStoreAndTheFile) {
  TempFolder folder;
  const auto file = folder.path() / Preferences::fileName;
  Preferences prefs(file);
  prefs.SetInt("a", 1);
  prefs.SetString("b", "x");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST(Preferences, AMissingOrMismatchedValueGivesTheFallback) {
  TempFolder folder;
  Preferences prefs(folder.path() / Preferences::fileName);
  prefs.SetFloat("f", 1.5f);
  prefs.SetInt("i", 4);
  EXPECT_EQ(prefs.GetInt("absent", 9), 9);
  EXPECT_EQ(prefs.GetInt("f", 9), 9);
  EXPECT_EQ(prefs.GetFloat("i", 0.5f), 4.0f) << "a whole number is a float too (a hand-edited 0 for 0.0)";
  EXPECT_EQ(prefs.GetString("i", "none"), "none");
  prefs.SetString("i", "now a text");
  EXPECT_EQ(prefs.GetString("i"), "now a text");
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
}

TEST(Preferences, ADamagedFileIsLoggedAndReadAsEmpty) {
  TempFolder folder;
  const struct {
    const char* text;
    const char* kept;  // a key that must still be read, or nullptr
  } cases[] = {
      {"{\"a\": 1,", nullptr},
      {"[1, 2]", nullptr},
      {"{\"a\": 1, \"big\": 99999999999, \"list\": [1], \"huge\": 1e300}", "a"},
  };
  for (const auto& c : cases) {
    folder.WriteFile(Preferences::fileName, c.text);
    LogCapture capture;
    Preferences prefs(folder.path() / Preferences::fileName);
    EXPECT_FALSE(capture.lines().empty()) << c.text;
    EXPECT_FALSE(prefs.HasKey("big") || prefs.HasKey("list") || prefs.HasKey("huge")) << c.text;
    if (c.kept) {
      EXPECT_EQ(prefs.GetInt(c.kept), 1) << c.text;
    }
    prefs.SetInt("fresh", 5);
    EXPECT_EQ(Preferences(folder.path() / Preferences::fileName).GetInt("fresh"), 5) << c.text;
  }
}

TEST(Preferences, NonFiniteFloatsAndFailedWritesAreLogged) {
  TempFolder folder;
  Preferences prefs(folder.path() / Preferences::fileName);
  prefs.SetFloat("f", 1.0f);
  LogCapture capture;
  prefs.SetFloat("f", std::nanf(""));
  prefs.SetFloat("g", INFINITY);
  EXPECT_EQ(prefs.GetFloat("f"), 1.0f);
  EXPECT_FALSE(prefs.HasKey("g"));
  EXPECT_EQ(capture.lines().size(), 2u);

  Preferences homeless(folder.path() / "no such folder" / Preferences::fileName);
  capture.Clear();
  homeless.SetInt("a", 1);
  EXPECT_FALSE(homeless.lastWriteOk());
  EXPECT_EQ(homeless.GetInt("a"), 1) << "the value is kept for this run";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
}

TEST(Preferences, TellsItsListenersOfEachChangeOnceItIsWritten) {
  TempFolder folder;
  const auto file = folder.path() / Preferences::fileName;
  Preferences prefs(file);
  std::vector<std::string> told;
  const int listener = prefs.Listen([&](std::string_view key) {
    told.emplace_back(key);
    EXPECT_EQ(Preferences(file).HasKey(key), prefs.HasKey(key)) << "the file holds the change";
  });
  int alsoTold = 0;
  const int other = prefs.Listen([&](std::string_view) { ++alsoTold; });
  prefs.SetInt("a", 1);
  prefs.SetFloat("b", 0.5f);
  prefs.SetString("c", "x");
  prefs.SetInt("a", 2);
  prefs.SetFloat("a", 2.0f);  // another kind is another value
  EXPECT_EQ(told, (std::vector<std::string>{"a", "b", "c", "a", "a"}));

  told.clear();
  std::filesystem::remove(file);
  prefs.SetFloat("a", 2.0f);
  prefs.SetString("c", "x");
  prefs.SetFloat("b", std::nanf(""));
  prefs.DeleteKey("absent");
  EXPECT_TRUE(told.empty()) << "nothing changed";
  EXPECT_FALSE(std::filesystem::exists(file)) << "so nothing was written";

  prefs.DeleteKey("c");
  prefs.DeleteAll();
  EXPECT_EQ(told, (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(Preferences(file).GetString("c").empty());

  EXPECT_EQ(alsoTold, 8) << "every listener hears every change";

  told.clear();
  prefs.StopListening(listener);
  prefs.SetInt("a", 3);
  EXPECT_TRUE(told.empty()) << "the listener was taken away";
  EXPECT_EQ(alsoTold, 9) << "the other still listens";
  prefs.StopListening(other);
}

TEST(Preferences, TheSameValueIsWrittenAgainAfterAFailedWrite) {
  TempFolder folder;
  const auto file = folder.path() / "not yet" / Preferences::fileName;
  Preferences prefs(file);
  int told = 0;
  prefs.Listen([&](std::string_view) { ++told; });
  LogCapture capture;
  prefs.SetInt("a", 1);
  EXPECT_FALSE(prefs.lastWriteOk());
  std::filesystem::create_directories(file.parent_path());
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.lastWriteOk());
  EXPECT_EQ(Preferences(file).GetInt("a"), 1) << "the value reached the file at last";
  EXPECT_EQ(told, 1) << "it changed once";
}

}  // namespace whirl
