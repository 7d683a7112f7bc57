// The update check at the start, against a real site on loopback.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "CataloguePages.h"
#include "Cp1251.h"
#include "LoopbackServer.h"
#include "Modals.h"
#include "Unit1.h"
#include "UpdateCheck.h"
#include "platform/Application.h"
#include "platform/Text1251.h"

namespace {

// Both paths hang off SiteRoot. The version text is fetched first, and the archive only after the
// user agrees.
constexpr const char* kVersionPath = "/files/ZU/ver.txt";
constexpr const char* kArchivePath = "/files/ZU/zu.rar";

// A missing file reads as "<missing>", so it never equals any expected content, not even an empty
// one.
QByteArray ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& name, const QByteArray& data) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

// Hidden files are listed too, so a dot-named leftover also fails the emptiness checks. Names are
// sorted for comparison with fixed lists.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Each test gets its own current folder, a loopback site whose replies the test sets, and a TForm1
// whose FormCreate runs the check. SiteRoot and both timeout sets are globals that tests change
// and TearDown puts back.
class UpdateCheckTest : public testing::Test {
 protected:
  // The order matters: ArchiveFailure gives 1 for NotFound and 2 for Dropped, and that value is
  // cast to this enum.
  enum class Archive { Whole, NotFound, Dropped, Slow, Trickle };

  void SetUp() override {
    ASSERT_TRUE(startFolder_.isValid());
    ASSERT_TRUE(otherFolder_.isValid());
    // A termination request left over from an earlier test would make Ended report true wrongly,
    // so the flag must start clear.
    ASSERT_FALSE(Application::Instance()->Terminated());
    savedFolder_ = QDir::currentPath();
    // The save dialog proposes zu.rar in the current folder. Making the start folder current keeps
    // proposals and downloads in a temporary folder.
    QDir::setCurrent(startFolder_.path());
    savedRoot_ = SiteRoot;
    server_ = std::make_unique<LoopbackServer>([this](httplib::Server& routes) {
      routes.Get(kVersionPath, [this](const httplib::Request&, httplib::Response& response) {
        if (versionTrickles_) {
          ServeEndlessBody(response, 2, std::chrono::milliseconds(100), &released_);
          return;
        }
        // The handlers run on the server's threads, so the version text and status are read under
        // the same lock OfferVersion writes them under.
        const std::lock_guard<std::mutex> lock(mutex_);
        response.status = versionStatus_;
        // The cookie lets the download test check that the archive request comes from the same
        // client.
        response.set_header("Set-Cookie", "update=checked; Path=/");
        response.set_content(version_, "text/plain");
      });
      routes.Get(kArchivePath, [this](const httplib::Request&, httplib::Response& response) {
        switch (archive_.load()) {
          case Archive::Whole:
            response.set_content(kArchive, "application/octet-stream");
            return;
          case Archive::NotFound:
            response.status = 404;
            response.set_content("not here", "text/html");
            return;
          case Archive::Slow:
            // Well above the low-speed limit, and longer than the version
            // text may take.
            response.set_chunked_content_provider(
                "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                  // The 5010-byte archive goes out in 500-byte chunks every 100 ms: 11 chunks,
                  // about 1.1 s in all.
                  if (offset == kArchive.size()) {
                    sink.done();
                    return true;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  return sink.write(kArchive.data() + offset, std::min<std::size_t>(kArchive.size() - offset, 500));
                });
            return;
          case Archive::Trickle:
            ServeEndlessBody(response, 2, std::chrono::milliseconds(100), &released_);
            return;
          case Archive::Dropped:
            // The reply announces the full length but sends only 10 bytes and then fails the
            // provider, so the connection ends mid-body.
            response.set_content_provider(kArchive.size(), "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                            sink.write(kArchive.data(), 10);
                                            return false;
                                          });
            return;
        }
      });
    });
    SiteRoot = server_->Root();
  }

  void TearDown() override {
    // released_ is set before the server is destroyed, so endless bodies handed the flag can end.
    released_ = true;
    server_.reset();
    SiteRoot = savedRoot_;
    // Tests shorten these limits, and the constants bring back the program's values.
    VersionTextTimeouts = kVersionTextTimeouts;
    UpdateArchiveTimeouts = kUpdateArchiveTimeouts;
    QDir::setCurrent(savedFolder_);
  }

  void OfferVersion(const std::string& text, int status = 200) {
    const std::lock_guard<std::mutex> lock(mutex_);
    version_ = text;
    versionStatus_ = status;
  }

  // Runs FormCreate with the script answering its boxes and dialogs.
  void RunCheck(ModalScript& script) {
    // The check runs inside FormCreate, and the script answers the modals it opens, in order. On
    // failure the message lists how many modals were handled and which were unexpected.
    script.Run([this] { form_.FormCreate(&form_); });
    EXPECT_TRUE(script.Complete()) << "handled " << script.Handled() << ", unexpected: "
                                   << script.Unexpected().join(u'|').toStdString();
  }

  // Runs the check, saying yes to the update and choosing `path` for the archive.
  void RunCheckAcceptingInto(const QString& path) {
    ModalScript script;
    script.Then(Answer(QMessageBox::Yes)).Then(ChooseFile(path));
    RunCheck(script);
  }

  // Runs the check against a site that does not finish the version text: it
  // ends by the version text's overall limit, asks nothing and shows nothing.
  void RunCheckEndedByTheVersionLimit() {
    // With a 1000 ms limit the check must take at least about 900 ms. The 8 s bound leaves room
    // for a slow machine while still catching a check that ignores the limit.
    VersionTextTimeouts.totalMilliseconds = 1000;
    ModalScript script;
    const auto start = std::chrono::steady_clock::now();
    RunCheck(script);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(8));
    EXPECT_TRUE(form_.Memo1->Text().empty());
  }

  // Whether the check asked the application to end; the request is consumed.
  bool Ended() {
    Application* application = Application::Instance();
    const bool ended = application->Terminated();
    // SetUp requires a clear flag, so a test that made the program end must consume the request
    // here before the next test starts.
    if (ended) application->Run();
    return ended;
  }

  QString StartFile(const QString& name) const { return startFolder_.filePath(name); }
  QString OtherFile(const QString& name) const { return otherFolder_.filePath(name); }

  // The length 7 is given because the signature holds a 00 byte that would end a C string. With
  // 5000 'z' and "end", the archive is 5010 bytes.
  static inline const std::string kArchive = std::string("Rar!\x1A\x07\x00", 7) + std::string(5000, 'z') + "end";

  QTemporaryDir startFolder_;
  QTemporaryDir otherFolder_;
  QString savedFolder_;
  std::string savedRoot_;
  std::mutex mutex_;
  // The default matches the version the program takes as its own, as TheSameVersionAsksNothing
  // shows.
  std::string version_ = "08/04/18";
  int versionStatus_ = 200;
  // These are atomics because the route handlers read them on the server's threads while the test
  // thread sets them.
  std::atomic<Archive> archive_{Archive::Whole};
  std::atomic<bool> versionTrickles_{false};
  std::atomic<bool> released_{false};
  std::unique_ptr<LoopbackServer> server_;
  TForm1 form_;
};

// Only the version text is requested, and it carries exactly these Accept and User-Agent headers.
TEST_F(UpdateCheckTest, TheSameVersionAsksNothing) {
  ModalScript script;
  RunCheck(script);
  EXPECT_EQ(form_.Memo1->Text(), "08/04/18");
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_FALSE(Ended());
  const std::vector<LoopbackServer::Request> requests = server_->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Header("Accept"), "text/html, */*");
  EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST_F(UpdateCheckTest, TheVersionTextCountsUpToItsFirstByte00) {
  // The reply is 14 bytes with a 00 after the date. Only the part before the 00 is compared and
  // shown.
  OfferVersion(std::string("08/04/18\0later", 14));
  ModalScript script;
  RunCheck(script);
  EXPECT_EQ(form_.Memo1->Text(), "08/04/18");
  EXPECT_FALSE(Ended());
}

class OtherVersionTest : public UpdateCheckTest, public testing::WithParamInterface<std::string> {};

// Any text other than exactly 08/04/18, even with a line end or a blank added, makes the program
// ask. Answering No downloads nothing and writes nothing.
TEST_P(OtherVersionTest, AsksAndANoEndsTheCheck) {
  OfferVersion(GetParam());
  QMessageBox* box = nullptr;
  QString question;
  QMessageBox::StandardButtons buttons;
  bool yesIsDefault = false;
  ModalScript script;
  // Inspect reads the box's buttons and default button before Answer presses No.
  script.Then(Inspect(
      [&](QWidget* modal) {
        if (auto* shown = qobject_cast<QMessageBox*>(modal)) {
          buttons = shown->standardButtons();
          yesIsDefault = shown->defaultButton() == shown->button(QMessageBox::Yes);
        }
      },
      Answer(QMessageBox::No, &box, &question)));
  RunCheck(script);
  EXPECT_EQ(question, FromCp1251(kUpdateQuestion));
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(yesIsDefault);
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  EXPECT_FALSE(Ended());
}

INSTANTIATE_TEST_SUITE_P(Texts, OtherVersionTest,
                         testing::Values("08/04/18\r\n", "08/04/18\n", "08/04/18 ", "", "09/01/20", "01/01/15",
                                         "08/04/2018"));

// Closing the box without pressing a button behaves like No.
TEST_F(UpdateCheckTest, ClosingTheQuestionEndsTheCheck) {
  OfferVersion("09/01/20");
  ModalScript script;
  script.Then(Cancel());
  RunCheck(script);
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_FALSE(Ended());
}

TEST_F(UpdateCheckTest, CancellingTheSaveDialogEndsTheCheck) {
  OfferVersion("09/01/20");
  QString proposed;
  ModalScript script;
  script.Then(Answer(QMessageBox::Yes))
      .Then(Inspect(
          [&](QWidget* modal) {
            // The dialog's first selected file is the name it proposes before Cancel.
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) proposed = dialog->selectedFiles().value(0);
          },
          Cancel()));
  RunCheck(script);
  EXPECT_EQ(QFileInfo(proposed), QFileInfo(StartFile("zu.rar")));
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  EXPECT_FALSE(Ended());
}

// After a download the current folder is the chosen file's folder, and the program is asked to
// end.
TEST_F(UpdateCheckTest, ADownloadWritesTheChosenFileAndEndsTheProgram) {
  OfferVersion("09/01/20");
  RunCheckAcceptingInto(OtherFile("new-version.rar"));
  EXPECT_EQ(ReadFile(OtherFile("new-version.rar")), QByteArray::fromStdString(kArchive));
  EXPECT_EQ(FilesIn(otherFolder_.path()), QStringList{"new-version.rar"});
  EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  EXPECT_EQ(QFileInfo(QDir::currentPath()), QFileInfo(otherFolder_.path()));
  EXPECT_TRUE(Ended());

  // One client asks both: the cookie of the version reply goes with the archive request.
  const std::vector<LoopbackServer::Request> requests = server_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].path, kArchivePath);
  EXPECT_EQ(requests[1].Header("Cookie"), "update=checked");
}

// An existing file with the chosen name is overwritten, and no second file appears.
TEST_F(UpdateCheckTest, ADownloadReplacesAnEarlierFile) {
  OfferVersion("09/01/20");
  WriteFile(StartFile("zu.rar"), "earlier archive");
  RunCheckAcceptingInto(StartFile("zu.rar"));
  EXPECT_EQ(ReadFile(StartFile("zu.rar")), QByteArray::fromStdString(kArchive));
  EXPECT_EQ(FilesIn(startFolder_.path()), QStringList{"zu.rar"});
  EXPECT_TRUE(Ended());
}

// archive holds the Archive value as an int: 1 is NotFound and 2 is Dropped, which PrintTo
// mirrors.
struct ArchiveFailure {
  int archive;
  bool earlierFile;
};

void PrintTo(const ArchiveFailure& f, std::ostream* out) {
  *out << (f.archive == 1 ? "reply 404" : "dropped connection") << (f.earlierFile ? ", earlier file" : ", no earlier file");
}

class ArchiveFailureTest : public UpdateCheckTest, public testing::WithParamInterface<ArchiveFailure> {};

// A failed download keeps an earlier file's content, leaves no new file, and lets the program go
// on.
TEST_P(ArchiveFailureTest, LeavesNoPartialFileAndTheStartGoesOn) {
  OfferVersion("09/01/20");
  archive_ = static_cast<Archive>(GetParam().archive);
  if (GetParam().earlierFile) WriteFile(StartFile("zu.rar"), "earlier archive");
  RunCheckAcceptingInto(StartFile("zu.rar"));
  EXPECT_EQ(server_->CountRequests(kArchivePath), 1);
  if (GetParam().earlierFile) {
    EXPECT_EQ(ReadFile(StartFile("zu.rar")), QByteArray("earlier archive"));
    EXPECT_EQ(FilesIn(startFolder_.path()), QStringList{"zu.rar"});
  } else {
    EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  }
  EXPECT_FALSE(Ended());
}

INSTANTIATE_TEST_SUITE_P(Replies, ArchiveFailureTest,
                         testing::Values(ArchiveFailure{1, false}, ArchiveFailure{1, true},
                                         ArchiveFailure{2, false}, ArchiveFailure{2, true}));

TEST_F(UpdateCheckTest, AFileThatCannotBeCreatedEndsTheCheckSilently) {
  OfferVersion("09/01/20");
  // A folder of the system where no file can be made, not even by root.
  RunCheckAcceptingInto(QStringLiteral("/proc/self/fdinfo/zu.rar"));
  // No archive request is made, so the file is created before the download starts.
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  EXPECT_FALSE(Ended());
}

// A 404 for the version text shows nothing and asks nothing.
TEST_F(UpdateCheckTest, AMissingVersionFileIsSilent) {
  OfferVersion("09/01/20", 404);
  ModalScript script;
  RunCheck(script);
  EXPECT_TRUE(form_.Memo1->Text().empty());
  EXPECT_FALSE(Ended());
}

TEST_F(UpdateCheckTest, AnUnreachableSiteIsSilent) {
  SiteRoot = UnreachableRoot();
  ModalScript script;
  RunCheck(script);
  EXPECT_TRUE(form_.Memo1->Text().empty());
  EXPECT_FALSE(Ended());
}

// The trickling reply is asked for once, without a retry, and no archive is requested.
TEST_F(UpdateCheckTest, ATricklingVersionTextIsEndedByItsLimitSilently) {
  versionTrickles_ = true;
  RunCheckEndedByTheVersionLimit();
  EXPECT_EQ(server_->CountRequests(kVersionPath), 1);
  EXPECT_EQ(server_->CountRequests(kArchivePath), 0);
  EXPECT_FALSE(Ended());
}

TEST_F(UpdateCheckTest, ASiteThatNeverAnswersIsLeftAtTheLimitSilently) {
  const SilentServer silent;
  SiteRoot = silent.Root();
  RunCheckEndedByTheVersionLimit();
  EXPECT_FALSE(Ended());
}

// The version text's limit is not the archive's: a download that takes longer
// than it, well above the low-speed limit, completes.
TEST_F(UpdateCheckTest, TheArchiveHasNoOverallLimit) {
  // The 500 ms version limit is shorter than the archive's roughly 1.1 s of chunks, yet the
  // download completes.
  VersionTextTimeouts.totalMilliseconds = 500;
  OfferVersion("09/01/20");
  archive_ = Archive::Slow;
  const auto start = std::chrono::steady_clock::now();
  RunCheckAcceptingInto(StartFile("zu.rar"));
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(ReadFile(StartFile("zu.rar")), QByteArray::fromStdString(kArchive));
  EXPECT_TRUE(Ended());
}

TEST_F(UpdateCheckTest, ATricklingArchiveIsAbortedByTheLowSpeedLimitSilently) {
  // With a 1 s low-speed limit the trickle is aborted and no partial file is left.
  UpdateArchiveTimeouts.lowSpeedSeconds = 1;
  OfferVersion("09/01/20");
  archive_ = Archive::Trickle;
  RunCheckAcceptingInto(StartFile("zu.rar"));
  EXPECT_EQ(server_->CountRequests(kArchivePath), 1);
  EXPECT_TRUE(FilesIn(startFolder_.path()).isEmpty());
  EXPECT_FALSE(Ended());
}

// The start: Form1 exists when the check runs, the window is not shown before
// it, and an end asked for by it takes effect when the loop starts.
TEST_F(UpdateCheckTest, TheCheckRunsBeforeTheWindowShowsAndItsEndTakesEffectAtTheLoop) {
  OfferVersion("09/01/20");
  Application* application = Application::Instance();
  bool formSet = false;
  bool windowShown = true;
  ModalScript script;
  script
      .Then(Inspect(
          [&](QWidget*) {
            // Form1 must already point at the new form, not the fixture's, and that form must be
            // hidden while the question is up.
            formSet = Form1 != nullptr && Form1 != &form_;
            windowShown = formSet && Form1->isVisible();
          },
          Answer(QMessageBox::Yes)))
      .Then(ChooseFile(StartFile("zu.rar")));
  TForm1* created = nullptr;
  // The check runs inside CreateForm, so the script answers the modals it opens.
  script.Run([&] { created = application->CreateForm<TForm1>(); });
  EXPECT_TRUE(script.Complete());
  EXPECT_TRUE(formSet);
  EXPECT_FALSE(windowShown);
  ASSERT_EQ(application->MainForm(), created);
  // The end asked for by the check stays pending until Run, which returns 0; by then the window is
  // shown.
  EXPECT_TRUE(application->Terminated());
  EXPECT_EQ(application->Run(), 0);
  EXPECT_TRUE(created->isVisible());
  EXPECT_EQ(ReadFile(StartFile("zu.rar")), QByteArray::fromStdString(kArchive));
  // The test deletes the form that CreateForm returned.
  delete created;
}

}  // namespace
