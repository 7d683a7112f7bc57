// Times the page decoder (UTF-8 body to the stored Windows-1251 page) against glibc iconv
// converting the same bytes into a preallocated buffer, on a Russian region page of 100 KB
// and of 10 MB. Prints both medians with their ratio and fails when the decoder is slower.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "PageText.h"

namespace {

// One catalogue entry: series letters, mostly inside a link or a font tag.
std::string Entry(std::mt19937& rng, int index) {
  // There are 13 letters, so the distribution's range 0..12 reaches each of them.
  static const char* const kLetters[] = {"А", "В", "Е", "К", "М", "Н", "О", "Р", "С", "Т", "У", "Х", "Ё"};
  std::uniform_int_distribution<int> letter(0, 12);
  std::string series;
  // Even indexes give two letters and odd ones three; for example, index 101 gives 2 + 1 = 3.
  for (int i = 0; i < 2 + index % 2; ++i) series += kLetters[letter(rng)];
  const std::string id = std::to_string(index);
  // Of the ten cases, 0–1 (20%) give a font tag, 2 (10%) bare letters, 3 (10%) an img2 link, and
  // 4–9 (60%) a photo link with a title.
  switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0: case 1: return "<font color=\"white\">" + series + "</font>, ";
    case 2: return series + ", ";
    case 3: return "<a href=\"/img2/77/" + id + ".jpg\" class=\"link\">" + series + "</a>&nbsp;";
    default: return "<a href=\"img/photos/" + id + ".jpg\" class=\"link\" title=\"Фото " + series + "\">" + series + "</a> ";
  }
}

// A region page laid out like the catalogue site's: head and menu, then blocks of plate
// standards with their sections and series lists, and notes in Russian prose. Every
// character is one Windows-1251 has, so iconv converts the whole page.
std::string RussianPage(std::size_t size) {
  static const char* const kYears[] = {"1936", "1946", "1958", "1965", "1977", "1981", "1993"};
  static const char* const kSections[] = {"Легковые автомобили:", "Мотоциклы:", "Прицепы:", "Тракторы:",
                                          "Тракторные прицепы:", "Грузовые автомобили:", "Автобусы:",
                                          "Лёгкой промышленности:", "Внутренних дел:"};
  static const char* const kNotes[] = {
      "Серия выдавалась в областном центре и районах области — до 1981 года включительно.",
      "Фотографии знаков присылайте на адрес сайта; каждая присланная фотография — ценный вклад.",
      "Знаки № 12-34 и № 56-78 известны только по архивным документам ГАИ «Москва».",
      "Ещё не найдены знаки серий, выданных в 1960-х годах…",
  };
  // The fixed seed makes every call build the same page for a given size, so each run times the
  // same bytes.
  std::mt19937 rng(1251);
  std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\r\n"
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
      "<title>Номерные знаки СССР — Московская область</title>\r\n"
      "<link rel=\"stylesheet\" href=\"/templates/site/css/template_css.css\" type=\"text/css\" />\r\n"
      "</head><body>\r\n<table class=\"menu\" width=\"100%\">\r\n";
  for (const char* item : {"Главная", "Регионы", "Галерея", "Форум", "Новости сайта", "Ссылки"})
    page += std::string("<tr><td><a href=\"/content/view/18/45/\" class=\"mainlevel\">") + item + "</a></td></tr>\r\n";
  page += "</table>\r\n";
  // Whole blocks are appended until the size is reached or passed; the overshoot is cut off below.
  for (int index = 0; page.size() < size; ++index) {
    const char* year = kYears[index % 7];
    page += std::string("<p class=\"contentheading\">Номерные знаки образца ") + year + " года</p>\r\n";
    page += std::string("<div class=\"note\">") + kNotes[index % 4] + "</div>\r\n";
    for (int s = 0; s < 4; ++s) {
      page += std::string("<p><b>") + kSections[(index + s) % 9] + "</b><br />\r\n";
      for (int e = 0; e < 24; ++e) page += Entry(rng, index * 100 + e);
      page += "</p>\r\n";
    }
  }
  // Truncating at a byte count can split a multi-byte UTF-8 character.
  page.resize(size);
  while (!page.empty() && (static_cast<unsigned char>(page.back()) & 0xC0) == 0x80) page.pop_back();
  if (!page.empty() && static_cast<unsigned char>(page.back()) >= 0xC0) page.pop_back();
  return page;
}

class Iconv {
 public:
  // iconv_open returns iconv_t(-1) when the conversion is unavailable; Ok() tests for that, and
  // the destructor closes only a descriptor that opened.
  Iconv() : cd_(iconv_open("WINDOWS-1251", "UTF-8")) {}
  ~Iconv() {
    if (Ok()) iconv_close(cd_);
  }
  // Copying is deleted so the descriptor is closed exactly once.
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool Ok() const { return cd_ != iconv_t(-1); }

  // Converts the whole of `in` into `out`; the bytes written, or -1 when iconv stopped.
  long Convert(std::string_view in, std::vector<char>& out) {
    // Resets the descriptor's conversion state, so each call starts fresh whatever an earlier call
    // left behind.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // iconv takes char** for its input but only reads it.
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    // The call fails on iconv's error return or when any input is left unconverted, for example
    // when the output buffer fills.
    if (iconv(cd_, &from, &fromLeft, &to, &toLeft) == std::size_t(-1) || fromLeft != 0) return -1;
    // The bytes written are how far `to` advanced.
    return long(to - out.data());
  }

 private:
  iconv_t cd_;
};

struct Size {
  const char* name;
  std::size_t bytes;
};
constexpr Size kSizes[] = {{"100KB", 100 * 1024}, {"10MB", 10 * 1024 * 1024}};

// Each page is built once per size and cached. Both SameOutput and the benchmarks get the very
// same bytes, and std::map keeps the returned reference valid as more sizes are added.
const std::string& Page(std::size_t bytes) {
  static std::map<std::size_t, std::string> pages;
  auto [at, added] = pages.try_emplace(bytes);
  if (added) at->second = RussianPage(bytes);
  return at->second;
}

void Decoder(benchmark::State& state, std::size_t bytes) {
  const std::string& body = Page(bytes);
  for (auto _ : state) {
    // The decoder builds a fresh string each iteration, while iconv writes into a buffer made
    // once, so the decoder's time includes its allocation.
    std::string page = RegionPageText(body);
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  // Throughput counts input (UTF-8) bytes on both sides, so the two rates compare directly.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}

void GlibcIconv(benchmark::State& state, std::size_t bytes) {
  const std::string& body = Page(bytes);
  Iconv converter;
  // The output is sized to the input: each UTF-8 character is at least one byte and becomes
  // exactly one Windows-1251 byte.
  std::vector<char> out(body.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(converter.Convert(body, out));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}

// Keeps the median real time of every benchmark, in nanoseconds.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  // Only median aggregates are kept, keyed by the registered name, for example "decoder/100KB".
  // Time is converted from the run's unit to nanoseconds: 12.5 µs × 1e9 / 1e6 = 12500 ns. The runs
  // are then printed as usual.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

// Both sides must give the same page before their times mean anything.
bool SameOutput() {
  // With no such conversion there is nothing to compare, so the run stops before any timing.
  Iconv converter;
  if (!converter.Ok()) {
    std::fprintf(stderr, "iconv has no conversion from UTF-8 to WINDOWS-1251\n");
    return false;
  }
  for (const Size& size : kSizes) {
    const std::string& body = Page(size.bytes);
    std::vector<char> out(body.size());
    const long written = converter.Convert(body, out);
    const std::string page = RegionPageText(body);
    if (written < 0 || page != std::string_view(out.data(), std::size_t(written))) {
      std::fprintf(stderr, "%s: the decoder and iconv differ\n", size.name);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means that nothing was timed, unlike 1 for "slower".
  if (!SameOutput()) return 2;
  for (const Size& size : kSizes) {
    // These names must match the keys looked up when the table is printed.
    benchmark::RegisterBenchmark((std::string("decoder/") + size.name).c_str(), Decoder, size.bytes)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("iconv/") + size.name).c_str(), GlibcIconv, size.bytes)
        ->Unit(benchmark::kMicrosecond);
  }
  // Paired runs by default: repetitions of both sides interleaved, medians compared.
  std::vector<char*> args(argv, argv + argc);
  // The defaults are kept in named strings because `args` holds pointers into their buffers until
  // Initialize has read them. They go right after the program name, ahead of the user's own flags.
  std::string repetitions = "--benchmark_repetitions=15";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  std::string minTime = "--benchmark_min_time=0.05";
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data(), minTime.data()});
  // Initialize removes the flags it recognises and lowers `count`; anything left besides the
  // program name is reported and ends the run with code 2.
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  MedianKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();

  bool slower = false;
  std::printf("\n%-8s %14s %14s %8s\n", "page", "decoder µs", "iconv µs", "ratio");
  for (const Size& size : kSizes) {
    const auto decoder = keeper.medians.find(std::string("decoder/") + size.name);
    const auto iconv = keeper.medians.find(std::string("iconv/") + size.name);
    // A size whose medians are missing, for example when it is filtered out, is skipped rather
    // than failing.
    if (decoder == keeper.medians.end() || iconv == keeper.medians.end()) continue;
    // Above 1 means the decoder is slower; for example, 150 µs over 120 µs gives 1.25, which is
    // flagged.
    const double ratio = decoder->second / iconv->second;
    std::printf("%-8s %14.1f %14.1f %8.2f%s\n", size.name, decoder->second / 1e3, iconv->second / 1e3, ratio,
                ratio > 1.0 ? "  SLOWER THAN ICONV" : "");
    slower = slower || ratio > 1.0;
  }
  // Exit code 1 if the decoder lost at either size.
  return slower ? 1 : 0;
}
