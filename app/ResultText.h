// How the result field shows a text: each percent sign followed by the digits
// 2 and 0 becomes a blank, every other percent sign is dropped.
#pragma once

#include <string>
#include <string_view>

std::string RewriteResultText(std::string_view text);
