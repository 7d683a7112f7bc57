// Button1Click: choose a photograph, show it and take the plate text from its
// file name.
#include "KindPress.h"
#include "Unit1.h"
#include "platform/Errors.h"
#include "platform/Picture.h"

void TForm1::Button1Click(QObject*) {
  // Cleared before the dialog, so a cancelled dialog still leaves the plate text, series and
  // indicators reset.
  Edit1->setText(QString());
  SeriesText.clear();
  for (TPanel* indicator : IndicatorPanels()) indicator->SetColor(clBtnFace);

  if (!OpenDialog1->Execute()) return;
  const QString fullName = OpenDialog1->FileName();
  // -1 when there is no slash, so the folder is empty and the whole name is kept.
  const qsizetype separator = fullName.lastIndexOf(u'/');

  ChangeCurrentFolder(fullName.left(separator + 1));
  Edit1->setText(fullName.mid(separator + 1));

  Image1->Clear();
  try {
    // The bare file name loads from the folder just made current.
    Image1->SetPicture(LoadPictureFile(Edit1->text()));
  } catch (const EInvalidGraphic&) {
    Image1->Clear();
  }

  const QString fileName = Edit1->text();
  // Cuts at the first full stop: "a.b.jpg" becomes "a".
  const qsizetype fullStop = fileName.indexOf(u'.');
  Edit1->setText(fullStop < 0 ? fileName : fileName.left(fullStop));

  for (TPanel* panel : Panels()) panel->SetParentBackground(false);
}
