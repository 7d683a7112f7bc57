// The library exports the ten functions by name and nothing else.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// The exact set compared with the nm listing, and each name must also resolve through dlsym in the
// freshly loaded copy.
const std::set<std::string> kTenExports = {
    "GetDoubleRegionNames",         "YellowRecognize",       "Black1936Recognize",
    "BlackTrailerRecognize",        "WhiteTrailerRecognize", "Traktor1965Recognize",
    "Traktor1965TrailerRecognize",  "WhiteTraktorRecognize", "WhiteTraktorTrailerRecognize",
    "MainRecognize"};

std::string RunCommand(const std::string& command) {
  // The pipe is closed by pclose on scope exit. If popen fails, the result is an empty string,
  // which the ASSERT below reports as a failure.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

TEST(SeriesExports, DynamicSymbolsAreExactlyTheTen) {
  // Defined dynamic symbols: name and type, one per line.
  const std::string listing =
      RunCommand("nm -D --defined-only --format=posix '" + std::string(SERIES_LIBRARY_PATH) + "'");
  ASSERT_FALSE(listing.empty());
  std::set<std::string> exported;
  std::istringstream lines(listing);
  std::string name, type;
  std::string rest;
  // In POSIX format each line holds the name and type first. getline discards the rest of the line
  // so the next read starts at the next name.
  while (lines >> name >> type) {
    std::getline(lines, rest);
    exported.insert(name);
    // In nm, type T is a global symbol in the text (code) section, so data symbols or weak symbols
    // fail here.
    EXPECT_EQ(type, "T") << name << " is not a function";
  }
  EXPECT_EQ(exported, kTenExports);
}

// A second, freshly loaded instance of the library starts with no names recorded.
TEST(SeriesExports, FreshlyLoadedLibraryHandsOutNoNames) {
  // A separate file, named with the pid, makes dlopen map a new instance with its own state
  // instead of handing back the library the test binary already loaded.
  const auto copy = std::filesystem::temp_directory_path() /
                    ("libSeries-fresh-" + std::to_string(::getpid()) + ".so");
  std::filesystem::copy_file(SERIES_LIBRARY_PATH, copy, std::filesystem::copy_options::overwrite_existing);
  void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  for (const std::string& name : kTenExports) EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;

  using Names = char* (*)();
  using Lookup = int32_t (*)(const char*, int32_t);
  auto names = reinterpret_cast<Names>(dlsym(handle, "GetDoubleRegionNames"));
  auto black1936 = reinterpret_cast<Lookup>(dlsym(handle, "Black1936Recognize"));
  // In the fresh copy nothing is recorded until a lookup runs. The КЦ lookup has only a names row,
  // so it returns the start value 0 and afterwards the names are no longer null. The caller frees
  // the copy.
  EXPECT_EQ(names(), nullptr);
  EXPECT_EQ(black1936("\xCA\xD6", 0), 0);  // КЦ
  char* recorded = names();
  EXPECT_NE(recorded, nullptr);
  free(recorded);
  // The handle is closed before the copied file is removed.
  dlclose(handle);
  std::filesystem::remove(copy);
}

}  // namespace
