// A region page of about 100 KB laid out like the catalogue site's: a menu, then one block
// per plate standard with its sections, each a list of series entries closed by its marker.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "ScanTestSupport.h"

namespace bench_page {

using scantest::Cp;

struct Part {
  std::string year;
  std::vector<std::string> headings;  // UTF-8
  int letters;                        // series letters per entry
  bool privateForm = false;           // small letter first
};

inline std::string Entry(std::mt19937& rng, int letters, bool privateForm, int index) {
  static const std::vector<std::string> caps = {"А", "В", "Е", "К", "М", "Н",
                                                "О", "Р", "С", "Т", "У", "Х"};
  static const std::vector<std::string> smalls = {"а", "в", "е", "к", "м", "н",
                                                  "о", "р", "с", "т", "у", "х"};
  std::uniform_int_distribution<std::size_t> pick(0, caps.size() - 1);
  std::string series = privateForm ? smalls[pick(rng)] : caps[pick(rng)];
  for (int i = 1; i < letters; ++i) series += caps[pick(rng)];
  const std::string id = std::to_string(index);
  switch (std::uniform_int_distribution<int>(0, 19)(rng)) {
    case 0: case 1: case 2:
      return "<font color=\"white\">" + series + "</font>, ";
    case 3:
      return "<font color=\"#ffffff\">" + series + "</font> ";
    case 4: case 5:
      return series + ", ";
    case 6:
      return "<a href=\"/img2/77/" + id + ".jpg\" class=\"link\">" + series + "</a> ";
    case 7:
      return "<a href=\"/MiddleA/" + id + ".jpg\" class=\"link\">" + series + "</a> ";
    default:
      return "<a href=\"img/photos/" + id + ".jpg\" class=\"link\">" + series + "</a> ";
  }
}

inline const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = {
      {"1936", {"Легковые автомобили:", "Мотоциклы:", "Прицепы:"}, 2},
      {"1946", {"Автомобили:", "Мотоциклы:", "Прицепы:"}, 2},
      {"1958",
       {"Легковые автомобили:", "Мотоциклы:", "Мопеды:   ", "Прицепы:", "Тракторы:",
        "Тракторные прицепы"},
       3},
      {"1965",
       {"Геологии:", "Лёгкой промышленности:", "Внутренних дел:", "Связи:",
        "Центросоюз:", "Тракторы:"},
       2},
      {"1977",
       {"Выданные с '80 для легковых автомобилей:", "Легковые такси:",
        "Привилегированные серии:", "Милицейские серии:", "Государственные легковые",
        "Выданные с '80 для грузовых автомобилей:", "Районные грузовики/автобусы:",
        "Государственные грузовые", "Мотоциклы:", "Милицейские мотоциклы, их серии:", "Прицепы:",
        "Тракторы:"},
       3},
      {"1977",
       {"Личные знаки 1977 для автомобилей и мотоциклов частников, в том числе:",
        "Автомобили и мотоциклы их владельцев:"},
       3, true},
  };
  return parts;
}

inline std::string Build(int entriesPerList) {
  std::mt19937 rng(2018);
  std::string utf8 =
      "<html><head><title>Каталог номерных знаков: регион</title></head><body>\n"
      "<div id=\"menu\"><a href=\"/\">Главная</a> | <a href=\"/content/view/18/45/\">Регионы</a>"
      " | <a href=\"/forum/\">Форум</a></div>\n"
      "<p>На этой странице собраны серии номерных знаков региона по стандартам разных лет. "
      "Серии с фотографией ведут на снимок; серии без снимка отмечены цветом.</p>\n";
  int index = 0;
  std::string lastYear;
  for (const Part& part : Parts()) {
    if (part.year != lastYear)
      utf8 += "<h2>Номерные знаки образца " + part.year + " года</h2>\n<p>Описание стандарта, "
              "история выдачи и особенности знаков этого образца.</p>\n";
    lastYear = part.year;
    for (const std::string& heading : part.headings) {
      utf8 += "<p><strong>" + heading;
      if (part.year == "1965" && heading != "Тракторы:")
        utf8 += "</strong></p>\nТракторные прицепы:<ul class=\"list\">\n";
      else
        utf8 += "</strong> ";
      for (int e = 0; e < entriesPerList; ++e)
        utf8 += Entry(rng, part.letters, part.privateForm, ++index);
      utf8 += "\n<b style=\"color:gray\">Всего серий: " + std::to_string(entriesPerList) +
              "</b></p>\n";
    }
  }
  utf8 += "<p>Обновлено 08/04/18.</p></body></html>\n";
  return Cp(utf8);
}

// The smallest page of these lists that holds at least `bytes` bytes.
inline std::string OfSize(std::size_t bytes) {
  for (int n = 1;; ++n) {
    std::string page = Build(n);
    if (page.size() >= bytes) return page;
  }
}

}  // namespace bench_page
