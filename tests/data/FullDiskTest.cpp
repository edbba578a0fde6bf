// A save onto a disk that is really full: a 64 KiB tmpfs mounted in a private mount namespace of
// a child process, filled to the last page before the save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/files/TempFolder.h"
#include "DataRun.h"
#include "data/PlayerDataJson.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

constexpr int cannotMount = 77;

bool WriteText(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

/// A mount namespace of this process's own, as root when allowed, else as the owner of a new user
/// namespace; then a 64 KiB tmpfs on `folder`. Empty on success, else why not.
std::string MountSmallTmpfs(const fs::path& folder) {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("no mount namespace: ") + std::strerror(errno);
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "no id map for the user namespace";
  }
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("cannot make the mounts private: ") + std::strerror(errno);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
    return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  return {};
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Fills the file system of `path` until a write is refused; true when it was refused for space.
bool FillUp(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string page(4096, 'x');
  ssize_t written;
  while ((written = ::write(fd, page.data(), page.size())) > 0) {
  }
  const bool full = written < 0 && errno == ENOSPC;
  ::close(fd);
  return full;
}

/// The whole run in the child: empty when every check held, else the first that failed.
std::string SaveOntoAFullDisk(const fs::path& folder) {
  DataRun run(folder);
  run.Boot();
  DataManager& data = run.data();
  if (!data.lastSaveOk()) return "the first save on the empty tmpfs failed";
  const std::string record = Read(folder / "playerData.json");
  const std::string backup = Read(folder / "playerData.json.bak");
  if (!FillUp(folder / "filler")) return "the tmpfs would not fill up";

  LogCapture log;
  data.SetCoinCount(999);
  if (data.lastSaveOk()) return "a save on the full disk reported success";
  if (data.GetCoinCount() != 999) return "the change was lost from memory";
  if (Read(folder / "playerData.json") != record) return "the record changed on the full disk";
  if (Read(folder / "playerData.json.bak") != backup) return "the backup changed on the full disk";
  bool logged = false;
  for (const LogLine& line : log.lines())
    logged |= line.message.find("Record not saved") != std::string::npos &&
              line.message.find(std::strerror(ENOSPC)) != std::string::npos;
  if (!logged) return "no line says the disk is full";
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos)
      return "the failed save left " + entry.path().filename().string();

  fs::remove(folder / "filler");
  data.SetGold(5);
  if (!data.lastSaveOk()) return "the save after space came back failed";
  const auto saved = PlayerDataJson::Parse(Read(folder / "playerData.json")).record;
  if (!saved || saved->coin != 999 || saved->gold != 5) return "the next save did not hold every change";
  return {};
}

TEST(FullDisk, ASaveOnAReallyFullTmpfsKeepsThePreviousRecordAndTheNextSaveHoldsEverything) {
  TempFolder folder;
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string message = MountSmallTmpfs(folder.path());
    int code = cannotMount;
    if (message.empty()) {
      message = SaveOntoAFullDisk(folder.path());
      code = message.empty() ? 0 : 1;
      ::umount(folder.path().c_str());
    }
    [[maybe_unused]] const ssize_t ignored = ::write(pipeFds[1], message.data(), message.size());
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  std::string message;
  char chunk[512];
  ssize_t got;
  while ((got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0)
    message.append(chunk, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == cannotMount)
    GTEST_SKIP() << "no private tmpfs in this sandbox (" << message << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0) << message;
}

}  // namespace
}  // namespace whirl
