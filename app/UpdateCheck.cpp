// FormCreate: asks the site for a newer version and offers to download it.
// Every failure is dropped and the start goes on.
#include "UpdateCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <stdexcept>
#include <string>

#include "CataloguePages.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Text1251.h"

HttpTimeouts VersionTextTimeouts = kVersionTextTimeouts;
HttpTimeouts UpdateArchiveTimeouts = kUpdateArchiveTimeouts;

namespace {

// Writes the archive to the chosen file only once it has arrived whole: until
// then it goes to a temporary file beside it, which a failure removes.
void DownloadArchive(HttpClient& client, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create the archive file");
  client.Get(SiteRoot + std::string(kUpdateArchivePath), [&file](std::string_view data) {
    if (file.write(data.data(), qint64(data.size())) != qint64(data.size()))
      throw std::runtime_error("cannot write the archive file");
  });
  if (!file.commit()) throw std::runtime_error("cannot complete the archive file");
}

}  // namespace

void TForm1::FormCreate(QObject*) {
  // The hand-point cursor is the system's hand cursor already (Qt::PointingHandCursor).
  try {
    Memo1->Clear();
    IdHTTP1->SetTimeouts(VersionTextTimeouts);
    Memo1->SetText(IdHTTP1->Get(SiteRoot + std::string(kVersionFilePath)));
    if (Memo1->Text() == kProgramVersion) return;

    const QMessageBox::StandardButton answer =
        QMessageBox::question(nullptr, QApplication::applicationName(), FromCp1251(kUpdateQuestion),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) return;

    SaveDialog1->SetFileName(FromCp1251(kUpdateArchiveName));
    SaveDialog1->SetInitialDir(QDir::currentPath());
    if (!SaveDialog1->Execute()) return;
    const QString fileName = SaveDialog1->FileName();
    // The dialog leaves the chosen folder current.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());

    IdHTTP1->SetTimeouts(UpdateArchiveTimeouts);
    DownloadArchive(*IdHTTP1, fileName);
    Application::Instance()->Terminate();
  } catch (...) {
    // Nothing of the check is reported.
  }
}
