// Every export against a plain walk over the same rows (every row tested, the last match
// decides), on every key, every key with one byte changed, cut short or extended, and the
// empty and null texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "SeriesTable.h"
#include "SeriesTestSupport.h"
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
using namespace series_test;

// The recorded names, byte for byte.
std::optional<std::string> RawNames() {
  // Takes ownership of the copy GetDoubleRegionNames hands out and frees it with std::free when
  // the function returns. A null pointer means no names are recorded and becomes nullopt. The
  // bytes are kept as the library gives them, not converted to UTF-8 as Names() in the support
  // header does, so they can be compared directly with the rows' names texts.
  std::unique_ptr<char, decltype(&std::free)> copy(GetDoubleRegionNames(), &std::free);
  if (!copy) return std::nullopt;
  return std::string(copy.get());
}

// The walk needs a view to compare against keys, so a null pointer becomes the empty view and the
// walk treats null like the empty text. The lookup under test still receives the null pointer
// itself.
std::string_view TextOf(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

// A byte of each kind: control, blank, Latin, DEL, high bytes, Є, capitals, lower case.
const char kSampleBytes[] = {'\x01', ' ',    'A',    '\x7F', '\x80', '\xAA',
                             '\xC0', '\xC1', '\xD1', '\xDF', '\xE0', '\xFF'};

// Each key; with one byte changed to every other non-zero byte; cut short from either end;
// extended at either end; and the empty text.
template <typename RowT>
std::set<std::string> Texts(const std::vector<RowT>& rows) {
  // The set drops duplicates, such as the same cut-short text made from two keys. It starts with
  // the empty text so that text is always tried.
  std::set<std::string> texts{""};
  for (const RowT& row : rows) {
    const std::string key(row.key.bytes.data(), row.key.length);
    texts.insert(key);
    // For a two-byte key the two steps give 2 × 255 one-byte changes, one of which is the key
    // itself. The cuts at at = 0 give "" and the second byte, and the cuts at at = 1 give the
    // first byte and "". So both one-byte texts are covered.
    for (std::size_t at = 0; at < key.size(); ++at) {
      // b starts at 1 so no text holds a zero byte, which would end the C string early once passed
      // through c_str().
      for (int b = 1; b <= 255; ++b) {
        std::string changed = key;
        changed[at] = char(b);
        texts.insert(changed);
      }
      texts.insert(key.substr(0, at));
      texts.insert(key.substr(at + 1));
    }
    // Extensions use only the twelve sample bytes, at both ends, adding 24 texts one byte longer
    // than the key.
    for (char b : kSampleBytes) {
      texts.insert(key + b);
      texts.insert(b + key);
    }
  }
  return texts;
}

// Copies a fixed-size array into a vector so tables of different lengths fit the same struct
// field.
template <typename RowT, std::size_t N>
std::vector<RowT> Rows(const std::array<RowT, N>& rows) {
  return {rows.begin(), rows.end()};
}

// hasNamesRows decides whether the walk's expected names start cleared or start as the names
// recorded beforehand.
struct TwoLetterTable {
  const char* name;
  TwoLetterLookup lookup;
  std::vector<Row> rows;
  bool hasNamesRows;
};

TEST(SeriesDifferential, TwoLetterLookupsGiveWhatThePlainWalkGives) {
  const TwoLetterTable tables[] = {
      {"Yellow", YellowRecognize, Rows(SERIES_ROWS(kYellowSource)), false},
      {"Black1936", Black1936Recognize, Rows(SERIES_ROWS(kBlack1936Source)), true},
      {"BlackTrailer", BlackTrailerRecognize, Rows(SERIES_ROWS(kBlackTrailerSource)), false},
      {"WhiteTrailer", WhiteTrailerRecognize, Rows(SERIES_ROWS(kWhiteTrailerSource)), false},
      {"Traktor1965", Traktor1965Recognize, Rows(SERIES_ROWS(kTraktor1965Source)), true},
      {"Traktor1965Trailer", Traktor1965TrailerRecognize, Rows(SERIES_ROWS(kTraktor1965TrailerSource)), true},
      {"WhiteTraktor", WhiteTraktorRecognize, Rows(SERIES_ROWS(kWhiteTraktorSource)), true},
      {"WhiteTraktorTrailer", WhiteTraktorTrailerRecognize, Rows(SERIES_ROWS(kWhiteTraktorTrailerSource)), true},
  };
  // Each input is preceded by recording the names for this key through Black1936Recognize;
  // LookupTest shows that call stores names and returns the start value.
  const std::string recordedBefore = Cp("КЦ");
  for (const TwoLetterTable& table : tables) {
    SCOPED_TRACE(table.name);
    const std::set<std::string> texts = Texts(table.rows);
    // The inputs are null first, then every text. The pointers stay valid because texts is not
    // changed after this point.
    std::vector<const char*> inputs{nullptr};
    for (const std::string& text : texts) inputs.push_back(text.c_str());
    std::size_t mismatches = 0;
    // Stops a table after ten mismatches so a broken export does not flood the output.
    // SCOPED_TRACE tags each failure with the table name.
    for (std::size_t i = 0; i < inputs.size() && mismatches < 10; ++i) {
      // Start values cycle through 0, 7 and -1 over the inputs, so a text no key matches must hand
      // back each of them somewhere.
      const int32_t start = std::array<int32_t, 3>{0, 7, -1}[i % 3];
      // Names recorded beforehand, which only a lookup with names rows may clear.
      Black1936Recognize(recordedBefore.c_str(), 0);
      // The snapshot taken just after recording is the expected names for a lookup without names
      // rows. A lookup with names rows clears them first, so for those tables the expectation
      // starts empty and only a matching names row refills it.
      std::optional<std::string> names = RawNames();
      ASSERT_TRUE(names.has_value());
      if (table.hasNamesRows) names.reset();
      const std::string_view text = TextOf(inputs[i]);
      // Every row is tested in order and a later match overwrites an earlier one. Names rows and
      // result rows are tracked apart, so a key that has only a names row keeps the start value.
      int32_t result = start;
      for (const Row& row : table.rows) {
        if (!row.key.Equals(text)) continue;
        if (row.names != nullptr)
          names = row.names;
        else
          result = row.region;
      }
      // The return value and the names left afterwards must both equal the walk's result.
      const int32_t got = table.lookup(inputs[i], start);
      const std::optional<std::string> gotNames = RawNames();
      if (got == result && gotNames == names) continue;
      ++mismatches;
      // Both texts are converted to UTF-8 so the failure message shows readable letters.
      ADD_FAILURE() << (inputs[i] ? Utf8(inputs[i]) : "(null)") << " start " << start << ": gave " << got
                    << ", the walk " << result << "; names " << (gotNames ? Utf8(*gotNames) : "none")
                    << ", the walk " << (names ? Utf8(*names) : "none");
    }
  }
}

TEST(SeriesDifferential, MainRecognizeGivesWhatThePlainWalkGivesForEveryCode) {
  const std::vector<MainRow> rows = Rows(SERIES_MAIN_ROWS(kMainSource));
  const std::set<std::string> texts = Texts(rows);
  std::vector<const char*> inputs{nullptr};
  for (const std::string& text : texts) inputs.push_back(text.c_str());
  // Names recorded beforehand stay as they are.
  const std::string recordedBefore = Cp("КЦ");
  Black1936Recognize(recordedBefore.c_str(), 0);
  const std::optional<std::string> names = RawNames();
  ASSERT_TRUE(names.has_value());

  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < inputs.size() && mismatches < 10; ++i) {
    const std::string_view text = TextOf(inputs[i]);
    // Only the last three bytes count, and texts shorter than three give an empty view. For a
    // four-byte text wxyz, three is xyz and two is xy.
    const std::string_view three = text.size() < 3 ? std::string_view() : text.substr(text.size() - 3);
    const std::string_view two = three.substr(0, 2);
    // One walk collects the rows of either key; each code then takes the last that applies.
    std::vector<const MainRow*> matching;
    for (const MainRow& row : rows)
      if (!three.empty() && (row.key.Equals(three) || row.key.Equals(two))) matching.push_back(&row);
    for (int code = 0; code <= 255; ++code) {
      // ValueFor returning 0 means the row does not apply to that code. Among the rows of one key
      // the last non-zero value wins, and the three-letter value takes precedence over the
      // two-letter one.
      int32_t byThree = 0, byTwo = 0;
      for (const MainRow* row : matching)
        if (const int32_t value = row->ValueFor(uint8_t(code)); value != 0)
          (row->key.length == 3 ? byThree : byTwo) = value;
      const int32_t expected = byThree != 0 ? byThree : byTwo;
      // The second argument cycles through -1, 0 and 1 while the expected value ignores it, so a
      // lookup that read it would show up as a mismatch.
      const int32_t got = MainRecognize(inputs[i], int32_t(i % 3) - 1, uint8_t(code));
      if (got == expected) continue;
      ++mismatches;
      ADD_FAILURE() << (inputs[i] ? Utf8(inputs[i]) : "(null)") << " kind " << code << ": gave " << got
                    << ", the walk " << expected;
    }
    // MainRecognize has no names rows, so the names recorded before the loop must survive all 256
    // calls.
    if (RawNames() != names) ADD_FAILURE() << Utf8(text) << " changed the recorded names";
  }
}

}  // namespace
