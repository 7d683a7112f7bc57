// The kind press as a user meets it: the program's window, created as the
// program creates it, offscreen; a photo opened through the open dialog; the
// kind buttons clicked; the real Series library; the region pages fetched over
// HTTP from a catalogue site on loopback; the links caught on their way to the
// browser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <string>
#include <vector>

#include "Browser.h"
#include "CataloguePages.h"
#include "CatalogueSite.h"
#include "KindPress.h"
#include "Modals.h"
#include "PageStore.h"
#include "Pictures.h"
#include "RegionPages.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "scans/LookupState.h"

// Failure messages show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QUrl& url, std::ostream* out) { *out << url.toString().toStdString(); }

namespace {

using namespace region_page;
using Reply = CatalogueSite::Reply;

// What Edit2 shows when the series has no entry on the region page, or no page is fetched.
const QString kNotOnSite = QStringLiteral("Этой серии еще нет на сайте!");

// Passes the view's length, since a string_view need not end in a null.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Everything a run keeps, as it is when the program starts.
void StartOfRun() {
  // Every global a press reads or writes goes back to its starting value, so one test's stored
  // pages, plate kind or lookup state cannot leak into the next; TearDown runs it again for the
  // same reason.
  ClearPageStore();
  SeriesText.clear();
  RegionNumber = 0;
  PlateKind = 0;
  FoundLink.clear();
  LookupState = lsNotOnSite;
}

class KindPressTest : public testing::Test {
 protected:
  // The order matters: globals are reset and SiteRoot points at the loopback site before the form
  // is created, because creating the window already asks the site for its version file, as the
  // first test counts.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The working folder is saved here and restored in TearDown, since a run may change it.
    savedFolder_ = QDir::currentPath();
    savedRoot_ = SiteRoot;
    StartOfRun();
    SiteRoot = site_.Root();
    form_ = Application::Instance()->CreateForm<TForm1>();
    form_->show();
    // Lets the shown window handle its pending events before a test clicks anything.
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    // The window goes first, then every global a test may have changed, the size cap and the
    // timeouts included, is put back.
    delete form_;
    SiteRoot = savedRoot_;
    RegionPageSizeCap = kRegionPageSizeCap;
    RegionPageTimeouts = kRegionPageTimeouts;
    QDir::setCurrent(savedFolder_);
    StartOfRun();
  }

  // Opens a photo whose file name carries the plate text, as a user does.
  void OpenPhoto(const QString& fileName) {
    // A real JPEG is written so the program can open the file; the plate comes from the file's
    // name.
    const QString path = folder_.filePath(fileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(Encode(MarkedPicture({64, 48}, QColor(240, 240, 240)), "JPEG"));
    file.close();
    // The open dialog that Button1 raises is answered with the path; any other box shows up in
    // Unexpected.
    ModalScript script;
    script.Then(ChooseFile(path));
    script.Run([this] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
    ASSERT_TRUE(script.Complete()) << script.Unexpected().join(u'|').toStdString();
    // Edit1 takes the file name up to its last dot: 12-34 лДа.jpg gives 12-34 лДа.
    ASSERT_EQ(form_->Edit1->text(), fileName.left(fileName.lastIndexOf(u'.')));
  }

  // Types a text into a field key by key.
  static void Type(QWidget* field, const QString& text) {
    // Each key carries the upper-case character's code as key and the character itself as text, so
    // a Cyrillic letter arrives in the case it is written.
    field->setFocus();
    for (const QChar character : text)
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key(character.toUpper().unicode()), QString(character),
                          Qt::NoModifier);
  }

  // Clicks a kind button; no box may show.
  void Press(QPushButton* button) {
    // A script with no steps, so any box the press raises counts as unexpected.
    ModalScript script;
    script.Run([button] { QTest::mouseClick(button, Qt::LeftButton); });
    EXPECT_TRUE(script.Complete()) << "unexpected: " << script.Unexpected().join(u'|').toStdString();
  }

  // Clicks a kind button that ends in the error box; returns the box's text.
  QString PressIntoErrorBox(QPushButton* button) {
    // The single step closes the error box and copies its text, which is returned for the test to
    // match.
    QString text;
    ModalScript script;
    script.Then(CloseErrorBox(&text));
    script.Run([button] { QTest::mouseClick(button, Qt::LeftButton); });
    EXPECT_TRUE(script.Complete()) << "handled " << script.Handled()
                                   << ", unexpected: " << script.Unexpected().join(u'|').toStdString();
    return text;
  }

  // The lit indicator has `colour`, every other one the button face; each
  // shows its colour on the screen.
  void ExpectIndicators(const TPanel* lit, TColor colour) const {
    // With lit null no indicator matches, so every one must be the button face.
    for (TPanel* indicator : form_->IndicatorPanels()) {
      SCOPED_TRACE(indicator->objectName().toStdString());
      const TColor expected = indicator == lit ? colour : clBtnFace;
      EXPECT_EQ(indicator->Color(), expected);
      EXPECT_EQ(Shown(indicator), OnScreen(expected));
    }
  }

  // The colour in the middle of a panel as it is drawn.
  static QColor Shown(TPanel* panel) {
    // Grabs the panel alone and reads its middle pixel.
    const QImage picture = panel->grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
  }
  // TColor keeps red in its low byte, then green, then blue: clGreen, 0x008000, gives 0,128,0.
  // clBtnFace is compared with the palette's button colour instead of being split into bytes.
  static QColor OnScreen(TColor colour) {
    if (colour == clBtnFace) return QApplication::palette().color(QPalette::Button);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
  }
  void ExpectNoIndicatorLit() const { ExpectIndicators(nullptr, clBtnFace); }

  // A result text with "{root}" standing for the site's root.
  QString AtSite(std::string_view text) const {
    // Replaces each {root} with the loopback site's address, so cases can be written before its
    // port is known.
    return Utf8(text).replace(QStringLiteral("{root}"), Utf8(site_.Root()));
  }

  QString Edit1() const { return form_->Edit1->text(); }
  QString Edit2() const { return form_->Edit2->text(); }
  QString Edit5() const { return form_->Edit5->text(); }

  // Holds the photos the tests create; it is removed with the fixture.
  QTemporaryDir folder_;
  QString savedFolder_;
  std::string savedRoot_;
  CatalogueSite site_;
  // Also a scheme that merely begins with "http", to see it is not handed over.
  Browser browser_{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("httpx")}};
  // Created in SetUp through the application, deleted in TearDown.
  TForm1* form_ = nullptr;
};

// Creating the window through the application makes it Form1 and the main form, and asks the site
// once for its version and not yet for any region page.
TEST_F(KindPressTest, TheWindowIsCreatedAsTheProgramCreatesIt) {
  EXPECT_EQ(Form1, form_);
  EXPECT_EQ(Application::Instance()->MainForm(), form_);
  EXPECT_EQ(site_.VersionRequests(), 1);
  EXPECT_EQ(site_.PageRequests(), 0);
}

// ---- One case per kind button -------------------------------------------

struct KindCase {
  const char* name;
  // Member pointers, so each case names its button and indicator before any window exists.
  QPushButton* TForm1::*button;
  TPanel* TForm1::*indicator;
  const char* photo;       // file name: the plate text and ".jpg"
  int32_t region;          // what the library gives for the series
  int pageId;              // the page the region's fetch asks for
  const char* regionText;  // Edit5 after the press
  std::string page;        // the region's page on the site
  const char* result;      // Edit2 after the press; "{root}" is the site's root
  TColor colour;           // of the row's indicator
  bool opens;              // the result goes to the browser
  const char* plateAfter;  // Edit1 after the press
  // Only WhiteLorry expects Panel1 to turn blue.
  bool photoFrameBlue = false;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

// A case traced: the photo 12-34 лДа.jpg puts 12-34 лДа in Edit1, the library gives region 33, the
// fetch asks for page 89, whose 1977 taxi list links ЛДА to img/77/lda.jpg, so Edit2 shows that
// path under the site's root, Panel2 turns green and the link is opened. ЧЕВ listed without a link
// gives the page's own address; an absolute link stays as it is. WhiteTraktorTrailer's page lists
// ДБ, not the plate's ДА, and gets the series-missing text, while WhiteTrailer finds ИР listed
// without a link and gets the photo-missing text.
const std::vector<KindCase> kKindCases = {
    {"WhiteCar", &TForm1::Button3, &TForm1::Panel2, "12-34 лДа.jpg", 33, 89, "Ленинград",
     Page({Block(1977, {List("Легковые такси:", Plain("ЛДБ") + Linked("ЛДА", "img/77/lda.jpg"))})}),
     "{root}/img/77/lda.jpg", clGreen, true, "12-34 лДа"},
    {"WhiteLorry", &TForm1::Button4, &TForm1::Panel3, "56-78 кЖо.jpg", 21, 63, "Калужская область",
     Page({Block(1977, {List("Государственные грузовые автомобили:", Coloured("#ffffff", "КЖО"))})}),
     "Этой серии еще нет на сайте!", clRed, false, "56-78 кЖо", true},
    {"WhitePrivate", &TForm1::Button5, &TForm1::Panel4, "в 12-34 мА.jpg", 36, 94, "Магаданская область",
     Page({Block(1977, {List("Автомобили и мотоциклы их владельцев:", Linked("вМА", "/MiddleA/mav.jpg"))})}),
     "{root}/MiddleA/mav.jpg", clGreen, true, "в 12-34 мА"},
    {"WhiteMoto", &TForm1::Button7, &TForm1::Panel6, "12-34 тоА.jpg", 63, 145, "Томская область ",
     Page({Block(1977, {List("Мотоциклы:", "<i>ТОБ</i>, ТОА ")})}),
     "Фотографии этой серии еще нет на сайте!", clRed, false, "12-34 тоА"},
    {"Black1958Car", &TForm1::Button8, &TForm1::Panel7, "12-34 яКа.jpg", 74, 174, "Якутская АССР",
     Page({Block(1958, {List("Легковые такси:", Linked("ЯКА", "http://photos.example/58/yka.jpg"))})}),
     "http://photos.example/58/yka.jpg", clGreen, true, "12-34 яка"},
    {"Black1958Moto", &TForm1::Button9, &TForm1::Panel8, "12-34 чЕв.jpg", 70, 164, "Челябинская область",
     Page({Block(1958, {List("Мотоциклы:", Plain("ЧЕВ"))})}),
     "{root}/content/view/164/45/", clGreen, true, "12-34 чев"},
    {"YellowCar", &TForm1::Button11, &TForm1::Panel5, "Ик 12-34.jpg", 24, 70, "Кемеровская область",
     Page({Block(1946, {List("Автомобили:", Linked("ИК", "img/46/ik.jpg"))})}),
     "{root}/img/46/ik.jpg", clGreen, true, "ик 12-34"},
    {"YellowMoto", &TForm1::Button14, &TForm1::Panel9, "оП 12-34.jpg", 201, 201, "Арзамасская область",
     Page({Block(1946, {List("Мотоциклы:", Coloured("yellow", "ОП"))})}),
     "Фотографии этой серии еще нет на сайте!", clRed, false, "оп 12-34"},
    {"BlackTrailer", &TForm1::Button15, &TForm1::Panel10, "12-34 гА.jpg", 13, 200, "Горьковская область",
     Page({Block(1958, {List("Прицепы:", Linked("ГА", "img/58/ga.jpg"))})}),
     "{root}/img/58/ga.jpg", clGreen, true, "12-34 га"},
    {"WhiteTrailer", &TForm1::Button16, &TForm1::Panel11, "12-34 иР.jpg", 16, 58, "Иркутская область",
     Page({Block(1977, {List("Прицепы:", "ИР, ИТ ")})}),
     "Фотографии этой серии еще нет на сайте!", clRed, false, "12-34 иР"},
    {"Traktor1965", &TForm1::Button17, &TForm1::Panel12, "12-34 вИ.jpg", 9, 34,
     "Общие трактора - Авиационной промышленности",
     Page({Block(1965, {List("Авиационной промышленности:", RangedLinked("ВИ", "img/65/vi.jpg"))})}),
     "{root}/img/65/vi.jpg", clGreen, true, "12-34 ви"},
    {"Black1936Car", &TForm1::Button18, &TForm1::Panel13, "бМ 12-34.jpg", 8, 30, "Бурятская АССР",
     Page({Block(1936, {List("Легковые автомобили:", Coloured("black", "БМ"))})}),
     "Фотографии этой серии еще нет на сайте!", clRed, false, "БМ 12-34"},
    {"Black1936Moto", &TForm1::Button19, &TForm1::Panel14, "юЮ 12-34.jpg", 216, 250,
     "Измаильская (Аккерманская) область",
     Page({Block(1936, {List("Мотоциклы:", Linked("ЮЮ", "img/36/uu.jpg"))})}),
     "{root}/img/36/uu.jpg", clGreen, true, "ЮЮ 12-34"},
    {"WhiteTraktor", &TForm1::Button20, &TForm1::Panel15, "12-34 вО.jpg", 11, 36, "Вологодская область",
     Page({Block(1977, {List("Трактора:", Linked("ВО", "img/77/tr/vo.jpg"))})}),
     "{root}/img/77/tr/vo.jpg", clGreen, true, "12-34 вО"},
    {"WhiteTraktorTrailer", &TForm1::Button21, &TForm1::Panel16, "дА 12-34.jpg", 14, 46, "Дагестанская АССР",
     Page({Block(1977, {List("Тракторные прицепы:", Plain("ДБ"))})}),
     "Этой серии еще нет на сайте!", clRed, false, "дА 12-34"},
    {"Traktor1965Trailer", &TForm1::Button22, &TForm1::Panel17, "12-34 вО.jpg", 11, 36,
     "Общие тракторные прицепы - Геологии",
     Page({Block(1965, {MinistryUnit("Геологии:", "", Linked("ВО", "img/65/pr/vo.jpg"))})}),
     "{root}/img/65/pr/vo.jpg", clGreen, true, "12-34 во"},
    {"Moped", &TForm1::Button23, &TForm1::Panel18, "12-34 иНа.jpg", 226, 329, "Республика Ингушетия",
     Page({Block(1958, {List("Мопеды:", Linked("ИНА", "/img2/58/ina.jpg"))})}),
     "{root}/img2/58/ina.jpg", clGreen, true, "12-34 ина"},
};

class KindButtonTest : public KindPressTest, public testing::WithParamInterface<KindCase> {};

// Presses twice: the first press fetches the page, the second must use the stored copy, so the
// site sees one request in all while the browser gets the link once per press.
TEST_P(KindButtonTest, ShowsTheRegionAndTheResultAndOpensTheLinkOnceFetched) {
  const KindCase& c = GetParam();
  site_.SetPage(c.pageId, c.page);
  OpenPhoto(Utf8(c.photo));

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    Press(form_->*c.button);

    EXPECT_EQ(RegionNumber, c.region);
    EXPECT_EQ(Edit5(), Utf8(c.regionText));
    EXPECT_EQ(Edit2(), AtSite(c.result));
    ExpectIndicators(form_->*c.indicator, c.colour);
    EXPECT_EQ(form_->Panel1->Color() == clBlue, c.photoFrameBlue);
    EXPECT_EQ(Edit1(), Utf8(c.plateAfter));
    // One GET of the region's page in the run, none of any other.
    EXPECT_EQ(site_.PageRequests(c.pageId), 1);
    EXPECT_EQ(site_.PageRequests(), 1);
    if (c.opens) {
      // The browser count grows with each press: 1 after the first, 2 after the second.
      ASSERT_EQ(browser_.Opened().size(), press);
      EXPECT_EQ(browser_.Opened().back(), QUrl(AtSite(c.result)));
    } else {
      EXPECT_TRUE(browser_.Opened().isEmpty());
    }
  }
}

// Names each instance after its case so a failure points at the button.
INSTANTIATE_TEST_SUITE_P(SeventeenKinds, KindButtonTest, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// ---- Every kind on one region page ------------------------------------------

// Region 1's page with a list for every kind, the blocks in the site's order.
const std::string kAltaiPage = Page({
    Block(1936, {List("Легковые автомобили:", Plain("АМ") + Linked("АН", "img/36/car.jpg")),
                 List("Мотоциклы:", Linked("АН", "img/36/moto.jpg"))}),
    Block(1946, {List("Автомобили:", Linked("АБ", "img/46/car.jpg")),
                 List("Мотоциклы:", Linked("АБ", "img/46/moto.jpg"))}),
    Block(1958, {List("Легковые такси:", Linked("АБВ", "img/58/car.jpg")),
                 List("Мотоциклы:", Linked("АБВ", "img/58/moto.jpg")),
                 List("Мопеды:", Linked("АБВ", "img/58/moped.jpg")),
                 List("Прицепы:", Linked("АБ", "img/58/trailer.jpg")),
                 List("Трактора:", Plain("ЕЕ")),
                 List("Тракторные прицепы:", Plain("ЕЕ"))}),
    Block(1965, {MinistryUnit("Геологии:", Linked("АВ", "img/65/tractor.jpg"), Linked("АГ", "img/65/trailer.jpg"))}),
    Block(1977, {List("Легковые такси:", Linked("АБВ", "img/77/car.jpg")),
                 List("Государственные грузовые автомобили:", Linked("АБВ", "img/77/lorry.jpg")),
                 List("Автомобили и мотоциклы их владельцев:", Linked("вАБ", "/MiddleA/private.jpg")),
                 List("Мотоциклы:", Linked("АБВ", "img/77/moto.jpg")),
                 List("Прицепы:", Linked("АБ", "img/77/trailer.jpg")),
                 List("Трактора:", Linked("АБ", "img/77/tractor.jpg")),
                 List("Тракторные прицепы:", Linked("АА", "img/77/tractor-trailer.jpg"))}),
});

struct KindOnPage {
  QPushButton* TForm1::*button;
  TPanel* TForm1::*indicator;
  const char* plate;  // typed into Edit1
  const char* link;   // its entry's link; "{root}" is the site's root
  // Region 1's name, which every kind but the two 1965 ministry rows shows.
  const char* regionText = "Алтайский край";
};

TEST_F(KindPressTest, OneRegionPageServesEveryKindWithOneDownload) {
  site_.SetPage(18, kAltaiPage);
  const KindOnPage kinds[] = {
      {&TForm1::Button3, &TForm1::Panel2, "12-34 абв", "{root}/img/77/car.jpg"},
      {&TForm1::Button4, &TForm1::Panel3, "12-34 абв", "{root}/img/77/lorry.jpg"},
      {&TForm1::Button5, &TForm1::Panel4, "в 12-34 аБ", "{root}/MiddleA/private.jpg"},
      {&TForm1::Button7, &TForm1::Panel6, "12-34 абв", "{root}/img/77/moto.jpg"},
      {&TForm1::Button8, &TForm1::Panel7, "12-34 абв", "{root}/img/58/car.jpg"},
      {&TForm1::Button9, &TForm1::Panel8, "12-34 абв", "{root}/img/58/moto.jpg"},
      {&TForm1::Button11, &TForm1::Panel5, "аБ 12-34", "{root}/img/46/car.jpg"},
      {&TForm1::Button14, &TForm1::Panel9, "аБ 12-34", "{root}/img/46/moto.jpg"},
      {&TForm1::Button15, &TForm1::Panel10, "12-34 аБ", "{root}/img/58/trailer.jpg"},
      {&TForm1::Button16, &TForm1::Panel11, "12-34 аБ", "{root}/img/77/trailer.jpg"},
      {&TForm1::Button17, &TForm1::Panel12, "12-34 аВ", "{root}/img/65/tractor.jpg", "Общие трактора - Геологии"},
      {&TForm1::Button18, &TForm1::Panel13, "аН 12-34", "{root}/img/36/car.jpg"},
      {&TForm1::Button19, &TForm1::Panel14, "аН 12-34", "{root}/img/36/moto.jpg"},
      {&TForm1::Button20, &TForm1::Panel15, "12-34 аБ", "{root}/img/77/tractor.jpg"},
      {&TForm1::Button21, &TForm1::Panel16, "аА 12-34", "{root}/img/77/tractor-trailer.jpg"},
      {&TForm1::Button22, &TForm1::Panel17, "12-34 аГ", "{root}/img/65/trailer.jpg",
       "Общие тракторные прицепы - Геологии"},
      {&TForm1::Button23, &TForm1::Panel18, "12-34 абв", "{root}/img/58/moped.jpg"},
  };
  for (const KindOnPage& kind : kinds) {
    QPushButton* button = form_->*kind.button;
    SCOPED_TRACE(button->objectName().toStdString());
    // Cleared and typed again each time because a press may re-case Edit1.
    form_->Edit1->clear();
    Type(form_->Edit1, Utf8(kind.plate));

    Press(button);

    EXPECT_EQ(RegionNumber, 1);
    EXPECT_EQ(Edit5(), Utf8(kind.regionText));
    EXPECT_EQ(Edit2(), AtSite(kind.link));
    ExpectIndicators(form_->*kind.indicator, clGreen);
    ASSERT_FALSE(browser_.Opened().isEmpty());
    EXPECT_EQ(browser_.Opened().back(), QUrl(AtSite(kind.link)));
  }
  EXPECT_EQ(browser_.Opened().size(), std::size(kinds));
  EXPECT_EQ(site_.PageRequests(18), 1);
  EXPECT_EQ(site_.PageRequests(), 1);
}

// ---- Before any photo ------------------------------------------------------

TEST_F(KindPressTest, APlateTypedBeforeAnyPhotoWorksTheSame) {
  // No photo is opened: the plate is typed straight into Edit1.
  site_.SetPage(174, Page({Block(1958, {List("Легковые такси:", Linked("ЯКА", "img/58/yka.jpg"))})}));
  Type(form_->Edit1, QStringLiteral("12-34 яКа"));
  ASSERT_EQ(Edit1(), QStringLiteral("12-34 яКа"));

  Press(form_->Button8);

  EXPECT_EQ(Edit5(), QStringLiteral("Якутская АССР"));
  EXPECT_EQ(Edit2(), AtSite("{root}/img/58/yka.jpg"));
  ExpectIndicators(form_->Panel7, clGreen);
  // The press re-cases the plate: 12-34 яКа becomes 12-34 яка.
  EXPECT_EQ(Edit1(), QStringLiteral("12-34 яка"));
  EXPECT_EQ(site_.PageRequests(174), 1);
  ASSERT_EQ(browser_.Opened().size(), 1);
  EXPECT_EQ(browser_.Opened()[0], QUrl(AtSite("{root}/img/58/yka.jpg")));
  // The colour is set; it shows once a photo has been opened.
  EXPECT_TRUE(form_->Panel7->ParentBackground());
}

// ---- Region step: shared names, no region, no page -------------------------

struct RegionCase {
  const char* name;
  QPushButton* TForm1::*button;
  TPanel* TForm1::*indicator;
  const char* photo;
  const char* regionText;  // Edit5 after the press
  int pageId;              // the page fetched; 0: none
  const char* plateAfter;
};

void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }

class RegionStepTest : public KindPressTest, public testing::WithParamInterface<RegionCase> {};

// Every case ends with the series not on the site: no page lists it, or no page is fetched.
TEST_P(RegionStepTest, ShowsTheNamesOrNothingAndFetchesOnlyAKnownRegion) {
  const RegionCase& c = GetParam();
  // An empty page, so a fetch finds no entry; a case with pageId 0 sets no page, and a fetch would
  // then meet a 404 and an error box that Press does not allow.
  if (c.pageId != 0) site_.SetPage(c.pageId, Page({}));
  OpenPhoto(Utf8(c.photo));
  // A text from before, so a case expecting an empty name proves the press clears Edit5.
  form_->Edit5->setText(QStringLiteral("earlier region"));

  Press(form_->*c.button);

  EXPECT_EQ(Edit5(), Utf8(c.regionText));
  EXPECT_EQ(Edit2(), kNotOnSite);
  ExpectIndicators(form_->*c.indicator, clRed);
  EXPECT_EQ(Edit1(), Utf8(c.plateAfter));
  // A request happens only when the press has a region with a page.
  EXPECT_EQ(site_.PageRequests(), c.pageId == 0 ? 0 : 1);
  if (c.pageId != 0) {
    EXPECT_EQ(site_.PageRequests(c.pageId), 1);
  }
  EXPECT_TRUE(browser_.Opened().isEmpty());
}

// Only Traktor1965SharedWithRegion fetches a page; every other case, with shared names or none,
// must leave the site untouched.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionStepTest,
    testing::Values(
        // Shared series without a region: the library's names, nothing fetched.
        RegionCase{"Black1936SharedNames", &TForm1::Button18, &TForm1::Panel13, "кЦ 12-34.jpg",
                   "Калмыцкая АССР / Астраханская обл.", 0, "КЦ 12-34"},
        RegionCase{"Black1936MotoSharedNames", &TForm1::Button19, &TForm1::Panel14, "кЦ 12-34.jpg",
                   "Калмыцкая АССР / Астраханская обл.", 0, "КЦ 12-34"},
        RegionCase{"WhiteTraktorSharedNames", &TForm1::Button20, &TForm1::Panel15, "12-34 бО.jpg",
                   "Белгородская область / Бурятская АССР / Бухарская область", 0, "12-34 бО"},
        RegionCase{"WhiteTraktorTrailerSharedNames", &TForm1::Button21, &TForm1::Panel16, "кА 12-34.jpg",
                   "Кемеровская / Калининградская / Краснодарский край", 0, "кА 12-34"},
        RegionCase{"Traktor1965SharedNames", &TForm1::Button17, &TForm1::Panel12, "12-34 аБ.jpg",
                   "Алтайский край / Архангельская обл.", 0, "12-34 аб"},
        RegionCase{"Traktor1965TrailerSharedNames", &TForm1::Button22, &TForm1::Panel17, "12-34 нА.jpg",
                   "Новгородская / Новосибирская / Приморский", 0, "12-34 на"},
        // A shared series that also has a region: the region's name, and its page.
        RegionCase{"Traktor1965SharedWithRegion", &TForm1::Button17, &TForm1::Panel12, "12-34 гК.jpg",
                   "Горьковская область", 200, "12-34 гк"},
        // No region (0): no name, nothing fetched.
        RegionCase{"YellowCarNoRegion", &TForm1::Button11, &TForm1::Panel5, "ъЪ 12-34.jpg", "", 0, "ъъ 12-34"},
        RegionCase{"Black1936NoRegionNoNames", &TForm1::Button18, &TForm1::Panel13, "ъЪ 12-34.jpg", "", 0,
                   "ЪЪ 12-34"},
        RegionCase{"WhiteCarNoRegion", &TForm1::Button3, &TForm1::Panel2, "12-34 ъЪъ.jpg", "", 0, "12-34 ъЪъ"},
        RegionCase{"BlackTrailerOneLetter", &TForm1::Button15, &TForm1::Panel10, "12-34 г.jpg", "", 0, "12-34 г"},
        // The white trailer series that give 200: no name, no page.
        RegionCase{"WhiteTrailer200NYa", &TForm1::Button16, &TForm1::Panel11, "12-34 нЯ.jpg", "", 0, "12-34 нЯ"},
        RegionCase{"WhiteTrailer200OYa", &TForm1::Button16, &TForm1::Panel11, "12-34 ОЯ.jpg", "", 0, "12-34 ОЯ"},
        RegionCase{"WhiteTrailer200YaM", &TForm1::Button16, &TForm1::Panel11, "12-34 ям.jpg", "", 0, "12-34 ям"}),
    [](const testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

// ---- A failed fetch ----------------------------------------------------------

TEST_F(KindPressTest, AFailedFetchIsAnErrorBoxAndTheNextPressFetchesAgain) {
  // Page 164 lists ЧЕВ with a link, but the site is made to fail before it may answer with it.
  site_.SetPage(164, Page({Block(1958, {List("Мотоциклы:", Linked("ЧЕВ", "img/58/chev.jpg"))})}));
  OpenPhoto(QStringLiteral("12-34 чЕв.jpg"));
  // An earlier press's result and indicator, which the failing press clears
  // (the private car letters 9, 10 and 1 make no series here).
  Press(form_->Button5);
  ASSERT_EQ(Edit2(), kNotOnSite);
  ASSERT_EQ(form_->Panel4->Color(), clRed);
  ASSERT_EQ(Edit1(), QStringLiteral("12-34 чЕв"));

  struct Failure {
    Reply reply;
    const char* text;
  };
  // A 404 and a body cut short both end in the error box with the client's message; Edit2 is
  // emptied, no indicator stays lit, the region's name stays in Edit5, the plate is not re-cased,
  // nothing opens and region 70's page slot is not marked loaded, so nothing is kept from the
  // failure.
  for (const Failure& failure : {Failure{Reply::NotFound, "HTTP/1.1 404 Not Found"},
                                 Failure{Reply::Dropped, "transfer closed"}}) {
    SCOPED_TRACE(failure.text);
    site_.SetReply(164, failure.reply);
    const QString error = PressIntoErrorBox(form_->Button9);
    EXPECT_TRUE(error.contains(QString::fromLatin1(failure.text))) << error.toStdString();
    EXPECT_TRUE(Edit2().isEmpty());
    ExpectNoIndicatorLit();
    EXPECT_EQ(Edit5(), QStringLiteral("Челябинская область"));
    EXPECT_EQ(Edit1(), QStringLiteral("12-34 чЕв"));
    EXPECT_TRUE(browser_.Opened().isEmpty());
    EXPECT_EQ(PageLoaded[*RegionPageSlot(70)], 0);
  }
  // Each failing press asked the site once: two requests so far.
  EXPECT_EQ(site_.PageRequests(164), 2);

  site_.SetReply(164, Reply::Page);
  Press(form_->Button9);
  // The third request is the first to succeed.
  EXPECT_EQ(site_.PageRequests(164), 3);
  EXPECT_EQ(Edit2(), AtSite("{root}/img/58/chev.jpg"));
  ExpectIndicators(form_->Panel8, clGreen);
  EXPECT_EQ(Edit1(), QStringLiteral("12-34 чев"));
  ASSERT_EQ(browser_.Opened().size(), 1);
  EXPECT_EQ(browser_.Opened()[0], QUrl(AtSite("{root}/img/58/chev.jpg")));

  // Stored now: the site is not asked again, whatever it would answer.
  site_.SetReply(164, Reply::NotFound);
  Press(form_->Button9);
  EXPECT_EQ(site_.PageRequests(164), 3);
  EXPECT_EQ(Edit2(), AtSite("{root}/img/58/chev.jpg"));
}

TEST_F(KindPressTest, APageOverTheCapOrPastItsTimeIsAnErrorBoxAndTheNextPressFetchesAgain) {
  const std::string page = Page({Block(1958, {List("Мотоциклы:", Linked("ЧЕВ", "img/58/chev.jpg"))})});
  site_.SetPage(164, page);
  OpenPhoto(QStringLiteral("12-34 чЕв.jpg"));

  // One byte under the page's size, so the fetch fails on the cap alone; the cap is put back
  // before the next try so only the timeout can fail it.
  RegionPageSizeCap = page.size() - 1;
  QString error = PressIntoErrorBox(form_->Button9);
  EXPECT_TRUE(error.startsWith(QStringLiteral("Страница региона слишком велика: больше "))) << error.toStdString();
  RegionPageSizeCap = kRegionPageSizeCap;

  // The trickling body never ends, so the one-second total runs out.
  RegionPageTimeouts.totalMilliseconds = 1000;
  site_.SetReply(164, Reply::Trickle);
  error = PressIntoErrorBox(form_->Button9);
  EXPECT_TRUE(error.contains(QStringLiteral("timed out after 1"))) << error.toStdString();
  EXPECT_TRUE(Edit2().isEmpty());
  ExpectNoIndicatorLit();
  EXPECT_EQ(PageLoaded[*RegionPageSlot(70)], 0);

  site_.SetReply(164, Reply::Page);
  Press(form_->Button9);
  // Three requests: neither the oversized page nor the timed-out one was stored, so the third
  // press fetches again.
  EXPECT_EQ(site_.PageRequests(164), 3);
  EXPECT_EQ(Edit2(), AtSite("{root}/img/58/chev.jpg"));
  ExpectIndicators(form_->Panel8, clGreen);
}

// ---- Which links go to the browser ---------------------------------------------

struct LinkCase {
  const char* name;
  const char* link;    // as the page has it
  const char* result;  // Edit2 after the press
  bool opens;          // handed to the browser, as Edit2 shows it
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class ResultLinkTest : public KindPressTest, public testing::WithParamInterface<LinkCase> {};

// The page links ЧЕВ to c.link; each case gives what Edit2 shows and whether the browser gets it.
// img/a%20b%c.jpg shows as the root followed by img/a bc.jpg: %20 turns into a blank and the lone
// percent sign is dropped.
TEST_P(ResultLinkTest, OnlyAnHttpAddressInItsRewrittenFormIsOpened) {
  const LinkCase& c = GetParam();
  site_.SetPage(164, Page({Block(1958, {List("Мотоциклы:", Linked("ЧЕВ", c.link))})}));
  OpenPhoto(QStringLiteral("12-34 чЕв.jpg"));

  Press(form_->Button9);

  EXPECT_EQ(Edit2(), AtSite(c.result));
  ExpectIndicators(form_->Panel8, clGreen);
  EXPECT_EQ(Edit1(), QStringLiteral("12-34 чев"));
  if (!c.opens) {
    EXPECT_TRUE(browser_.Opened().isEmpty()) << browser_.Opened()[0].toString().toStdString();
    return;
  }
  ASSERT_EQ(browser_.Opened().size(), 1);
  const QUrl opened = browser_.Opened()[0];
  EXPECT_EQ(opened, QUrl(AtSite(c.result)));
  // The address as Edit2 shows it: blanks where the page had "%20".
  EXPECT_EQ(opened.scheme() + QStringLiteral("://") + opened.authority() + opened.path(QUrl::FullyDecoded),
            AtSite(c.result));
}

// Only lower-case http and https with a readable host are handed over: capital HTTP, a missing or
// broken host, httpx and text that merely begins with http stay in Edit2 unopened, and the
// relative content/view/1/ is shown without the site's root.
INSTANTIATE_TEST_SUITE_P(
    Links, ResultLinkTest,
    testing::Values(
        LinkCase{"PercentTwentyIsABlank", "img/a%20b%c.jpg", "{root}/img/a bc.jpg", true},
        LinkCase{"Https", "https://photos.example/x%20y.jpg", "https://photos.example/x y.jpg", true},
        LinkCase{"CapitalHttp", "HTTP://photos.example/x.jpg", "HTTP://photos.example/x.jpg", false},
        LinkCase{"NoHost", "http:/x.jpg", "http:/x.jpg", false},
        LinkCase{"BrokenHost", "http://[::1/x.jpg", "http://[::1/x.jpg", false},
        LinkCase{"NotAnAddress", "http_photo.jpg", "http_photo.jpg", false},
        LinkCase{"OtherScheme", "httpx://photos.example/x.jpg", "httpx://photos.example/x.jpg", false},
        LinkCase{"RelativeLinkLeftAsItIs", "content/view/1/", "content/view/1/", false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// ---- A plate number that is not a number -------------------------------------

struct RangedCase {
  const char* name;
  QPushButton* TForm1::*button;
  const char* photo;
  int pageId;
  std::string page;
  const char* regionText;
  const char* error;
};

void PrintTo(const RangedCase& c, std::ostream* out) { *out << c.name; }

class PlateNumberTest : public KindPressTest, public testing::WithParamInterface<RangedCase> {};

// The photo ав-00 Ви.jpg gives the number part ав-00, read as АВ00 once the dash is gone and the
// letters upper-cased; it is no integer, so the press ends in the error box after the page was
// fetched, with Edit2 empty and nothing opened.
TEST_P(PlateNumberTest, ARangedMinistryRowNeedsANumberAndEndsThePressWithoutIt) {
  const RangedCase& c = GetParam();
  site_.SetPage(c.pageId, c.page);
  OpenPhoto(Utf8(c.photo));
  const QString plate = Edit1();

  const QString error = PressIntoErrorBox(form_->*c.button);

  EXPECT_EQ(error, Utf8(c.error));
  EXPECT_TRUE(Edit2().isEmpty());
  ExpectNoIndicatorLit();
  EXPECT_EQ(Edit5(), Utf8(c.regionText));
  EXPECT_EQ(Edit1(), plate);  // not re-cased
  EXPECT_TRUE(browser_.Opened().isEmpty());
  EXPECT_EQ(site_.PageRequests(c.pageId), 1);
}

INSTANTIATE_TEST_SUITE_P(
    YellowTractors, PlateNumberTest,
    testing::Values(
        RangedCase{"Traktor1965", &TForm1::Button17, "ав-00 Ви.jpg", 34,
                   Page({Block(1965, {List("Авиационной промышленности:", RangedLinked("ВИ", "img/65/vi.jpg"))})}),
                   "Владимирская область", "'АВ00' is not a valid integer value"},
        RangedCase{"Traktor1965Trailer", &TForm1::Button22, "ав-00 вО.jpg", 36,
                   Page({Block(1965, {MinistryUnit("Химического и нефтяного машиностроения:", "",
                                                   RangedLinked("ВО", "img/65/vo.jpg"))})}),
                   "Вологодская область", "'АВ00' is not a valid integer value"}),
    [](const testing::TestParamInfo<RangedCase>& info) { return info.param.name; });

// The platform's reading of the number: leading blanks skipped, a Latin x (or "$") before
// hexadecimal digits; the ranged row whose range holds the number decides.
TEST_F(KindPressTest, APlateNumberReadAsThePlatformReadsItChoosesTheRangedRow) {
  // The aviation row is RangedLinked, which the plates below place up to 4000; the automobile row
  // starts at 4001 and runs to 6500.
  site_.SetPage(34, Page({Block(1965, {List("Авиационной промышленности:", RangedLinked("ВИ", "img/65/av.jpg")),
                                       List("Автомобильной промышленности:",
                                            "<a href=\"img/65/au.jpg\" class=\"link\">4001-6500 ВИ</a> ")})}));
  struct Plate {
    const char* typed;
    const char* link;
    const char* ministry;
  };
  const Plate plates[] = {
      {" 1-23 вИ", "{root}/img/65/av.jpg", "Авиационной промышленности"},   // " 123": 123
      {"x1-23 вИ", "{root}/img/65/av.jpg", "Авиационной промышленности"},   // "X123": 291
      {"xf-a0 вИ", "{root}/img/65/av.jpg", "Авиационной промышленности"},   // "XFA0": 4000
      {"xF-A1 вИ", "{root}/img/65/au.jpg", "Автомобильной промышленности"},  // "XFA1": 4001
      {"$f-a1 вИ", "{root}/img/65/au.jpg", "Автомобильной промышленности"},  // "$FA1": 4001
  };
  for (const Plate& plate : plates) {
    SCOPED_TRACE(plate.typed);
    form_->Edit1->clear();
    // Typing must leave the plate exactly as written before the press.
    Type(form_->Edit1, Utf8(plate.typed));
    ASSERT_EQ(Edit1(), Utf8(plate.typed));

    Press(form_->Button17);

    // Region 9 whichever way the number is written; only the chosen row changes with it.
    EXPECT_EQ(RegionNumber, 9);
    EXPECT_EQ(Edit5(), QStringLiteral("Общие трактора - ") + Utf8(plate.ministry));
    EXPECT_EQ(Edit2(), AtSite(plate.link));
    ExpectIndicators(form_->Panel12, clGreen);
    // The press lower-cases the whole plate, the x and the hexadecimal digits included.
    EXPECT_EQ(Edit1(), Utf8(plate.typed).toLower());
    ASSERT_FALSE(browser_.Opened().isEmpty());
    EXPECT_EQ(browser_.Opened().back(), QUrl(AtSite(plate.link)));
  }
  // Every plate opened its link: five in all.
  EXPECT_EQ(browser_.Opened().size(), std::size(plates));

  // A blank after the digits is no number.
  form_->Edit1->clear();
  Type(form_->Edit1, QStringLiteral("12-3  вИ"));
  // The message quotes the digits as read, 123 with the trailing blank.
  EXPECT_EQ(PressIntoErrorBox(form_->Button17), QStringLiteral("'123 ' is not a valid integer value"));
  EXPECT_TRUE(Edit2().isEmpty());
  ExpectNoIndicatorLit();
  // The failed press opens nothing: the count stays at five.
  EXPECT_EQ(browser_.Opened().size(), std::size(plates));
}

// ---- A link longer than the toolkit's default field length -------------------

TEST_F(KindPressTest, ALinkThatRunsToThePageEndIsShownAndOpenedWhole) {
  // A broken entry: no quote follows its link, so the capture takes every byte to the page's end.
  const std::string path = "img/58/" + std::string(40000 - 7, 'a');
  ASSERT_EQ(path.size(), 40000u);
  // Block(1958, {}) opens the year with no list, and the Мотоциклы: paragraph with ЧЕВ and the
  // path follows it to the page's end.
  site_.SetPage(164, "<html><body>\n" + Block(1958, {}) + "<p>Мотоциклы:<nk\">ЧЕВ " + path);
  OpenPhoto(QStringLiteral("12-34 чЕв.jpg"));

  Press(form_->Button9);

  // The expected link is the site's root, a slash and the captured path.
  const QString link = AtSite("{root}/") + Utf8(path);
  ExpectIndicators(form_->Panel8, clGreen);
  EXPECT_EQ(Edit2().size(), link.size());
  EXPECT_EQ(Edit2(), link);
  ASSERT_EQ(browser_.Opened().size(), 1);
  // The browser gets the whole address, not a shortened one.
  EXPECT_EQ(browser_.Opened()[0].toString(), link);
}

// ---- A press nested in another ---------------------------------------------

// The yellow car press (region 24, lower case) and the black 1936 car press
// (region 25, upper case) on the plate "Ик 12-34", each finding a link.
class NestedPressTest : public KindPressTest {
 protected:
  // Page 70 links ИК for the 1946 cars and page 74 for the 1936 cars, and the photo puts Ик 12-34
  // in Edit1.
  void SetUp() override {
    KindPressTest::SetUp();
    site_.SetPage(70, Page({Block(1946, {List("Автомобили:", Linked("ИК", "img/46/ik.jpg"))})}));
    site_.SetPage(74, Page({Block(1936, {List("Легковые автомобили:", Linked("ИК", "img/36/ik.jpg"))})}));
    OpenPhoto(QStringLiteral("Ик 12-34.jpg"));
  }
};

TEST_F(NestedPressTest, AClickWaitingAtTheStartRunsFirstAndKeepsItsIndicator) {
  // Posted before the press starts, this click for the black 1936 car waits in the queue and is
  // delivered once the yellow car press lets events run, so it runs nested inside it.
  QMetaObject::invokeMethod(form_->Button18, "click", Qt::QueuedConnection);

  Press(form_->Button11);

  const QUrl nestedLink(AtSite("{root}/img/36/ik.jpg"));
  const QUrl ownLink(AtSite("{root}/img/46/ik.jpg"));
  // The nested press opens its link first, the outer one after it, and Edit2 ends with the outer
  // link.
  EXPECT_EQ(browser_.Opened(), QList<QUrl>({nestedLink, ownLink}));
  EXPECT_EQ(Edit2(), ownLink.toString());
  // The nested press painted its indicator after the first press had reset them.
  for (const TPanel* indicator : form_->IndicatorPanels()) {
    SCOPED_TRACE(indicator->objectName().toStdString());
    const bool lit = indicator == form_->Panel5 || indicator == form_->Panel13;
    EXPECT_EQ(indicator->Color(), lit ? clGreen : clBtnFace);
  }
  EXPECT_EQ(Edit5(), QStringLiteral("Кемеровская область"));
  EXPECT_EQ(Edit1(), QStringLiteral("ик 12-34"));
  // PlateKind and RegionNumber hold the yellow car press's values, 8 and 24.
  EXPECT_EQ(PlateKind, 8);
  EXPECT_EQ(RegionNumber, 24);
  // Each page was fetched once, one by each press.
  EXPECT_EQ(site_.PageRequests(70), 1);
  EXPECT_EQ(site_.PageRequests(74), 1);
}

TEST_F(NestedPressTest, AClickDuringTheDownloadRunsAtTheEndOfTheScanAndItsLinkOpensTwice) {
  QPushButton* second = form_->Button11;
  // Clicked on the site's thread while the black 1936 car press waits for region 25's page.
  site_.BeforeAnswer(74, [second] { QMetaObject::invokeMethod(second, "click", Qt::QueuedConnection); });

  Press(form_->Button18);

  const QUrl nestedLink(AtSite("{root}/img/46/ik.jpg"));
  // The nested yellow car link is handed over twice and Edit2 ends with it; the outer press's own
  // link, img/36/ik.jpg, is not opened.
  EXPECT_EQ(browser_.Opened(), QList<QUrl>({nestedLink, nestedLink}));
  EXPECT_EQ(Edit2(), nestedLink.toString());
  ExpectIndicators(form_->Panel5, clGreen);
  EXPECT_EQ(Edit5(), QStringLiteral("Кемеровская область"));
  // Re-cased by the nested row (lower case), then by the first row (upper case).
  EXPECT_EQ(Edit1(), QStringLiteral("ИК 12-34"));
  // PlateKind and RegionNumber are the yellow car's, 8 and 24, although the black 1936 car press
  // was the outer one.
  EXPECT_EQ(PlateKind, 8);
  EXPECT_EQ(RegionNumber, 24);
  EXPECT_EQ(site_.PageRequests(70), 1);
  EXPECT_EQ(site_.PageRequests(74), 1);
}

}  // namespace
