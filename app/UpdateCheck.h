// The update check of the start: the site's version text against the built-in one.
#pragma once

#include <string_view>

#include "Cp1251.h"
#include "platform/HttpClient.h"

inline constexpr std::string_view kProgramVersion = "08/04/18";
inline constexpr std::string_view kVersionFilePath = "/files/ZU/ver.txt";
inline constexpr std::string_view kUpdateArchivePath = "/files/ZU/zu.rar";
inline constexpr std::string_view kUpdateArchiveName = "zu.rar";
inline constexpr std::string_view kUpdateQuestion = W1251_SV("Доступна новая версия программы! Скачать?");

// The limits of the version text's request (a few bytes: ten seconds in all)
// and of the archive's (it may be large: no overall limit, only those of every
// transfer).
inline constexpr HttpTimeouts kVersionTextTimeouts{.totalMilliseconds = 10000};
inline constexpr HttpTimeouts kUpdateArchiveTimeouts{};
extern HttpTimeouts VersionTextTimeouts;
extern HttpTimeouts UpdateArchiveTimeouts;
