// The scans as the window shows them: the page stored in PageCache, Form1 offscreen, and
// Edit2, Edit5 and the panels read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "CataloguePages.h"
#include "FormScanFixture.h"
#include "KindPress.h"
#include "KindTable.h"
#include "ScanTestSupport.h"
#include "Unit1.h"
#include "platform/Colors.h"
#include "platform/Text1251.h"
#include "scans/Scans.h"

using namespace scantest;

namespace {

// Every test here scans through the real form. Each test calls Store for the pages it needs and
// Prepare for the inputs, then runs one scan function and reads Edit2, Edit5 and the panel colours
// back.
class ScanFormTest : public FormScanFixture {
 protected:
  ScanFormTest() : FormScanFixture(kSiteRoot) {}

  // The page for a region is read back in the last test through
  // PageCache[*RegionPageSlot(region)], which shows that StorePage puts the page into PageCache.
  void Store(int32_t region, const std::string& page) { StorePage(region, page); }

  // What the kind handler does before it calls the scan.
  void Prepare(int32_t region, std::string_view seriesUtf8, std::string_view regionTextUtf8 = "") {
    // Without this reset, a panel painted by an earlier scan in the same test would stay coloured,
    // and the test that checks all panels per row would fail.
    for (TPanel* panel : form_->IndicatorPanels()) panel->SetColor(clBtnFace);
    form_->Edit2->clear();
    form_->Edit5->clear();
    form_->Edit5->setText(QString::fromUtf8(regionTextUtf8.data(), regionTextUtf8.size()));
    SeriesText = Cp(seriesUtf8);
    RegionNumber = region;
  }

  // The text goes to Windows-1251 and then to UTF-8, so it compares with the UTF-8 literals in
  // these tests, the Cyrillic messages among them.
  std::string Edit2() const { return Utf8(ToCp1251(form_->Edit2->text())); }
  std::string Edit5() const { return Utf8(ToCp1251(form_->Edit5->text())); }

};

// Builds one block of the given year holding a single heading and its list, closed by End().
std::string OneList(std::string_view year, std::string_view heading, const std::string& list) {
  return Top() + Block(year) + Heading(heading) + list + End();
}

// These are the Edit2 texts the tests expect when the series is missing from the page, or is
// listed without a photo.
const std::string kNotOnSite = "Этой серии еще нет на сайте!";
const std::string kNoPhoto = "Фотографии этой серии еще нет на сайте!";

// The page link "img/58/abv.jpg" has no leading slash, yet Edit2 shows it after the site root with
// a slash. Only the moped indicator turns green, while the 1958 moto indicator Panel8 keeps
// clBtnFace.
TEST_F(ScanFormTest, FoundShowsTheCompletedLinkAndPaintsItsIndicatorGreen) {
  Store(1, OneList("1958", "Мопеды:   ", Linked("АБВ", "img/58/abv.jpg")));
  Prepare(1, "АБВ");
  ScanMopedPage();
  EXPECT_EQ(Edit2(), "http://vellmark.test/img/58/abv.jpg");
  EXPECT_EQ(form_->Panel18->Color(), clGreen);
  EXPECT_EQ(form_->Panel8->Color(), clBtnFace);
}

// Two scans run in one test, and the Prepare between them resets the panels. An entry of another
// series gives the not-on-site message, and a comma before the entry gives the no-photo message.
TEST_F(ScanFormTest, MessagesPaintTheIndicatorRed) {
  Store(5, OneList("1958", "Мотоциклы:", Plain("ЭЮЯ")));
  Prepare(5, "АБВ");
  ScanBlack1958MotoPage();
  EXPECT_EQ(Edit2(), kNotOnSite);
  EXPECT_EQ(form_->Panel8->Color(), clRed);

  Store(6, OneList("1936", "Легковые автомобили:", CommaBefore("АБ")));
  Prepare(6, "АБ");
  ScanBlack1936CarPage();
  EXPECT_EQ(Edit2(), kNoPhoto);
  EXPECT_EQ(form_->Panel13->Color(), clRed);
}

// No page was stored for region 200, so the scan has nothing to search and reports that the series
// is not on the site.
TEST_F(ScanFormTest, ARegionWithoutAPageIsNotOnTheSite) {
  Prepare(200, "ОЯ");
  ScanBlack1936MotoPage();
  EXPECT_EQ(Edit2(), kNotOnSite);
  EXPECT_EQ(form_->Panel14->Color(), clRed);
}

// The kind table names each kind's indicator once: its scan paints that panel and no other,
// and the panel stands beside the kind's button.
TEST_F(ScanFormTest, EachKindsScanPaintsTheIndicatorOfItsRow) {
  for (const KindRow& row : KindTable) {
    // The row holds pointers to members of the form, which are applied to the live form object
    // here.
    TPanel* indicator = form_.get()->*row.indicator;
    QPushButton* button = form_.get()->*row.button;
    SCOPED_TRACE(button->objectName().toStdString());
    Prepare(200, "");  // no page: the scan reports a message in red
    row.scan();
    EXPECT_EQ(Edit2(), kNotOnSite);
    for (TPanel* panel : form_->IndicatorPanels())
      EXPECT_EQ(panel->Color(), panel == indicator ? clRed : clBtnFace) << panel->objectName().toStdString();
    // The indicator must share the button's parent, sit within one pixel of its height, and stand
    // to the right of the button's right edge.
    EXPECT_EQ(indicator->parentWidget(), button->parentWidget());
    EXPECT_LE(std::abs(indicator->y() - button->y()), 1);
    EXPECT_GT(indicator->x(), button->geometry().right());
  }
}

// This scan writes the plain link. The change handler of Edit2 then turns "%20" into a space and
// drops the lone "%" before "c", so "a%20b%c" is shown as "a bc".
TEST_F(ScanFormTest, Edit2ChangeRewritesThePercentSignsOfALink) {
  Store(1, OneList("1977", "Мотоциклы:", Linked("АБВ", "img/a%20b%c.jpg")));
  Prepare(1, "АБВ");
  ScanWhiteMotoPage();
  EXPECT_EQ(Edit2(), "http://vellmark.test/img/a bc.jpg");
  EXPECT_EQ(form_->Panel6->Color(), clGreen);
}

// In the police section, the "#ffffff" tail reports not on site and paints Panel1 blue. The second
// scan finds its series, yet Panel1 stays blue, so neither Prepare nor a later found scan restores
// it.
TEST_F(ScanFormTest, NoEntryTailPaintsThePhotoFrameBlueAndItStaysBlue) {
  Store(1, OneList("1977", "Милицейские серии:", Tagged("#ffffff", "АБВ")));
  Store(2, OneList("1977", "Легковые такси:", Linked("ВГД", "/img2/77/vgd.jpg")));
  const TColor before = form_->Panel1->Color();
  EXPECT_NE(before, clBlue);
  Prepare(1, "АБВ");
  ScanWhiteCarPage();
  EXPECT_EQ(Edit2(), kNotOnSite);
  EXPECT_EQ(form_->Panel2->Color(), clRed);
  EXPECT_EQ(form_->Panel1->Color(), clBlue);

  Prepare(2, "ВГД");
  ScanWhiteCarPage();
  EXPECT_EQ(Edit2(), "http://vellmark.test/img2/77/vgd.jpg");
  EXPECT_EQ(form_->Panel2->Color(), clGreen);
  EXPECT_EQ(form_->Panel1->Color(), clBlue);
}

TEST_F(ScanFormTest, LorryNoEntryTailPaintsThePhotoFrameBlue) {
  Store(1, OneList("1977", "Государственные грузовые", Tagged("#ffffff", "АБВ")));
  Prepare(1, "АБВ");
  ScanWhiteLorryPage();
  EXPECT_EQ(Edit2(), kNotOnSite);
  EXPECT_EQ(form_->Panel3->Color(), clRed);
  EXPECT_EQ(form_->Panel1->Color(), clBlue);
}

// The ministry unit writes its caption over the region text in Edit5. A plain entry is a hit that
// no rule decides, so Edit2 gets the region page. The plate in Edit1 is read but left as typed.
TEST_F(ScanFormTest, MinistryHitWritesItsCaptionIntoEdit5) {
  Store(1, Top() + Block("1965") +
               Cp("<h3>Лёгкой промышленности:</h3>\nТракторные прицепы:<ul class=\"list\">\n") +
               Plain("АБ") + End());
  Prepare(1, "АБ", "Московская область");
  form_->Edit1->setText(QString::fromUtf8("30 00 аб"));
  ScanTraktor1965TrailerPage();
  EXPECT_EQ(Edit5(), "Общие тракторные прицепы - Лёгкой промышленности");
  // An undecided hit: the region's catalogue page, not an older link.
  EXPECT_EQ(Edit2(), "http://vellmark.test/content/view/18/45/");
  EXPECT_EQ(form_->Panel17->Color(), clGreen);
  EXPECT_EQ(Utf8(ToCp1251(form_->Edit1->text())), "30 00 аб");
}

// A "trakt" tag in the 1958 trailer section decides no photo. No ministry unit is involved, so the
// region text in Edit5 stays.
TEST_F(ScanFormTest, TrailerSectionHitKeepsTheRegionText) {
  Store(1, OneList("1958", "Тракторные прицепы", Tagged("trakt", "АБ")));
  Prepare(1, "АБ", "Московская область");
  form_->Edit1->setText(QString::fromUtf8("30 00 АБ"));
  ScanTraktor1965TrailerPage();
  EXPECT_EQ(Edit5(), "Московская область");
  EXPECT_EQ(Edit2(), kNoPhoto);
  EXPECT_EQ(form_->Panel17->Color(), clRed);
}

// Under the chemical-industry heading, the plate's first four characters are converted to a
// number. The error text "АВ00" shows the letters upper-cased and the space dropped. The exception
// leaves the scan before any report, so Edit2, Panel17 and Edit5 stay as Prepare left them.
TEST_F(ScanFormTest, PlateNumberThatIsNoNumberReachesTheCaller) {
  Store(1, Top() + Block("1965") +
               Cp("<h3>Химического и нефтяного машиностроения:</h3>\nТракторные прицепы:"
                  "<ul class=\"list\">\n") +
               Linked("АБ", "img/x.jpg") + End());
  Prepare(1, "АБ", "Московская область");
  form_->Edit1->setText(QString::fromUtf8("ав 00 АБ"));
  try {
    ScanTraktor1965TrailerPage();
    FAIL() << "the scan reported";
  } catch (const EConvertError& e) {
    EXPECT_EQ(Utf8(e.what()), "'АВ00' is not a valid integer value");
  }
  EXPECT_EQ(Edit2(), "");
  EXPECT_EQ(form_->Panel17->Color(), clBtnFace);
  EXPECT_EQ(Edit5(), "Московская область");
}

// The first scan captures "img/old.jpg" into FoundLink. The moto scan then makes an undecided hit
// and shows the region page, while FoundLink still holds the earlier link.
TEST_F(ScanFormTest, FoundWithoutCaptureShowsTheRegionPageNotTheLinkOfAnEarlierScan) {
  Store(30, OneList("1958", "Мопеды:   ", Linked("АБВ", "img/old.jpg")) +
                OneList("1958", "Мотоциклы:", Plain("АБВ")));
  Prepare(30, "АБВ");
  ScanMopedPage();
  ASSERT_EQ(Edit2(), "http://vellmark.test/img/old.jpg");

  Prepare(30, "АБВ");
  ScanBlack1958MotoPage();
  EXPECT_EQ(Edit2(), "http://vellmark.test/content/view/125/45/");
  EXPECT_EQ(form_->Panel8->Color(), clGreen);
  EXPECT_EQ(FoundLink, "http://vellmark.test/img/old.jpg");
}

// The private plan matches the entry "вАБ" against the series "АБВ". Neither the cached page nor
// SeriesText may change while it does so.
TEST_F(ScanFormTest, TheStoredPageAndTheSeriesTextStayAsTheyWere) {
  const std::string page = OneList("1977", "Автомобили и мотоциклы их владельцев:",
                                   Linked("вАБ", "/MiddleA/private.jpg"));
  Store(1, page);
  Prepare(1, "АБВ");
  ScanWhitePrivatePage();
  EXPECT_EQ(Edit2(), "http://vellmark.test/MiddleA/private.jpg");
  EXPECT_EQ(form_->Panel4->Color(), clGreen);
  EXPECT_EQ(Utf8(SeriesText), "АБВ");
  EXPECT_EQ(PageCache[*RegionPageSlot(1)], page);
}

}  // namespace
