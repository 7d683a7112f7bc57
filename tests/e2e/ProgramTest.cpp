// The built program started as a user starts it: it stays up without a word
// until it is ended, shows its window on a display, and does not start
// without libSeries.so.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A folder of its own for the test, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "vellmark-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  bool Valid() const { return !path_.empty(); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The test's environment with some settings replaced.
std::vector<std::string> Environment(const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string setting(*entry);
    const std::string name = setting.substr(0, setting.find('='));
    bool replaced = false;
    for (const std::string& own : settings)
      if (own.substr(0, own.find('=')) == name) replaced = true;
    if (!replaced) environment.push_back(setting);
  }
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

// A program run as a child process, its output going to a file.
class Child {
 public:
  // `keepOpen` is a descriptor the child inherits (-1: none).
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        const fs::path& outputFile, int keepOpen = -1)
      : outputFile_(outputFile) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& setting : environment) envp.push_back(const_cast<char*>(setting.c_str()));
    envp.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ == 0) {
      const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (output >= 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
      }
      const int input = ::open("/dev/null", O_RDONLY);
      if (input >= 0) ::dup2(input, STDIN_FILENO);
      if (keepOpen >= 0) ::fcntl(keepOpen, F_SETFD, 0);
      ::execve(argv[0], argv.data(), envp.data());
      std::perror("execve");
      ::_exit(126);
    }
  }

  ~Child() {
    if (Running()) {
      ::kill(pid_, SIGKILL);
      Wait(10s);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return pid_ > 0; }

  bool Running() {
    if (status_ || pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
  }

  // Waits up to `limit` for the end; the wait status, if it ended.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    return status_;
  }

  // True when it is still running after `period`.
  bool StaysUp(std::chrono::milliseconds period) { return !Wait(period) && Running(); }

  void Signal(int signal) const { ::kill(pid_, signal); }

  std::string Output() const {
    std::ifstream file(outputFile_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  fs::path outputFile_;
};

bool EndedBySignal(const std::optional<int>& status, int signal) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

std::string Describe(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFEXITED(*status)) return "exit code " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status)) return "signal " + std::to_string(WTERMSIG(*status));
  return "status " + std::to_string(*status);
}

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Valid());
    runtime_ = folder_.Path() / "runtime";
    fs::create_directory(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
  }

  // The program's settings: its display platform and a runtime folder of its own.
  std::vector<std::string> ProgramEnvironment(const std::vector<std::string>& settings) const {
    std::vector<std::string> all = {"XDG_RUNTIME_DIR=" + runtime_.string()};
    all.insert(all.end(), settings.begin(), settings.end());
    return Environment(all);
  }

  fs::path OutputFile(const char* name) const { return folder_.Path() / name; }

  TemporaryFolder folder_;
  fs::path runtime_;
};

TEST_F(ProgramTest, TheProgramStaysUpWithoutAWordUntilItIsEnded) {
  // The update check at start asks the built-in site, which does not answer here.
  Child program({VELLMARK_PROGRAM}, ProgramEnvironment({"QT_QPA_PLATFORM=offscreen"}), OutputFile("program.txt"));
  ASSERT_TRUE(program.Started());

  EXPECT_TRUE(program.StaysUp(2500ms)) << Describe(program.Wait(0ms)) << "\n" << program.Output();
  program.Signal(SIGTERM);
  const std::optional<int> status = program.Wait(20s);
  EXPECT_TRUE(EndedBySignal(status, SIGTERM)) << Describe(status);
  EXPECT_EQ(program.Output(), "");
}

// The display number that Xvfb writes to the pipe once it is ready.
std::optional<std::string> ReadDisplay(int pipe, std::chrono::seconds limit) {
  std::string number;
  const auto end = std::chrono::steady_clock::now() + limit;
  ::fcntl(pipe, F_SETFL, O_NONBLOCK);
  while (std::chrono::steady_clock::now() < end) {
    char byte = 0;
    const ssize_t count = ::read(pipe, &byte, 1);
    if (count == 1) {
      if (byte == '\n') return number.empty() ? std::nullopt : std::optional(":" + number);
      number += byte;
    } else if (count == 0) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(20ms);
    }
  }
  return std::nullopt;
}

// The windows of the display's tree, one line each, as xwininfo lists them.
std::string WindowTree(const std::string& display) {
  const std::string command = std::string(XWININFO_PROGRAM) + " -display " + display + " -root -tree 2>&1";
  std::string tree;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) tree += buffer;
    ::pclose(pipe);
  }
  return tree;
}

// The line of the window with this title, when it is on the display.
std::optional<std::string> WindowLine(const std::string& tree, const std::string& title) {
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);)
    if (line.find("\"" + title + "\"") != std::string::npos) return line;
  return std::nullopt;
}

TEST_F(ProgramTest, TheProgramShowsItsWindowOnADisplay) {
  if (std::string(XVFB_PROGRAM).empty()) GTEST_SKIP() << "no Xvfb and xwininfo to look at a display";

  int ready[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  Child server({XVFB_PROGRAM, "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                "tcp"},
               Environment({}), OutputFile("xvfb.txt"), ready[1]);
  ::close(ready[1]);
  const std::optional<std::string> display = ReadDisplay(ready[0], 30s);
  ::close(ready[0]);
  ASSERT_TRUE(display) << server.Output();

  Child program({VELLMARK_PROGRAM}, ProgramEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + *display}),
                OutputFile("program.txt"));
  const std::string title = "Vellmark — мгновенно узнай наличие фото или серии на сайте * 08/04/2018 *";
  // Shown at its fixed size: 936 by 771.
  const auto shown = [&title](const std::string& tree) {
    const std::optional<std::string> window = WindowLine(tree, title);
    return window && window->find(" 936x771+") != std::string::npos;
  };
  std::string tree;
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (program.Running() && std::chrono::steady_clock::now() < end) {
    tree = WindowTree(*display);
    if (shown(tree)) break;
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(shown(tree)) << Describe(program.Wait(0ms)) << "\n" << program.Output() << tree;
  EXPECT_TRUE(program.Running());
  // Centred on the 1280 by 1024 screen; without a window manager it has no frame.
  EXPECT_NE(WindowLine(tree, title)->find(" 936x771+172+126 "), std::string::npos) << tree;

  program.Signal(SIGTERM);
  const std::optional<int> status = program.Wait(20s);
  EXPECT_TRUE(EndedBySignal(status, SIGTERM)) << Describe(status);
  EXPECT_EQ(program.Output(), "");
  server.Signal(SIGTERM);
  server.Wait(10s);
}

TEST_F(ProgramTest, WithoutLibSeriesTheProgramDoesNotStart) {
  const fs::path empty = folder_.Path() / "no-library";
  fs::create_directory(empty);
  Child missing({PROGRAM_WITHOUT_RUN_PATH},
                ProgramEnvironment({"QT_QPA_PLATFORM=offscreen", "LD_LIBRARY_PATH=" + empty.string()}),
                OutputFile("missing.txt"));
  const std::optional<int> status = missing.Wait(20s);
  ASSERT_TRUE(status) << "the program started without its library";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 127) << Describe(status);
  EXPECT_NE(missing.Output().find("libSeries.so: cannot open shared object file"), std::string::npos)
      << missing.Output();

  // The same program with the library on its path starts.
  Child found({PROGRAM_WITHOUT_RUN_PATH},
              ProgramEnvironment({"QT_QPA_PLATFORM=offscreen", "LD_LIBRARY_PATH=" SERIES_LIBRARY_DIR}),
              OutputFile("found.txt"));
  EXPECT_TRUE(found.StaysUp(1500ms)) << Describe(found.Wait(0ms)) << "\n" << found.Output();
  found.Signal(SIGTERM);
  EXPECT_TRUE(EndedBySignal(found.Wait(20s), SIGTERM));
}

}  // namespace
