// A full region page laid out like the catalogue site's: a menu, then one block per plate
// standard holding the heading of every section any scan looks for in it, each heading with a
// list of series entries closed by its marker. Every list ends with an entry of its own
// series, so that a scan can be given a series found in the last list it searches.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ScanTestSupport.h"
#include "scans/plans/AllPlans.h"

namespace bench_page {

using scantest::Cp;

// One list of the page: its heading's sections, where it stands and its own series.
struct List {
  YearDigits year;
  const ProbeList* heading;
  std::size_t headingAt = 0;
  std::string ownSeries;   // 2 or 3 letters as written on the page (small first in private lists)
  std::size_t ownAt = 0;   // where the own entry's letters stand
};

struct Page {
  std::string bytes;
  std::vector<List> lists;
};

inline const char* const kYears[] = {"1936", "1946", "1958", "1965", "1977"};

struct BlockSection {
  const Section* section;
  int letters;
  bool privateForm;
  bool afterMarker;
};

// Every section any plan searches in the block of `year`, one per distinct heading.
inline std::vector<BlockSection> SectionsOf(YearDigits year) {
  std::vector<BlockSection> out;
  for (const ScanPlan* plan : AllScanPlans)
    for (const BlockPass& pass : plan->blocks) {
      if (pass.year != year) continue;
      for (const Section& section : pass.sections) {
        const std::string text = scantest::ProbedText(section.heading);
        const bool seen = std::any_of(out.begin(), out.end(), [&](const BlockSection& s) {
          return scantest::ProbedText(s.section->heading) == text;
        });
        if (!seen)
          out.push_back({&section, section.letterCount,
                         section.letters == LetterSource::PrivateCarOrder,
                         section.listStart == ListStart::AfterListMarker});
      }
    }
  return out;
}

inline std::string RandomEntry(std::mt19937& rng, int letters, bool privateForm, int index) {
  static const char* const caps[] = {"А", "В", "Е", "К", "М", "Н", "О", "Р", "С", "Т", "У", "Х"};
  static const char* const smalls[] = {"а", "в", "е", "к", "м", "н", "о", "р", "с", "т", "у", "х"};
  std::uniform_int_distribution<int> pick(0, 11);
  std::string series = privateForm ? smalls[pick(rng)] : caps[pick(rng)];
  for (int i = 1; i < letters; ++i) series += caps[pick(rng)];
  const std::string id = std::to_string(index);
  switch (std::uniform_int_distribution<int>(0, 19)(rng)) {
    case 0: case 1: case 2: return Cp("<font color=\"white\">" + series + "</font>, ");
    case 3: return Cp("<font color=\"#ffffff\">" + series + "</font> ");
    case 4: case 5: return Cp(series + ", ");
    case 6: return Cp("<a href=\"/img2/77/" + id + ".jpg\" class=\"link\">" + series + "</a> ");
    case 7: return Cp("<a href=\"/MiddleA/" + id + ".jpg\" class=\"link\">" + series + "</a> ");
    default: return Cp("<a href=\"img/photos/" + id + ".jpg\" class=\"link\">" + series + "</a> ");
  }
}

// The own series of list j: letters the random entries never use.
inline std::string OwnSeries(int j, int letters, bool privateForm) {
  static const char* const rare[] = {"Б", "Г", "Д", "Ж", "З", "И", "Л", "П", "Ф", "Ц", "Ч", "Ш"};
  static const char* const rareSmall[] = {"б", "г", "д", "ж", "з", "и", "л", "п", "ф", "ц", "ч", "ш"};
  std::string code = std::string(rare[j / 12 % 12]) + rare[j % 12];
  if (letters == 2) return Cp(code);
  return Cp(privateForm ? std::string(rareSmall[j / 144 % 12]) + code : code + rare[j / 144 % 12]);
}

// The page with `entries` random entries in every list.
inline Page Build(int entries) {
  std::mt19937 rng(2018);
  Page page;
  std::string& out = page.bytes;
  out = Cp("<html><head><title>Каталог номерных знаков: регион</title></head><body>\n"
           "<div id=\"menu\"><a href=\"/\">Главная</a> | <a href=\"/content/view/18/45/\">"
           "Регионы</a> | <a href=\"/forum/\">Форум</a></div>\n<p>На этой странице собраны серии "
           "номерных знаков региона по стандартам разных лет.</p>\n");
  int index = 0, listNo = 0;
  for (const char* yearText : kYears) {
    const YearDigits year{yearText[2], yearText[3]};
    out += Cp("<h2>Номерные знаки образца " + std::string(yearText) +
              " года</h2>\n<p>Описание стандарта, история выдачи и особенности знаков.</p>\n");
    for (const BlockSection& s : SectionsOf(year)) {
      List list{year, &s.section->heading, 0, {}, 0};
      out += Cp("<p><strong>");
      list.headingAt = out.size();
      out += scantest::ProbedText(s.section->heading);
      out += s.afterMarker ? Cp("</strong></p>\nТракторные прицепы:<ul class=\"list\">\n")
                           : Cp("</strong> ");
      for (int e = 0; e < entries; ++e) out += RandomEntry(rng, s.letters, s.privateForm, ++index);
      list.ownSeries = OwnSeries(listNo++, s.letters, s.privateForm);
      out += Cp("<a href=\"img/own/" + std::to_string(listNo) + ".jpg\" class=\"link\">");
      list.ownAt = out.size();
      out += list.ownSeries + Cp("</a> ");
      out += Cp("\n<b style=\"color:gray\">Всего серий: " + std::to_string(entries) + "</b></p>\n");
      page.lists.push_back(list);
    }
  }
  out += Cp("<p>Обновлено 08/04/18.</p></body></html>\n");
  return page;
}

// The page of these lists nearest above `bytes` bytes.
inline Page OfSize(std::size_t bytes) {
  const std::size_t one = Build(1).bytes.size(), two = Build(2).bytes.size();
  int entries = 1 + static_cast<int>((bytes > one ? bytes - one : 0) / (two - one));
  for (;; ++entries) {
    Page page = Build(entries);
    if (page.bytes.size() >= bytes) return page;
  }
}

}  // namespace bench_page
