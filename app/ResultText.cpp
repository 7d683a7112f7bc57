/*
 * Copies a result text in one forward pass, rewriting its percent signs.
 */
#include "ResultText.h"

std::string RewriteResultText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      result.push_back(text[i]);
    } else if (text.substr(i + 1, 2) == "20") {
      result.push_back(' ');
      i += 2;
    }
  }
  return result;
}
