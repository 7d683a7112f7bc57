// Region pages of the catalogue as the site writes them (UTF-8): blocks per
// plate standard, sections per vehicle kind, lists of series.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace region_page {

inline std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

// The whole page around its blocks.
inline std::string Page(std::initializer_list<std::string> blocks) {
  std::string page =
      "<html>\n<head><meta charset=\"utf-8\"><title>Vellmark</title></head>\n<body>\n";
  for (const std::string& block : blocks) page += block;
  return page + "</body>\n</html>\n";
}

// A plate standard's block: its heading, then its sections.
inline std::string Block(int year, std::initializer_list<std::string> sections) {
  std::string block = "<h2>Номерные знаки образца " + std::to_string(year) + " года</h2>\n";
  for (const std::string& section : sections) block += section;
  return block;
}

// A section: its heading (at least ten characters up to the list), the list and its end.
inline std::string List(std::string_view heading, std::string_view entries) {
  std::string section = "<p>" + std::string(heading);
  for (std::size_t n = Characters(heading); n < 10; ++n) section += ' ';
  return section + std::string(entries) + "<b style=\"color:gray\">*</b></p>\n";
}

// A ministry of the 1965 block: its tractors, then its tractor trailers after "Тракторные прицепы:".
inline std::string MinistryUnit(std::string_view ministry, std::string_view tractors, std::string_view trailers) {
  const std::string end = "<b style=\"color:gray\">*</b></ul>\n";
  return "<h3>" + std::string(ministry) + "</h3>\n<ul class=\"list\">" + std::string(tractors) + end +
         "Тракторные прицепы:<ul class=\"list\">\n" + std::string(trailers) + end;
}

// Entries of a list.
inline std::string Linked(std::string_view series, std::string_view link) {
  return "<a href=\"" + std::string(link) + "\" class=\"link\">" + std::string(series) + "</a> ";
}
// A ranged entry: the number range stands between the markup and the series.
inline std::string RangedLinked(std::string_view series, std::string_view link) {
  return "<a href=\"" + std::string(link) + "\" class=\"link\">0001-4000 " + std::string(series) + "</a> ";
}
inline std::string Coloured(std::string_view colour, std::string_view series) {
  return "<font color=\"" + std::string(colour) + "\">" + std::string(series) + "</font> ";
}
inline std::string Plain(std::string_view series) { return "<i>" + std::string(series) + "</i> "; }

}  // namespace region_page
