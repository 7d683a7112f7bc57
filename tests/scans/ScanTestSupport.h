// Helpers of the scan tests: Windows-1251 text from UTF-8, a sink that records what a scan
// does to the window, page pieces, and a run of the engine checked against the reference.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1251Text.h"
#include "ReferenceScan.h"
#include "scans/ScanTemplate.h"

namespace scantest {

inline constexpr std::string_view kSiteRoot = "http://vellmark.test";
inline constexpr std::string_view kRegionPage = "http://vellmark.test/content/view/18/45/";

using testtext::Cp;
using testtext::Utf8;

class RecordingSink final : public ScanSink {
 public:
  std::string plate;                // Edit1, Windows-1251
  std::vector<std::string> events;  // "caption:<text>" and "blue", in order

  std::string PlateText() override { return plate; }
  void ShowCaption(std::string_view caption) override {
    events.push_back("caption:" + std::string(caption));
  }
  void PaintPhotoFrameBlue() override { events.push_back("blue"); }

  bool PaintedBlue() const {
    for (const auto& e : events)
      if (e == "blue") return true;
    return false;
  }
  std::string LastCaption() const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->rfind("caption:", 0) == 0) return it->substr(8);
    return {};
  }
};

// ---- Page pieces (UTF-8 in, Windows-1251 out) ----

inline std::string Block(std::string_view year) {
  return Cp("<h2>Номерные знаки образца " + std::string(year) + " года</h2>\n");
}
inline std::string Heading(std::string_view text) { return Cp("<p>" + std::string(text)); }
inline std::string Linked(std::string_view series, std::string_view link) {
  return Cp("<a href=\"" + std::string(link) + "\" class=\"link\">" + std::string(series) + "</a> ");
}
inline std::string Plain(std::string_view series) {
  return Cp("<i>" + std::string(series) + "</i> ");
}
inline std::string Tagged(std::string_view attr, std::string_view series) {
  return Cp("<font color=\"" + std::string(attr) + "\">" + std::string(series) + "</font> ");
}
inline std::string CommaBefore(std::string_view series) {
  return Cp("Ж, " + std::string(series) + " ");
}
inline std::string CommaAfter(std::string_view series) {
  return Cp(" " + std::string(series) + ", Ж ");
}
inline std::string End() { return Cp("<b style=\"color:gray\">*</b>\n"); }
inline std::string Top() { return Cp("<html><body>\n"); }

// ---- Running a scan ----

struct ScanRun {
  ScanOutcome outcome;
  std::string foundLink;  // FoundLink after the scan
  std::string edit2;      // what ScanReport writes
  std::string seriesAfter;
  RecordingSink sink;
  std::optional<std::string> error;  // EConvertError text
};

// Whether `part` is `whole` with some items left out, the rest in the same order.
inline bool IsSubsequence(const std::vector<std::string>& part,
                          const std::vector<std::string>& whole) {
  std::size_t at = 0;
  for (const std::string& item : whole)
    if (at < part.size() && part[at] == item) ++at;
  return at == part.size();
}

inline constexpr std::string_view kStaleLink = "http://vellmark.test/img/stale.jpg";

// Runs the engine (FoundLink holding a stale link of an earlier scan) and the reference on
// the same input; `agree` reports any difference between the two.
inline ScanRun RunScan(const ScanPlan& plan, const std::string& page, const std::string& series,
                   const std::string& plate, std::string* disagreement = nullptr) {
  ScanRun run;
  run.sink.plate = plate;
  run.seriesAfter = series;
  FoundLink = std::string(kStaleLink);
  try {
    run.outcome = ScanTemplate(plan, page, run.seriesAfter, kSiteRoot, run.sink);
    run.foundLink = FoundLink;
    run.edit2 = ScanReportText(run.outcome, FoundLink, kRegionPage);
  } catch (const EConvertError& e) {
    run.error = e.what();
  }

  if (disagreement) {
    RecordingSink refSink;
    refSink.plate = plate;
    std::string refSeries = series;
    std::optional<std::string> refError;
    reference::Result ref;
    try {
      ref = reference::Scan(page, refSeries, refSink).Run(plan);
    } catch (const EConvertError& e) {
      refError = e.what();
    }
    std::string diff;
    if (refError != run.error) diff += "error;";
    if (!run.error) {
      if (ref.state != run.outcome.state) diff += "state;";
      if (ref.captured != run.outcome.linkCaptured) diff += "captured;";
      const std::string refLink =
          reference::Complete(ref.captured ? ref.link : std::string(kStaleLink), kSiteRoot);
      if (refLink != run.foundLink) diff += "link;";
      if (ref.state != LookupState) diff += "LookupState;";
    }
    // The walk writes the caption again at every hit of a list it searches again; the engine
    // writes it once there. Edit5 and Panel1 end the same, and nothing else is written.
    if (refSink.LastCaption() != run.sink.LastCaption()) diff += "caption;";
    if (refSink.PaintedBlue() != run.sink.PaintedBlue()) diff += "blue;";
    if (!IsSubsequence(run.sink.events, refSink.events)) diff += "events;";
    if (refSeries != run.seriesAfter) diff += "series;";
    *disagreement = diff;
  }
  return run;
}

// ---- Random pages built from the pieces the plans react to ----

// The bytes a probe list tests, written where they stand, `filler` between them (by default
// Cyrillic о, so that the text reads as a Russian heading).
inline std::string ProbedText(const ProbeList& probes, char filler = static_cast<char>(0xEE)) {
  std::string text;
  for (const Probe& probe : probes) {
    if (probe.offset < 0) continue;
    const auto at = static_cast<std::size_t>(probe.offset);
    if (text.size() <= at) text.resize(at + 1, filler);
    text[at] = static_cast<char>(probe.byte);
  }
  return text;
}

// Every fixed byte run the plans probe or test, as Windows-1251.
inline std::vector<std::string> PageTokens(const std::vector<const ScanPlan*>& plans) {
  std::vector<std::string> tokens = {
      Cp("Номерные знаки образца 1977 года"), Cp("Номерные знаки образца 1958 года"),
      Cp("Номерные знаки образца 1965 года"), Cp("Номерные знаки образца 1936 года"),
      Cp("Номерные знаки образца 1946 года"), "b s", ",", ", ", " ", "<", "<a href=\"",
      "\"", "\" class=\"link\">", "nk\">", "ack\"", "ite\"", "low\"", "akt\"", "000\"",
      "fff\"", "kt\">", "te\">", "r", "img/", "/img2/", "/MiddleA", "http://x", "/content",
      "%20", Cp("АБВ"), Cp("вАБ"), Cp("АБ"), Cp("ВГ"), Cp("аб"), Cp("епы:"), "\n"};
  for (const ScanPlan* plan : plans)
    for (const BlockPass& pass : plan->blocks)
      for (const Section& section : pass.sections)
        tokens.push_back(ProbedText(section.heading, 'x'));
  return tokens;
}

// A page of `pieces` random tokens and random bytes.
template <class Rng>
std::string RandomPage(Rng& rng, const std::vector<std::string>& tokens, int pieces) {
  std::string page;
  std::uniform_int_distribution<std::size_t> pick(0, tokens.size() + 3);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < pieces; ++i) {
    const std::size_t n = pick(rng);
    if (n < tokens.size()) page += tokens[n];
    else page += static_cast<char>(byte(rng));
  }
  return page;
}

// A page of a few random blocks, each a block heading and random pieces, repeated in random
// order and number, so that later blocks meet what the searches of earlier ones found.
template <class Rng>
std::string RepeatedBlocksPage(Rng& rng, const std::vector<std::string>& tokens, int blocks,
                               int copies) {
  std::vector<std::string> pieces;
  std::uniform_int_distribution<std::size_t> year(0, 4);
  for (int b = 0; b < blocks; ++b)
    pieces.push_back(tokens[year(rng)] + RandomPage(rng, tokens, 4 + b * 7));
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string page;
  for (int c = 0; c < copies * blocks; ++c) page += pieces[pick(rng)];
  return page;
}

}  // namespace scantest
