#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/files/AssetPath.h"

namespace whirl {

TEST(TextFile, ReadsBytesAsTheyAre) {
  TempFolder folder;
  folder.WriteFile("a.txt", "line one\r\nline two\n");
  const auto result = TextFile::Read(folder.path() / "a.txt");
  ASSERT_TRUE(result.ok()) << result.message;
  EXPECT_EQ(result.text, "line one\r\nline two\n");
  EXPECT_TRUE(result.message.empty());
}

TEST(TextFile, SaysWhyThereIsNoText) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "sub");
  folder.WriteFile("plain", "x");

  const struct {
    std::filesystem::path path;
    FileError error;
  } cases[] = {
      {folder.path() / "absent.json", FileError::Missing},
      {folder.path() / "sub", FileError::NotRegularFile},
      {folder.path() / "plain" / "below", FileError::Missing},
  };
  for (const auto& c : cases) {
    const auto result = TextFile::Read(c.path);
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
    EXPECT_NE(result.message.find(c.path.string()), std::string::npos) << result.message;
    EXPECT_TRUE(result.text.empty());
  }
}

TEST(TextFile, AnUnreadableFileIsReportedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  folder.WriteFile("secret", "x");
  std::filesystem::permissions(folder.path() / "secret", std::filesystem::perms::none);
  EXPECT_EQ(TextFile::Read(folder.path() / "secret").error, FileError::Unreadable);
}

TEST(TextFile, AssetsAreReadFromInsideTheirFolderOnly) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Languages");
  folder.WriteFile("Languages/en.json", "{}");
  folder.WriteFile("outside.txt", "secret");
  const auto assets = folder.path() / "Languages";

  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "Languages/en.json").text, "{}");
  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "./Languages/en.json").text, "{}");
  for (const char* refused :
       {"../outside.txt", "a/../../outside.txt", "..", "/etc/passwd", "", "..\\outside.txt"}) {
    const auto result = TextFile::ReadAsset(assets, refused);
    EXPECT_EQ(result.error, FileError::OutsideFolder) << refused;
    EXPECT_NE(result.message.find("inside the assets folder"), std::string::npos);
  }
  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "nope.json").error, FileError::Missing);
}

TEST(AssetPath, RefusesANulByte) {
  EXPECT_FALSE(AssetPath::Join("/assets", std::string_view("a\0/../x", 7)));
  EXPECT_EQ(AssetPath::Join("/assets", "a/b.txt"), std::filesystem::path("/assets/a/b.txt"));
}

}  // namespace whirl
