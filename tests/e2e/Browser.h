// Stands in for the desktop's browser while a test runs: every address of its
// schemes that the program hands over is kept, none is opened.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class Browser : public QObject {
  Q_OBJECT

 public:
  explicit Browser(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~Browser() override {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  const QList<QUrl>& Opened() const { return opened_; }

 public slots:
  void Open(const QUrl& url) { opened_ << url; }

 private:
  QStringList schemes_;
  QList<QUrl> opened_;
};
