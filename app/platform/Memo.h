// The window's hidden text buffer: Windows-1251 bytes, up to the first byte 00
// of what was put in.
#pragma once

#include <QObject>

#include <string>
#include <string_view>

class TMemo : public QObject {
 public:
  TMemo(QObject* owner, std::string_view text) : QObject(owner) { SetText(text); }

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text.substr(0, text.find('\0')); }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};
