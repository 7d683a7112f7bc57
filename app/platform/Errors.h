// Failures of the platform's files and pictures. Texts are Windows-1251.
#pragma once

#include <stdexcept>

// A folder or file operation of the system failed.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be opened.
class EFOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be read.
class EReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file holds no picture that can be shown.
class EInvalidGraphic : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
