#pragma once
// Runs the command-line tool in the test's own process, its streams captured.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace zhelvin::cli {

struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs the tool with `input` on standard input and, when given, ZHELVINCFG_KEY.
inline Result RunTool(const std::vector<std::string>& args, const std::string& input = {},
                      std::optional<std::string> environmentKey = std::nullopt) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCli(args, {in, out, err, std::move(environmentKey)});
  return {code, out.str(), err.str()};
}

// Runs the tool as a user whom permissions bind: the superuser reads any
// folder, so as root the tool runs in a child process as "nobody", who is
// given `folder` and everything in it first (links themselves, never what
// they name). Another user runs it as RunTool does.
inline Result RunToolAsOtherUser(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  if (::geteuid() != 0) return RunTool(args);
  constexpr uid_t kNobody = 65534;
  namespace fs = std::filesystem;
  ::lchown(folder.c_str(), kNobody, kNobody);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    ::lchown(entry.path().c_str(), kNobody, kNobody);
  int report[2];
  if (::pipe(report) != 0) return {-1, {}, "no pipe for the child's report"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(255);
    const Result r = RunTool(args);
    // The length of standard output, then both streams.
    const std::string message = std::to_string(r.out.size()) + "\n" + r.out + r.err;
    for (std::size_t done = 0; done < message.size();) {
      const ssize_t n = ::write(report[1], message.data() + done, message.size() - done);
      if (n <= 0) ::_exit(255);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(r.code);
  }
  ::close(report[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::size_t newline = message.find('\n');
  if (!WIFEXITED(status) || newline == std::string::npos) return {-1, {}, "the child ended without its report"};
  const std::size_t outSize = std::stoul(message.substr(0, newline));
  return {WEXITSTATUS(status), message.substr(newline + 1, outSize), message.substr(newline + 1 + outSize)};
}

}  // namespace zhelvin::cli
