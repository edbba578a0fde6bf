#include "platform/files/FileLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempFolder.h"

namespace whirl {

TEST(FileLock, OnlyOneHolderAtATimeAndTheLockComesBackWhenItsHolderGoes) {
  TempFolder folder;
  const auto path = folder.path() / "data.lock";
  {
    FileLock first = FileLock::TryTake(path);
    ASSERT_TRUE(first.held()) << first.error();
    FileLock second = FileLock::TryTake(path);  // a second descriptor contends even in one process
    EXPECT_EQ(second.outcome(), FileLock::Outcome::TakenByAnother);
    FileLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(FileLock::TryTake(path).outcome(), FileLock::Outcome::TakenByAnother);
  }
  EXPECT_TRUE(FileLock::TryTake(path).held());
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileLock, AFolderThatIsMissingOrALinkInItsPlaceFailsWithAReason) {
  TempFolder folder;
  const FileLock missing = FileLock::TryTake(folder.path() / "absent" / "data.lock");
  EXPECT_EQ(missing.outcome(), FileLock::Outcome::Failed);
  EXPECT_NE(missing.error().find("absent"), std::string::npos);

  std::filesystem::create_symlink(folder.path() / "elsewhere", folder.path() / "data.lock");
  EXPECT_EQ(FileLock::TryTake(folder.path() / "data.lock").outcome(), FileLock::Outcome::Failed);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
}

}  // namespace whirl
