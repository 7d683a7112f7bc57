#include "platform/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

TFileDialog::TFileDialog(QWidget* owner, Kind kind) : QObject(owner), kind_(kind) {}

bool TFileDialog::Execute() {
  QFileDialog dialog(qobject_cast<QWidget*>(parent()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (kind_ == Kind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
  }
  // A name that does not exist can be typed, as in the system's dialog.
  dialog.setFileMode(QFileDialog::AnyFile);
  // The entry shows its description only; its patterns still select the files.
  if (!filter_.isEmpty()) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filter_);
  }
  dialog.setDirectory(initialDir_.isEmpty() ? QDir::currentPath() : initialDir_);
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = chosen.first();
  return true;
}
