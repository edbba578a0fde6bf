// Runs the built whirl binary for a test: arguments go straight to exec (no shell), and its
// stdout and stderr are collected through a temporary file.
#pragma once

#include <string>
#include <vector>

namespace whirl::testing {

struct ProcessResult {
  int exitCode = -1;   // -1 when it did not start or did not exit normally
  std::string output;  // stdout then stderr, interleaved as written
};

/// Runs `program` with `arguments`; `unsetEnvironment` names variables removed for the child, and
/// `setEnvironment` holds "NAME=value" entries it is given (replacing any of the same name).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& unsetEnvironment = {},
                         const std::vector<std::string>& setEnvironment = {});

}  // namespace whirl::testing
