// Times each lookup of libSeries.so, called through its exports, against the floor of a
// std::lower_bound binary search over the same keys (each packed into one word) on the
// same inputs. Rounds alternate the two and the medians are compared; exits 1 when any
// lookup takes more than three times its floor.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Series.h"
#include "SeriesTable.h"
#include "tables/Black1936Table.h"
#include "tables/BlackTrailerTable.h"
#include "tables/MainTable.h"
#include "tables/Traktor1965Table.h"
#include "tables/Traktor1965TrailerTable.h"
#include "tables/WhiteTrailerTable.h"
#include "tables/WhiteTraktorTable.h"
#include "tables/WhiteTraktorTrailerTable.h"
#include "tables/YellowTable.h"

namespace {

using namespace series;
using namespace series::tables;

// Each table gets a floor struct built from the same rows the export serves: keys packed into
// sorted 32-bit words, with each key's resolved value stored at the same index. The inputs mix
// every key with shuffled misses, and each kind comes from the input's position. Measure exits 2
// unless export and floor agree on every input, then times them in alternating rounds. The shared
// sink adds up every returned value, so no call's result goes unused, and main prints it as a
// checksum.
constexpr double kBound = 3.0;
// Each round adds one figure to each list, so both lists hold 41 values and Median picks the 21st
// after sorting.
constexpr int kRounds = 41;
// Measure divides this by the time of one floor pass to get the passes per timed run: 1000 inputs
// at 20 ns give 400,000 / (20 × 1000) = 20 passes.
constexpr double kRoundNanoseconds = 400'000;  // work per timed run

std::string KeyText(const Key& key) { return std::string(key.bytes.data(), key.length); }

// Series letters as the program passes them: two or three capitals А..Я.
std::vector<std::string> AllCapitalTexts(int letters) {
  // The list starts with the one empty text, and each round appends each of the 32 bytes
  // 0xC0..0xDF to every text, so two letters give 1024 texts and three give 32768.
  std::vector<std::string> texts{""};
  for (int i = 0; i < letters; ++i) {
    std::vector<std::string> longer;
    for (const std::string& t : texts)
      for (int b = 0xC0; b <= 0xDF; ++b) longer.push_back(t + char(b));
    texts.swap(longer);
  }
  return texts;
}

// Hits first (every key), then `misses` texts that equal no key, shuffled together.
std::vector<std::string> Mix(std::vector<std::string> hits, const std::vector<std::string>& pool,
                             std::size_t misses, uint32_t seed) {
  // A fixed seed gives the same mix on every run. Shuffling the pool first makes the misses taken
  // a random sample rather than its first entries. When the pool holds too few non-keys, fewer
  // misses are added.
  std::mt19937 random(seed);
  std::vector<std::string> candidates = pool;
  std::shuffle(candidates.begin(), candidates.end(), random);
  const std::set<std::string> hitSet(hits.begin(), hits.end());
  for (const std::string& text : candidates) {
    if (misses == 0) break;
    if (hitSet.count(text)) continue;
    hits.push_back(text);
    --misses;
  }
  std::shuffle(hits.begin(), hits.end(), random);
  return hits;
}

// --- floors ------------------------------------------------------------------

// A key of at most three bytes packed into one word with its length, so that the floor's
// binary search compares integers; nullopt for a longer text (no key has one).
std::optional<uint32_t> PackedKey(std::string_view text) {
  // The three bytes are packed high first and padded with zero, and the length goes in the low
  // byte, so integer order follows byte order. For 0xC0 0xC1 the packed value is 0xC0C10002, and
  // the shorter text 0xC0 gives 0xC0000001, which sorts below it.
  if (text.size() > 3) return std::nullopt;
  uint32_t packed = 0;
  for (std::size_t i = 0; i < 3; ++i)
    packed = packed << 8 | (i < text.size() ? uint8_t(text[i]) : 0u);
  return packed << 8 | uint32_t(text.size());
}

// The position of `text` among sorted packed keys, or nullopt.
std::optional<std::size_t> FindPacked(const std::vector<uint32_t>& keys, std::string_view text) {
  const std::optional<uint32_t> key = PackedKey(text);
  if (!key) return std::nullopt;
  const auto it = std::lower_bound(keys.begin(), keys.end(), *key);
  // lower_bound returns the first key not below the packed text, so only an equal word counts as a
  // hit.
  if (it == keys.end() || *it != *key) return std::nullopt;
  return std::size_t(it - keys.begin());
}

// Sorted packed keys with the value and names of each key's last rows.
struct TwoLetterFloor {
  std::vector<std::string> storage;  // the keys as texts, in byte order
  std::vector<uint32_t> keys;
  std::vector<int32_t> values;
  std::vector<const char*> names;

  template <std::size_t N>
  explicit TwoLetterFloor(const std::array<Row, N>& rows) {
    // A row with names sets only the names and any other row sets only the value, each overwriting
    // the one before. Iterating the map yields the packed keys in ascending order, as lower_bound
    // needs.
    std::map<uint32_t, std::pair<int32_t, const char*>> last;
    std::set<std::string> texts;
    for (const Row& row : rows) {
      texts.insert(KeyText(row.key));
      auto& entry = last[*PackedKey(KeyText(row.key))];
      if (row.names != nullptr)
        entry.second = row.names;
      else
        entry.first = row.region;
    }
    for (const auto& [key, entry] : last) {
      keys.push_back(key);
      values.push_back(entry.first);
      names.push_back(entry.second);
    }
    storage.assign(texts.begin(), texts.end());
  }
};

const char* floorNames = nullptr;

// A miss returns start, and so does a hit whose value is 0. floorNames receives the key's names,
// or nullptr on a miss, so every call also does that store.
int32_t FloorLookUp(const TwoLetterFloor& floor, const char* series, int32_t start) {
  const std::optional<std::size_t> i = FindPacked(floor.keys, series);
  if (!i) {
    floorNames = nullptr;
    return start;
  }
  floorNames = floor.names[*i];
  return floor.values[*i] != 0 ? floor.values[*i] : start;
}

// Sorted two- and three-letter keys, each with its value for every kind and the kinds that differ.
struct MainFloor {
  struct Values {
    int32_t otherwise = 0;
    std::array<KindValue, 6> kinds{};
    // At most six pairs are scanned; a pair with region 0 is an empty slot. A kind not listed gets
    // otherwise.
    int32_t ValueFor(uint8_t kind) const {
      for (const KindValue& pair : kinds)
        if (pair.region != 0 && pair.kind == kind) return pair.region;
      return otherwise;
    }
  };
  std::vector<std::string> storage;  // the keys as texts, in byte order
  std::vector<uint32_t> keys;
  std::vector<Values> values;

  template <std::size_t N>
  explicit MainFloor(const std::array<MainRow, N>& rows) {
    // For each key, each kind's value comes from the last row giving it a nonzero value. Kinds
    // 1..255 whose value differs from kind 0's are then stored in order; at() throws
    // std::out_of_range if more than six differ.
    std::map<uint32_t, std::array<int32_t, 256>> byKind;
    std::set<std::string> texts;
    for (const MainRow& row : rows) {
      texts.insert(KeyText(row.key));
      auto& entry =
          byKind.try_emplace(*PackedKey(KeyText(row.key)), std::array<int32_t, 256>{}).first->second;
      for (int kind = 0; kind < 256; ++kind)
        if (const int32_t v = row.ValueFor(uint8_t(kind)); v != 0) entry[kind] = v;
    }
    for (const auto& [key, entry] : byKind) {
      keys.push_back(key);
      Values v;
      v.otherwise = entry[0];  // no row names kind 0
      std::size_t n = 0;
      for (int kind = 1; kind < 256; ++kind)
        if (entry[kind] != v.otherwise) v.kinds.at(n++) = KindValue{uint8_t(kind), entry[kind]};
      values.push_back(v);
    }
    storage.assign(texts.begin(), texts.end());
  }

  int32_t Find(std::string_view key, uint8_t kind) const {
    const std::optional<std::size_t> i = FindPacked(keys, key);
    return i ? values[*i].ValueFor(kind) : 0;
  }
};

// A text shorter than three bytes gives 0. Otherwise the last three bytes are looked up, and a 0
// result falls back to their first two. For example, a three-letter text that is not a key falls
// back to its two-letter prefix.
int32_t FloorMain(const MainFloor& floor, const char* series, uint8_t kind) {
  const std::string_view text(series);
  if (text.size() < 3) return 0;
  const std::string_view three = text.substr(text.size() - 3);
  if (const int32_t v = floor.Find(three, kind); v != 0) return v;
  return floor.Find(three.substr(0, 2), kind);
}

// --- timing --------------------------------------------------------------------

struct Input {
  const char* text;
  uint8_t kind;
};

template <typename Call>
double NanosecondsPerLookup(const std::vector<Input>& inputs, int passes, Call call, int64_t& sink) {
  const auto begin = std::chrono::steady_clock::now();
  int64_t sum = 0;
  for (int p = 0; p < passes; ++p)
    for (const Input& input : inputs) sum += call(input);
  const auto end = std::chrono::steady_clock::now();
  sink += sum;
  // The figure is the total time over passes × inputs, the cost of one call.
  return std::chrono::duration<double, std::nano>(end - begin).count() / (double(passes) * double(inputs.size()));
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // With an even count this takes the upper middle value.
  return values[values.size() / 2];
}

struct Figures {
  double lookup, floor;
};

template <typename Export, typename Floor>
Figures Measure(const std::vector<Input>& inputs, Export exported, Floor floor, int64_t& sink) {
  // Both must agree on every input before either is timed.
  for (const Input& input : inputs)
    if (exported(input) != floor(input)) {
      std::fprintf(stderr, "export and floor disagree\n");
      std::exit(2);
    }
  const double once = NanosecondsPerLookup(inputs, 1, floor, sink);
  // once is clamped to at least 1 ns before dividing, and passes to at least 1, so a very fast or
  // very large input set still runs once.
  const int passes = std::max(1, int(kRoundNanoseconds / (std::max(once, 1.0) * double(inputs.size()))));
  std::vector<double> lookupTimes, floorTimes;
  for (int round = 0; round < kRounds; ++round) {
    // The order flips each round, so neither side always runs right after the other.
    if (round % 2 == 0) {
      lookupTimes.push_back(NanosecondsPerLookup(inputs, passes, exported, sink));
      floorTimes.push_back(NanosecondsPerLookup(inputs, passes, floor, sink));
    } else {
      floorTimes.push_back(NanosecondsPerLookup(inputs, passes, floor, sink));
      lookupTimes.push_back(NanosecondsPerLookup(inputs, passes, exported, sink));
    }
  }
  return {Median(lookupTimes), Median(floorTimes)};
}

std::vector<Input> Inputs(const std::vector<std::string>& texts, const std::vector<uint8_t>& kinds) {
  std::vector<Input> inputs;
  // Kinds cycle over the inputs: with {1, 2, 3, 5, 6, 7, 18}, input 8 gets kind 2.
  for (std::size_t i = 0; i < texts.size(); ++i) inputs.push_back({texts[i].c_str(), kinds[i % kinds.size()]});
  return inputs;
}

}  // namespace

int main() {
  int64_t sink = 0;
  double worst = 0;
  std::printf("%-30s %6s %11s %11s %7s\n", "lookup", "inputs", "export ns", "bsearch ns", "ratio");
  // worst keeps the largest ratio over all lookups, and the exit code depends on it alone.
  auto report = [&](const char* name, std::size_t inputs, Figures f) {
    const double ratio = f.lookup / f.floor;
    worst = std::max(worst, ratio);
    std::printf("%-30s %6zu %11.2f %11.2f %7.2f\n", name, inputs, f.lookup, f.floor, ratio);
  };

  const std::vector<std::string> twoCapitals = AllCapitalTexts(2);
  auto runTwoLetter = [&](const char* name, int32_t (*lookup)(const char*, int32_t), const auto& rows) {
    const TwoLetterFloor floor(rows);
    // Every key (names keys included) and a quarter as many misses, some of another length.
    std::vector<std::string> misses = twoCapitals;
    for (const std::string& key : floor.storage) {
      misses.push_back(key.substr(0, 1));
      misses.push_back(key + key.substr(0, 1));
    }
    // A quarter as many misses as keys: 200 keys would bring 50 misses.
    const std::vector<std::string> texts = Mix(floor.storage, misses, floor.storage.size() / 4, 11);
    // Every two-letter input carries kind 0.
    const std::vector<Input> inputs = Inputs(texts, {0});
    report(name, inputs.size(),
           Measure(
               inputs, [&](const Input& in) { return int64_t(lookup(in.text, 0)); },
               [&](const Input& in) { return int64_t(FloorLookUp(floor, in.text, 0)); }, sink));
  };
  runTwoLetter("YellowRecognize", YellowRecognize, SERIES_ROWS(kYellowSource));
  runTwoLetter("Black1936Recognize", Black1936Recognize, SERIES_ROWS(kBlack1936Source));
  runTwoLetter("BlackTrailerRecognize", BlackTrailerRecognize, SERIES_ROWS(kBlackTrailerSource));
  runTwoLetter("WhiteTrailerRecognize", WhiteTrailerRecognize, SERIES_ROWS(kWhiteTrailerSource));
  runTwoLetter("Traktor1965Recognize", Traktor1965Recognize, SERIES_ROWS(kTraktor1965Source));
  runTwoLetter("Traktor1965TrailerRecognize", Traktor1965TrailerRecognize, SERIES_ROWS(kTraktor1965TrailerSource));
  runTwoLetter("WhiteTraktorRecognize", WhiteTraktorRecognize, SERIES_ROWS(kWhiteTraktorSource));
  runTwoLetter("WhiteTraktorTrailerRecognize", WhiteTraktorTrailerRecognize,
               SERIES_ROWS(kWhiteTraktorTrailerSource));

  {
    const MainFloor floor(SERIES_MAIN_ROWS(kMainSource));
    std::set<std::string> threeKeys, twoKeys;
    for (const std::string& key : floor.storage) (key.size() == 3 ? threeKeys : twoKeys).insert(key);
    // Every three-letter key, every two-letter key with a third letter, and misses.
    std::vector<std::string> hits(threeKeys.begin(), threeKeys.end());
    // Each two-letter key gets the highest letter from Я down that forms no three-letter key, so
    // FloorMain must fall back to the two-letter key. A key with all 32 extensions taken adds no
    // input.
    for (const std::string& key : twoKeys)
      for (int b = 0xDF; b >= 0xC0; --b)
        if (!threeKeys.count(key + char(b))) {
          hits.push_back(key + char(b));
          break;
        }
    std::vector<std::string> misses;
    // A miss here is neither a three-letter key nor starts with a two-letter key, so both of
    // FloorMain's steps miss.
    for (const std::string& text : AllCapitalTexts(3))
      if (!threeKeys.count(text) && !twoKeys.count(text.substr(0, 2))) misses.push_back(text);
    const std::vector<std::string> texts = Mix(hits, misses, hits.size() / 4, 12);
    const std::vector<Input> inputs = Inputs(texts, {1, 2, 3, 5, 6, 7, 18});
    report("MainRecognize", inputs.size(),
           Measure(
               inputs, [](const Input& in) { return int64_t(MainRecognize(in.text, 0, in.kind)); },
               [&](const Input& in) { return int64_t(FloorMain(floor, in.text, in.kind)); }, sink));
  }

  std::printf("heaviest ratio %.2f (bound %.0f)  [checksum %lld]\n", worst, kBound, static_cast<long long>(sink));
  // A ratio equal to kBound still passes.
  return worst <= kBound ? 0 : 1;
}
