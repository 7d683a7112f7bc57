// The yellow 1965 tractor scan through the window: the ministry caption in Edit5, the
// report in Edit2 and Panel12, and a plate number that is no number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnsiText.h"
#include "CataloguePages.h"
#include "FormScanFixture.h"
#include "KindPress.h"
#include "PlanPageFixture.h"
#include "RegionNames.h"
#include "Unit1.h"
#include "platform/Colors.h"
#include "platform/Text1251.h"
#include "scans/Scans.h"

namespace {

using namespace plan_pages;

constexpr std::int32_t kRegion = 1;
const char* const kRegionText = "Московская область";

class Traktor1965FormTest : public FormScanFixture {
 protected:
  Traktor1965FormTest() : FormScanFixture(kSiteRoot) {}

  // The page stored for the region, and what the kind handler sets before the scan.
  void Press(const std::string& pageUtf8, const char* plateUtf8) {
    StorePage(kRegion, Cp(pageUtf8));
    form_->Panel12->SetColor(clBtnFace);
    form_->Edit2->clear();
    form_->Edit5->setText(QString::fromUtf8(kRegionText));
    form_->Edit1->setText(QString::fromUtf8(plateUtf8));
    const std::string plate = AnsiUpperCase(ToCp1251(form_->Edit1->text()));
    SeriesText = plate.substr(6, 2);
    RegionNumber = kRegion;
  }

  QString Text(std::string_view utf8) const { return FromCp1251(Cp(utf8)); }

};

const std::string kGeology = "Геологии:";
const std::string kGas = "Газовой промышленности:";
const std::string kAviation = "Авиационной промышленности:";          // row 1, ranged
const std::string kShipbuilding = "Судостроительной промышленности:";  // row 14, ranged

TEST_F(Traktor1965FormTest, ADecidingHitInAMinistryListLeavesItsCaptionInEdit5) {
  Press(Block("65") + List(kGeology, Linked("img/65/ek.jpg", "ЕК")), "40-00 ек");
  ScanTraktor1965Page();
  EXPECT_EQ(form_->Edit5->text(), Text("Общие трактора - Геологии"));
  EXPECT_EQ(form_->Edit2->text(), QString::fromUtf8("http://site.test/img/65/ek.jpg"));
  EXPECT_EQ(form_->Panel12->Color(), clGreen);
  EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8("40-00 ек"));
  EXPECT_EQ(SeriesText, Cp("ЕК"));
}

TEST_F(Traktor1965FormTest, TheCaptionStaysWhenEdit2ShowsAMessage) {
  Press(Block("65") + List(kGas, Plain("ЕК")) + List(kGeology, Coloured("trakt", "ЕК")),
        "40-00 ЕК");
  ScanTraktor1965Page();
  EXPECT_EQ(form_->Edit5->text(), Text("Общие трактора - Геологии"));
  EXPECT_EQ(form_->Edit2->text(), Text("Фотографии этой серии еще нет на сайте!"));
  EXPECT_EQ(form_->Panel12->Color(), clRed);
}

TEST_F(Traktor1965FormTest, WithoutAMinistryHitEdit5KeepsTheRegionText) {
  Press(Block("58") + List("Трактора:", Coloured("trakt", "ЕК")) + Block("65") +
            List(kGeology, Linked("img/65/ek.jpg", "ЕК")),
        "40-00 ЕК");
  ScanTraktor1965Page();
  EXPECT_EQ(form_->Edit5->text(), QString::fromUtf8(kRegionText));
  EXPECT_EQ(form_->Edit2->text(), Text("Фотографии этой серии еще нет на сайте!"));
  EXPECT_EQ(form_->Panel12->Color(), clRed);
}

TEST_F(Traktor1965FormTest, ARangedRowOutsideItsRangeWritesNoCaption) {
  Press(Block("65") + List(kAviation, "<a href=\"img/av.jpg\" target=\"_blank\">0001-4000 ЕК</a> "),
        "40-01 ЕК");
  ScanTraktor1965Page();
  EXPECT_EQ(form_->Edit5->text(), QString::fromUtf8(kRegionText));
  EXPECT_EQ(form_->Edit2->text(), Text("Этой серии еще нет на сайте!"));
  EXPECT_EQ(form_->Panel12->Color(), clRed);
}

TEST_F(Traktor1965FormTest, APlateNumberThatIsNoNumberEndsTheScanWithoutAReport) {
  // Row 12 runs before row 14, the first ranged row whose heading the page shows.
  Press(Block("65") + List(kGas, Plain("ЕК")) +
            List(kShipbuilding, "<a href=\"img/s.jpg\" target=\"_blank\">0001-2000 ЕК</a> "),
        "ав-00 ЕК");
  try {
    ScanTraktor1965Page();
    FAIL() << "the scan reported";
  } catch (const EConvertError& failure) {
    EXPECT_EQ(std::string(failure.what()), Cp("'АВ00' is not a valid integer value"));
  }
  EXPECT_EQ(form_->Edit2->text(), QString());
  EXPECT_EQ(form_->Panel12->Color(), clBtnFace);
  EXPECT_EQ(form_->Edit5->text(), Text("Общие трактора - Газовой промышленности"));
}

// The whole press of Button17 on a stored page: the region name first, then the caption.
TEST_F(Traktor1965FormTest, APressOfTheTractorButtonShowsTheMinistryCaption) {
  const auto slot = RegionPageSlot(1);
  ASSERT_TRUE(slot);
  PageCache[*slot] = Cp(Block("65") + List(kGas, Plain("АВ")) +
                        List(kGeology, Coloured("trakt", "АВ")));
  PageLoaded[*slot] = 1;
  form_->Edit1->setText(QString::fromUtf8("40-00 ав"));  // series АВ: region 1
  form_->Button17Click(nullptr);
  EXPECT_EQ(RegionNumber, 1);
  EXPECT_EQ(form_->Edit5->text(), Text("Общие трактора - Геологии"));
  EXPECT_EQ(form_->Edit2->text(), Text("Фотографии этой серии еще нет на сайте!"));
  EXPECT_EQ(form_->Panel12->Color(), clRed);
  EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8("40-00 ав"));

  // The same press on a page without a ministry hit keeps the region's name.
  PageCache[*slot] = Cp(Block("65") + List(kGeology, Plain("АА")));
  form_->Button17Click(nullptr);
  EXPECT_EQ(form_->Edit5->text(), FromCp1251(*RegionName(1)));
  EXPECT_EQ(form_->Edit2->text(), Text("Этой серии еще нет на сайте!"));
}

}  // namespace
