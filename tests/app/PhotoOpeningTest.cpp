// Opening a photograph: the dialog, the current folder, the picture and the
// plate text, with real files in a temporary folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "KindPress.h"
#include "Modals.h"
#include "Pictures.h"
#include "Unit1.h"
#include "platform/Errors.h"
#include "platform/Picture.h"

namespace {

// Fixture with a temporary folder, a TForm1, and the working directory restored afterwards, since
// opening a photo changes the process-wide current folder.
class PhotoOpeningTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    savedFolder_ = QDir::currentPath();
  }
  void TearDown() override { QDir::setCurrent(savedFolder_); }

  // Writes the bytes into the temporary folder and returns the full path; an open failure is
  // recorded, but the path is still returned.
  QString Write(const QString& name, const QByteArray& data) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
    return path;
  }

  // Presses Button1 and answers the dialog; the error box, if any, is closed
  // and its text kept.
  void Open(ModalScript::Handler answer, bool errorBox = false) {
    ModalScript script;
    script.Then(std::move(answer));
    // The error box is expected second, after the file dialog has closed.
    if (errorBox) script.Then(CloseErrorBox(&errorText_));
    // The click happens inside Run, so the polling timer answers the dialog the click opens.
    script.Run([this] { form_.Button1->click(); });
    EXPECT_TRUE(script.Complete()) << "handled " << script.Handled() << ", unexpected: "
                                   << script.Unexpected().join(u'|').toStdString();
  }

  // Non-default colours, so a test sees which ones the form resets: the indicators go back to
  // clBtnFace and Panel1 keeps blue.
  void PaintIndicatorsAndPanel1() {
    for (TPanel* indicator : form_.IndicatorPanels()) indicator->SetColor(clRed);
    form_.Panel1->SetColor(clBlue);
  }

  bool PanelsShowOwnColours() const {
    for (TPanel* panel : form_.Panels())
      if (panel->ParentBackground()) return false;
    return true;
  }

  bool IndicatorsReset() const {
    for (TPanel* indicator : form_.IndicatorPanels())
      if (indicator->Color() != clBtnFace) return false;
    return true;
  }

  QTemporaryDir folder_;
  QString savedFolder_;
  QString errorText_;
  TForm1 form_;
};

struct Photo {
  const char* fileName;
  const char* format;  // how the test writes it
  const char* plate;
  QSize shown;  // the picture's size; empty when no picture shows
};

void PrintTo(const Photo& p, std::ostream* out) { *out << p.fileName; }

class PhotoFormatTest : public PhotoOpeningTest, public testing::WithParamInterface<Photo> {};

// EMF and WMF are built as metafiles; every other format name goes to the picture encoder.
QByteArray PhotoBytes(const char* format, QSize size) {
  const QString kind = QString::fromLatin1(format);
  if (kind == u"EMF") return RedRectangleEmf(size.width(), size.height());
  if (kind == u"WMF") return RedRectangleWmf(size.width(), size.height());
  return Encode(MarkedPicture(size, QColor(200, 30, 30)), format);
}

TEST_P(PhotoFormatTest, ShowsThePictureAndTakesThePlateText) {
  const Photo& photo = GetParam();
  const QSize written(120, 80);
  const QString path = Write(QString::fromUtf8(photo.fileName), PhotoBytes(photo.format, written));
  PaintIndicatorsAndPanel1();
  // A non-empty SeriesText, so its clearing can be seen.
  SeriesText = "AB";

  Open(ChooseFile(path));

  EXPECT_EQ(form_.Edit1->text(), QString::fromUtf8(photo.plate));
  // Compared as file-system entries rather than as path strings.
  EXPECT_EQ(QFileInfo(QDir::currentPath()), QFileInfo(folder_.path()));
  EXPECT_TRUE(SeriesText.empty());
  EXPECT_TRUE(IndicatorsReset());
  EXPECT_EQ(form_.Panel1->Color(), clBlue);
  EXPECT_TRUE(PanelsShowOwnColours());
  const QImage& picture = form_.Image1->Picture();
  // PNG, JPEG bytes under a .bmp name, and a name with no extension still give a plate but show no
  // picture.
  if (photo.shown.isEmpty()) {
    EXPECT_TRUE(picture.isNull());
    return;
  }
  ASSERT_FALSE(picture.isNull());
  EXPECT_NEAR(picture.width(), photo.shown.width(), 2);
  EXPECT_NEAR(picture.height(), photo.shown.height(), 2);
  // The picture was drawn in (200, 30, 30), so the middle pixel must stay clearly red.
  const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  EXPECT_GT(middle.red(), 150);
  EXPECT_LT(middle.green(), 80);
}

// The plate is the file name up to its first dot ("a.b.jpg" gives "a", ".jpg" gives "");
// extensions match in any case (JPG, Ico, WMF).
INSTANTIATE_TEST_SUITE_P(
    Formats, PhotoFormatTest,
    testing::Values(Photo{"AB1234.jpg", "JPEG", "AB1234", {120, 80}},
                    Photo{"12-34 ЛДА.jpeg", "JPEG", "12-34 ЛДА", {120, 80}},
                    Photo{"CAPS.JPG", "JPEG", "CAPS", {120, 80}},
                    Photo{"bitmap.bmp", "BMP", "bitmap", {120, 80}},
                    Photo{"icon.Ico", "ICO", "icon", {120, 80}},
                    Photo{"vector.emf", "EMF", "vector", {120, 80}},
                    Photo{"vector.WMF", "WMF", "vector", {120, 80}},
                    Photo{"a.b.jpg", "JPEG", "a", {120, 80}},
                    Photo{".jpg", "JPEG", "", {120, 80}},
                    Photo{"plate.png", "PNG", "plate", {}},
                    Photo{"jpeg-in-bmp.bmp", "JPEG", "jpeg-in-bmp", {}},
                    Photo{"noextension", "JPEG", "noextension", {}}));

// Only the first 40 bytes: the old picture is cleared and the plate taken, and no error box
// appears, since Open would record one as unexpected.
TEST_F(PhotoOpeningTest, AJpegCutInItsHeaderShowsNothingAndSaysNothing) {
  const QByteArray jpeg = Encode(MarkedPicture({64, 64}, Qt::red), "JPEG");
  const QString path = Write("cut.jpg", jpeg.left(40));
  form_.Image1->SetPicture(MarkedPicture({10, 10}, Qt::green));
  Open(ChooseFile(path));
  EXPECT_TRUE(form_.Image1->Picture().isNull());
  EXPECT_EQ(form_.Edit1->text(), QStringLiteral("cut"));
  EXPECT_TRUE(PanelsShowOwnColours());
}

// A noisy picture at quality 95 makes a large file, so cutting it in half leaves the cut inside
// the image data; there is still no error box.
TEST_F(PhotoOpeningTest, AJpegCutInItsDataSaysNothing) {
  QImage noisy(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
  const QByteArray jpeg = Encode(noisy, "JPEG", 95);
  const QString path = Write("half.jpg", jpeg.left(jpeg.size() / 2));
  Open(ChooseFile(path));
  EXPECT_EQ(form_.Edit1->text(), QStringLiteral("half"));
  EXPECT_TRUE(PanelsShowOwnColours());
}

// An unreadable file shows the error box with the system's error text. Here the plate keeps the
// extension, the picture is cleared, and every panel takes its parent's background.
TEST_F(PhotoOpeningTest, AFileThatCannotBeOpenedIsAnErrorBox) {
  form_.Image1->SetPicture(MarkedPicture({10, 10}, Qt::green));
  Open(ChooseFile(folder_.filePath("missing.jpg")), true);
  EXPECT_TRUE(errorText_.startsWith(QStringLiteral("Cannot open file \""))) << errorText_.toStdString();
  EXPECT_TRUE(errorText_.contains(QStringLiteral("No such file or directory"))) << errorText_.toStdString();
  EXPECT_EQ(form_.Edit1->text(), QStringLiteral("missing.jpg"));
  EXPECT_TRUE(form_.Image1->Picture().isNull());
  for (TPanel* panel : form_.Panels()) EXPECT_TRUE(panel->ParentBackground());
}

// A folder that does not exist: the error names it, the plate is emptied, the old picture stays
// and the current folder does not change.
TEST_F(PhotoOpeningTest, AFolderThatCannotBeEnteredIsAnErrorBox) {
  form_.Image1->SetPicture(MarkedPicture({10, 10}, Qt::green));
  form_.Edit1->setText(QStringLiteral("typed"));
  Open(ChooseFile(folder_.filePath("no-such-folder/AB1234.jpg")), true);
  EXPECT_TRUE(errorText_.contains(QStringLiteral("no-such-folder"))) << errorText_.toStdString();
  EXPECT_TRUE(form_.Edit1->text().isEmpty());
  EXPECT_FALSE(form_.Image1->Picture().isNull());
  EXPECT_EQ(QDir::currentPath(), savedFolder_);
}

// Cancel empties the plate and resets the indicators, but leaves the picture, Edit2, Edit5, Panel1
// and the current folder alone.
TEST_F(PhotoOpeningTest, CancelKeepsThePictureButEmptiesThePlateAndResetsTheIndicators) {
  form_.Image1->SetPicture(MarkedPicture({10, 10}, Qt::green));
  form_.Edit1->setText(QStringLiteral("AB1234"));
  form_.Edit2->setText(QStringLiteral("http://result"));
  form_.Edit5->setText(QStringLiteral("region"));
  PaintIndicatorsAndPanel1();
  SeriesText = "AB";
  Open(Cancel());
  EXPECT_TRUE(form_.Edit1->text().isEmpty());
  EXPECT_TRUE(SeriesText.empty());
  EXPECT_TRUE(IndicatorsReset());
  EXPECT_EQ(form_.Panel1->Color(), clBlue);
  EXPECT_FALSE(form_.Image1->Picture().isNull());
  EXPECT_EQ(form_.Edit2->text(), QStringLiteral("http://result"));
  EXPECT_EQ(form_.Edit5->text(), QStringLiteral("region"));
  EXPECT_EQ(QDir::currentPath(), savedFolder_);
  for (TPanel* panel : form_.Panels()) EXPECT_TRUE(panel->ParentBackground());
}

// Reads Qt's own dialog's list view by its object name, polling events for up to 5 s until both
// written files are listed; the dialog is then cancelled.
TEST_F(PhotoOpeningTest, TheDialogListsEveryFile) {
  Write("AB1234.jpg", Encode(MarkedPicture({8, 8}, Qt::red), "JPEG"));
  Write("other.dat", "x");
  QStringList listed;
  ModalScript script;
  script.Then(Inspect(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* view = dialog == nullptr ? nullptr : dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (view == nullptr) return;
        dialog->setDirectory(folder_.path());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000 && listed.size() < 2) {  // the folder is read in the background
          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
          listed.clear();
          // The rows are read again on each pass, because the model fills in as the folder is
          // read.
          for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
      },
      Cancel()));
  script.Run([this] { form_.Button1->click(); });
  EXPECT_TRUE(script.Complete());
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"AB1234.jpg", "other.dat"}));
}

// Expects the file type combo to hold one entry: the filter's name without its pattern.
TEST_F(PhotoOpeningTest, TheDialogShowsItsFilterWithoutThePattern) {
  QStringList shown;
  ModalScript script;
  script.Then(Inspect(
      [&](QWidget* modal) {
        auto* combo = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (combo == nullptr) return;
        for (int item = 0; item < combo->count(); ++item) shown << combo->itemText(item);
      },
      Cancel()));
  script.Run([this] { form_.Button1->click(); });
  EXPECT_TRUE(script.Complete());
  EXPECT_EQ(shown, QStringList{QString::fromUtf8("Любые файлы картинок")});
}

// Bytes this process has read from files so far (every thread's).
qint64 BytesReadByThisProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  qint64 value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A JPEG picture padded with a hole of zero bytes to `size`: a sparse file
// that takes no room and decodes to the picture when it is read.
QString SparsePicture(const QTemporaryDir& folder, const QString& name, qint64 size) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(Encode(MarkedPicture({32, 16}, Qt::red), "JPEG"));
  file.flush();
  // flush hands the buffered JPEG bytes to the descriptor before ftruncate extends the file with a
  // hole; on failure the empty path makes the caller's ASSERT fail.
  if (::ftruncate(file.handle(), size) != 0) return {};
  return path;
}

TEST(PictureFileTest, AFileOfTheCapIsReadAndOneByteMoreIsNotRead) {
  QTemporaryDir folder;
  // 268435456 is 256 × 1024 × 1024.
  ASSERT_EQ(kPictureFileCap, qint64(268435456));
  const QString atCap = SparsePicture(folder, QStringLiteral("cap.jpg"), kPictureFileCap);
  const QString overCap = SparsePicture(folder, QStringLiteral("over.jpg"), kPictureFileCap + 1);
  ASSERT_FALSE(atCap.isEmpty());
  ASSERT_FALSE(overCap.isEmpty());

  qint64 before = BytesReadByThisProcess();
  ASSERT_GE(before, 0);
  // One byte over the cap is refused after reading less than 1 MiB, so the file is rejected before
  // its content is read.
  EXPECT_THROW(LoadPictureFile(overCap), EInvalidGraphic);
  EXPECT_LT(BytesReadByThisProcess() - before, qint64(1) << 20);

  before = BytesReadByThisProcess();
  const QImage picture = LoadPictureFile(atCap);
  // At the cap, the whole 256 MiB is read and the JPEG at its start decodes to 32×16.
  EXPECT_GE(BytesReadByThisProcess() - before, kPictureFileCap);
  EXPECT_EQ(picture.size(), QSize(32, 16));
}

// Over the cap, the form shows no picture and no error box, but still takes the plate.
TEST_F(PhotoOpeningTest, AFileOverTheCapShowsNothingAndSaysNothing) {
  const QString path = SparsePicture(folder_, QStringLiteral("AB1234.jpg"), kPictureFileCap + 1);
  ASSERT_FALSE(path.isEmpty());
  form_.Image1->SetPicture(MarkedPicture({10, 10}, Qt::green));
  Open(ChooseFile(path));
  EXPECT_TRUE(form_.Image1->Picture().isNull());
  EXPECT_EQ(form_.Edit1->text(), QStringLiteral("AB1234"));
  EXPECT_TRUE(PanelsShowOwnColours());
}

// A folder named photo.jpg passes the extension check, but reading it throws EReadError.
TEST(PictureFileTest, ADirectoryCannotBeRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("photo.jpg")));
  EXPECT_THROW(LoadPictureFile(folder.filePath(QStringLiteral("photo.jpg"))), EReadError);
  EXPECT_THROW(ReadWholeFile(folder.filePath(QStringLiteral("photo.jpg")), kPictureFileCap), EReadError);
}

// A .png path that does not exist still gets EInvalidGraphic, while .jpg gets EFOpenError, which
// shows the extension is checked first.
TEST(PictureFileTest, TheExtensionIsCheckedBeforeTheFileIsOpened) {
  EXPECT_THROW(LoadPictureFile(QStringLiteral("/no/such/folder/plate.png")), EInvalidGraphic);
  EXPECT_THROW(LoadPictureFile(QStringLiteral("/no/such/folder/plate.jpg")), EFOpenError);
}

// Every cut length, and each metafile decoded as the other format, must give a null picture rather
// than a throw.
TEST(PictureFileTest, MetafilesThatAreCutOffShowNothing) {
  const QByteArray emf = RedRectangleEmf(100, 50);
  const QByteArray wmf = RedRectangleWmf(100, 50);
  for (const qsizetype length : {qsizetype(0), qsizetype(8), qsizetype(60), emf.size() - 20, emf.size() - 1})
    EXPECT_TRUE(DecodePicture(PictureFormat::Emf, emf.left(length)).isNull()) << length;
  for (const qsizetype length : {qsizetype(0), qsizetype(10), qsizetype(30)})
    EXPECT_TRUE(DecodePicture(PictureFormat::Wmf, wmf.left(length)).isNull()) << length;
  EXPECT_TRUE(DecodePicture(PictureFormat::Emf, wmf).isNull());
  EXPECT_TRUE(DecodePicture(PictureFormat::Wmf, emf).isNull());
}

struct Scaling {
  QSize picture;
  QSize shown;
};

void PrintTo(const Scaling& s, std::ostream* out) { *out << s.picture.width() << "x" << s.picture.height(); }

class ImageScalingTest : public testing::TestWithParam<Scaling> {};

// The picture is scaled to fit 497 on its longer side, truncating: 1000×500 gives 497×248.5, so
// 248; 500×20 gives 19.88, so 19. Smaller pictures keep their size.
TEST_P(ImageScalingTest, ScalesDownFromTheTopLeftCornerNeverUp) {
  TForm1 form;
  form.show();
  form.Image1->SetPicture(MarkedPicture(GetParam().picture, QColor(200, 30, 30)));
  EXPECT_EQ(form.Image1->PictureRect(), QRect(QPoint(0, 0), GetParam().shown));
  const QImage drawn = form.Image1->grab().toImage();
  // Black at (1,1) and red just inside the bottom-right of the shown area; when the shown width is
  // under 490, the pixel 4 px right of that area differs, showing the picture was not stretched
  // across.
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::black));
  const QColor inside = drawn.pixelColor(GetParam().shown.width() - 2, GetParam().shown.height() - 2);
  EXPECT_NEAR(inside.red(), 200, 10);
  if (GetParam().shown.width() < 490) {
    EXPECT_NE(drawn.pixelColor(GetParam().shown.width() + 4, 1), inside);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageScalingTest,
                         testing::Values(Scaling{{200, 100}, {200, 100}}, Scaling{{497, 497}, {497, 497}},
                                         Scaling{{1000, 500}, {497, 248}}, Scaling{{600, 1200}, {248, 497}},
                                         Scaling{{994, 994}, {497, 497}}, Scaling{{500, 20}, {497, 19}}));

}  // namespace
