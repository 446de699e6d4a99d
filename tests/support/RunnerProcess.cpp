/*
 * Starts the game's binary with pipes for its input and output and drives both from one poll loop
 * until the output ends or time runs out. Arguments and environment are prepared first, then come
 * fork and exec, the loop, and last the wait that collects the exit status.
 */
#include "tests/support/RunnerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "tests/support/TestPaths.h"

extern char** environ;

namespace tarmac::test {
namespace {

/// The environment with `env` laid over it, as "NAME=VALUE" strings.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& env) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    bool replaced = false;
    // Comparing with the "=" included keeps a longer name apart: replacing HOME drops "HOME=/a"
    // but keeps "HOMEPAGE=b".
    for (const auto& [name, value] : env) replaced = replaced || entry.starts_with(name + "=");
    if (!replaced) out.push_back(std::move(entry));
  }
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

// Builds the null-terminated array execve expects. The pointers lead into `texts`, which must
// outlive the result and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

RunnerProcess::Result RunnerProcess::Run(const std::vector<std::string>& args, const std::string& input,
                                         const std::vector<std::pair<std::string, std::string>>& env,
                                         double timeoutSeconds) {
  // Returned as it stands when a pipe or the fork fails: exit code -1, no output, not timed out.
  Result result;
  // Built before the fork: the child only calls what is safe between fork and exec.
  std::vector<std::string> argTexts{TARMAC_TARMAC_BINARY};
  argTexts.insert(argTexts.end(), args.begin(), args.end());
  std::vector<std::string> envTexts = Environment(env);
  std::vector<char*> argv = Pointers(argTexts);
  std::vector<char*> envp = Pointers(envTexts);

  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0) return result;
  if (pipe(fromChild) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return result;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(fromChild[1], STDERR_FILENO);
    // The duplicates on 0, 1 and 2 remain. Keeping the write end of its own input open would stop
    // the child from ever seeing the end of that input.
    close(toChild[0]);
    close(toChild[1]);
    close(fromChild[0]);
    close(fromChild[1]);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the test process; 127 is the shell's code for a command not found.
    _exit(127);
  }
  close(toChild[0]);
  // With this end still open in the parent, the read below would never report the end of the
  // output.
  close(fromChild[1]);
  if (pid < 0) {
    close(toChild[1]);
    close(fromChild[0]);
    return result;
  }
  // A child that exits before reading its input must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  // A blocking write could deadlock: the test waiting for the child to read, the child waiting for
  // its output to be drained.
  fcntl(toChild[1], F_SETFL, O_NONBLOCK);

  int inFd = toChild[1];
  std::size_t written = 0;
  if (input.empty()) {
    close(inFd);
    // -1 marks the input as closed, and poll is then given only the output descriptor.
    inFd = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  char buffer[4096];
  bool open = true;
  while (open) {
    // Worked out anew each round, so interrupted or short polls don't extend the limit. A poll
    // that runs out leaves no events, and the next round ends here.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[2] = {{fromChild[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
    if (poll(fds, inFd >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (inFd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      // Writes may be partial: if the pipe takes 65536 of 100000 bytes, the next write starts
      // there with 34464 left.
      const ssize_t n = write(inFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // EAGAIN only means the pipe is full. Another error, such as EPIPE from a child that has
      // gone, drops the rest of the input while its output is still collected.
      if (n < 0 && errno != EAGAIN) written = input.size();
      if (written >= input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
    // A hang-up can come with output still unread, so reading goes on until it returns 0.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
      if (n > 0) result.output.append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR) open = false;
    }
  }
  if (inFd >= 0) close(inFd);
  close(fromChild[0]);
  int status = 0;
  // Needed after a kill too, or the child would remain as a zombie; a signal only repeats the
  // wait.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

RunnerProcess::Result PlayLesson(const TempDir& dir, const std::string& lesson, const std::string& script) {
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the child opens it.
  std::ofstream(dir.File("script.txt")) << script;
  return RunnerProcess::Run({"--save", dir.File("save"), "play", "--lesson", lesson, "--script", dir.File("script.txt")}, "", {},
                            120.0);
}

}  // namespace tarmac::test
