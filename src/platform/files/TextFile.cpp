/*
 * Checks what a path leads to before opening it, then copies the bytes into a result; each failure
 * returns early with its own message and an empty text. Asset reads pass a path check first and
 * then share the same route.
 */
#include "platform/files/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/AssetPath.h"

namespace whirl {

namespace {

TextFileResult Failure(FileError error, std::string message) {
  TextFileResult result;
  result.error = error;
  result.message = std::move(message);
  return result;
}

}  // namespace

TextFileResult TextFile::Read(const std::filesystem::path& path) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  // Tested before `code`, which a missing file may set as well; the other order would report it as
  // Unreadable.
  if (status.type() == std::filesystem::file_type::not_found)
    return Failure(FileError::Missing, "file not found: " + path.string());
  if (code) return Failure(FileError::Unreadable, "cannot read " + path.string() + ": " + code.message());
  // Links are followed by status, so one to a regular file passes. Opening a pipe could block
  // until a writer came.
  if (status.type() != std::filesystem::file_type::regular)
    return Failure(FileError::NotRegularFile, "not a regular file: " + path.string());

  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Failure(FileError::Unreadable, "cannot open " + path.string() + ": " + std::strerror(errno));
  TextFileResult result;
  result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return Failure(FileError::Unreadable, "read failed: " + path.string());
  return result;
}

TextFileResult TextFile::ReadAsset(const std::filesystem::path& assetsDir, std::string_view relativePath) {
  const auto path = AssetPath::Join(assetsDir, relativePath);
  if (!path)
    return Failure(FileError::OutsideFolder,
                   "asset path must stay inside the assets folder: \"" + std::string(relativePath) + "\"");
  return Read(*path);
}

}  // namespace whirl
