/*
 * Carries out one kind-button press: clears the indicators and fields, takes the series letters
 * from the plate text at the row's positions, finds the issuing region and shows its name, loads
 * the region page, runs the row's scan, recases the plate text and opens a link result. PlateKind,
 * SeriesText and RegionNumber are set here before the lookup and are read by the lookup and the
 * page load.
 */
#include "KindPress.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdlib>
#include <memory>

#include "AnsiText.h"
#include "CataloguePages.h"
#include "KindTable.h"
#include "RegionNames.h"
#include "Series.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Text1251.h"

std::string SeriesText;
int32_t RegionNumber = 0;
uint8_t PlateKind = 0;

namespace {

std::string TextOf(const QLineEdit* edit) { return ToCp1251(edit->text()); }
void SetText(QLineEdit* edit, std::string_view cp1251) { edit->setText(FromCp1251(cp1251)); }

int32_t LookUpRegion(const KindRow& row) {
  // MainRecognize takes PlateKind, so KindPress sets it before calling this.
  if (row.lookup == nullptr) return MainRecognize(SeriesText.c_str(), RegionNumber, PlateKind);
  return row.lookup(SeriesText.c_str(), RegionNumber);
}

void ShowRegion(const KindRow& row) {
  // ByNumber rows always show the name; SharedNames rows fall back to the shared names only when
  // no positive region was found.
  if (row.regionStep == RegionStep::ByNumber || RegionNumber > 0) {
    ShowRegionName();
    return;
  }
  // The returned buffer is released with std::free; a null one empties Edit5.
  std::unique_ptr<char, decltype(&std::free)> names(GetDoubleRegionNames(), &std::free);
  SetText(Form1->Edit5, names ? std::string_view(names.get()) : std::string_view());
}

void RecasePlateText(PlateRecase recase) {
  if (recase == PlateRecase::Unchanged) return;
  // Every recase but Unchanged upper-cases first, so LowerCase lower-cases the already upper-cased
  // text.
  SetText(Form1->Edit1, AnsiUpperCase(TextOf(Form1->Edit1)));
  if (recase == PlateRecase::LowerCase) SetText(Form1->Edit1, AnsiLowerCase(TextOf(Form1->Edit1)));
}

}  // namespace

std::string GatherSeriesLetters(std::string_view plateText, const KindRow& row) {
  const auto length = static_cast<int64_t>(plateText.size());
  std::string letters;
  for (const LetterPosition& position : row.Letters()) {
    // With plate text "A123BC" (length 6), Last(2), Last(1) and Last(0) give positions 4, 5 and 6
    // and the letters "3BC"; Char(9) on it adds nothing.
    const int64_t at = position.fromEnd ? length - position.index : position.index;  // 1-based
    if (at >= 1 && at <= length) letters += plateText[static_cast<std::size_t>(at - 1)];
  }
  return letters;
}

void OpenResultLink(std::string_view resultText) {
  if (!resultText.starts_with("http")) return;
  const QUrl url(FromCp1251(resultText), QUrl::TolerantMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return;
  QDesktopServices::openUrl(url);
}

void KindPress(const KindRow& row) {
  for (TPanel* indicator : Form1->IndicatorPanels()) indicator->SetColor(clBtnFace);
  Form1->Edit2->setText(QString());
  Form1->Edit5->setText(QString());
  // Lets pending events run, so the cleared form can repaint before the page load and the scan.
  ProcessMessages();

  PlateKind = row.plateKind;
  SeriesText = AnsiUpperCase(GatherSeriesLetters(TextOf(Form1->Edit1), row));
  Form1->Edit5->setText(QString());
  // The lookup receives RegionNumber as its start, so it starts from 0, not from the previous
  // press's region.
  RegionNumber = 0;
  RegionNumber = LookUpRegion(row);
  ShowRegion(row);

  // A throw here or from the scan skips the recase and the link.
  LoadRegionPage();
  row.scan();

  RecasePlateText(row.recase);
  OpenResultLink(TextOf(Form1->Edit2));
}

// The seventeen kind handlers: one press each with its own row.
void TForm1::Button3Click(QObject*) { KindPress(KindRowOf(1)); }
void TForm1::Button4Click(QObject*) { KindPress(KindRowOf(2)); }
void TForm1::Button5Click(QObject*) { KindPress(KindRowOf(3)); }
void TForm1::Button7Click(QObject*) { KindPress(KindRowOf(5)); }
void TForm1::Button8Click(QObject*) { KindPress(KindRowOf(6)); }
void TForm1::Button9Click(QObject*) { KindPress(KindRowOf(7)); }
void TForm1::Button11Click(QObject*) { KindPress(KindRowOf(8)); }
void TForm1::Button14Click(QObject*) { KindPress(KindRowOf(9)); }
void TForm1::Button15Click(QObject*) { KindPress(KindRowOf(10)); }
void TForm1::Button16Click(QObject*) { KindPress(KindRowOf(11)); }
void TForm1::Button17Click(QObject*) { KindPress(KindRowOf(12)); }
void TForm1::Button18Click(QObject*) { KindPress(KindRowOf(13)); }
void TForm1::Button19Click(QObject*) { KindPress(KindRowOf(14)); }
void TForm1::Button20Click(QObject*) { KindPress(KindRowOf(15)); }
void TForm1::Button21Click(QObject*) { KindPress(KindRowOf(16)); }
void TForm1::Button22Click(QObject*) { KindPress(KindRowOf(17)); }
void TForm1::Button23Click(QObject*) { KindPress(KindRowOf(18)); }
