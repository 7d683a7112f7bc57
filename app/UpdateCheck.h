// The update check of the start: the site's version text against the built-in one.
#pragma once

#include <string_view>

#include "Cp1251.h"

inline constexpr std::string_view kProgramVersion = "08/04/18";
inline constexpr std::string_view kVersionFilePath = "/files/ZU/ver.txt";
inline constexpr std::string_view kUpdateArchivePath = "/files/ZU/zu.rar";
inline constexpr std::string_view kUpdateArchiveName = "zu.rar";
inline constexpr std::string_view kUpdateQuestion = W1251_SV("Доступна новая версия программы! Скачать?");
