// The program binds the ten exports of Series when it is loaded: with one of
// them missing it does not start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error
};

// Runs the program with the given extra environment; returns when it ends.
Outcome RunProgram(const std::vector<std::string>& environment) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::dup2(pipe[1], STDERR_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    ::execl(VELLMARK_PROGRAM, VELLMARK_PROGRAM, static_cast<char*>(nullptr));
    std::perror("exec");
    ::_exit(126);
  }
  ::close(pipe[1]);
  Outcome outcome;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
    if (count > 0) {
      outcome.output.append(buffer, std::size_t(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(StartTest, AMissingExportStopsTheProgramBeforeItStarts) {
  const Outcome outcome = RunProgram({"LD_LIBRARY_PATH=" MISSING_EXPORT_LIBRARY_DIR, "QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(outcome.exitCode, 127) << outcome.output;
  EXPECT_NE(outcome.output.find("undefined symbol: MainRecognize"), std::string::npos) << outcome.output;
}

// The loader's own check of every binding, without running the program.
Outcome TraceBindings(const char* libraryDir) {
  return RunProgram({std::string("LD_LIBRARY_PATH=") + libraryDir, "LD_TRACE_LOADED_OBJECTS=1", "LD_BIND_NOW=1",
                     "LD_WARN=1"});
}

TEST(StartTest, TheLoaderFindsEveryExportInTheFullLibraryAndNamesTheMissingOne) {
  const Outcome full = TraceBindings(FULL_LIBRARY_DIR);
  EXPECT_EQ(full.exitCode, 0) << full.output;
  EXPECT_NE(full.output.find(FULL_LIBRARY_DIR "/libSeries.so"), std::string::npos) << full.output;
  EXPECT_EQ(full.output.find("undefined symbol"), std::string::npos) << full.output;

  const Outcome missing = TraceBindings(MISSING_EXPORT_LIBRARY_DIR);
  EXPECT_NE(missing.output.find(MISSING_EXPORT_LIBRARY_DIR "/libSeries.so"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("undefined symbol: MainRecognize"), std::string::npos) << missing.output;
}

}  // namespace
