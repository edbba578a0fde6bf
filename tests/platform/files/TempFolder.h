// A fresh folder of its own under the system's temporary folder (TMPDIR) for one test, named
// after the test and unique to it, removed with everything in it.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace whirl {

class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "-" + test->name() : "outside-a-test";
    // A parameterised test's name holds slashes; the name only helps a person find the folder.
    std::replace(name.begin(), name.end(), '/', '_');
    name.resize(std::min<std::size_t>(name.size(), 80));
    std::string pattern = (std::filesystem::temp_directory_path() / ("whirl-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
      throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                              std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  /// A folder inside, not yet made, whose path leaves no room for a file's name: the folder can be
  /// made, but no file in it (the system's limit on a whole path), whoever runs the test, root
  /// included.
  std::filesystem::path NoRoomForAFile() const {
    const std::size_t length = PATH_MAX - 11;  // "/playerData.json" is longer than what is left
    std::filesystem::path folder = path_;
    while (folder.string().size() + 210 < length) folder /= std::string(200, 'd');
    folder /= std::string(length - folder.string().size() - 1, 'e');
    return folder;
  }

  /// Names of the files in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace whirl
