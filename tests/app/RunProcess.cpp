/*
 * Starts a program with a chosen environment, waits for it to end and returns its exit code and
 * output. Both output streams go to one temporary file, which is read after the child has ended
 * and then deleted, so a large output cannot fill a pipe and block the child.
 */
#include "RunProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace whirl::testing {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& unsetEnvironment,
                         const std::vector<std::string>& setEnvironment) {
  ProcessResult result;
  std::string logPattern = (std::filesystem::temp_directory_path() / "whirl-test-output-XXXXXX").string();
  char* logName = logPattern.data();
  // mkstemp writes the final name over the XXXXXX in place, so logName then names the file it
  // made.
  const int log = mkstemp(logName);
  if (log < 0) return result;

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool drop = false;
    for (const std::string& unset : unsetEnvironment) drop = drop || name == unset;
    // An inherited variable that is also set is dropped first, so the child does not get two
    // entries of one name.
    for (const std::string& set : setEnvironment) drop = drop || set.substr(0, set.find('=')) == name;
    if (!drop) env.push_back(entry);
  }
  env.insert(env.end(), setEnvironment.begin(), setEnvironment.end());
  std::vector<char*> envp, argv;
  // The pointers are taken once the strings are all in place, since growing the vector could move
  // them.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programCopy = program;
  std::vector<std::string> args = arguments;
  argv.push_back(programCopy.data());
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(log);
  if (spawned == 0) {
    int status = 0;
    // A child ended by a signal has no exit code, so the result stays at -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  std::ifstream in(logName);
  std::ostringstream text;
  text << in.rdbuf();
  result.output = text.str();
  unlink(logName);
  return result;
}

}  // namespace whirl::testing
