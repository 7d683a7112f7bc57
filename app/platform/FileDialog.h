// An open or save dialog as a component of the window: its settings are kept,
// and Qt's own file dialog is made only while it shows, so nothing reads a
// folder before the user asks for the dialog.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TFileDialog : public QObject {
 public:
  enum class Kind { Open, Save };

  TFileDialog(QWidget* owner, Kind kind);

  Kind DialogKind() const { return kind_; }

  // One filter entry, "description (patterns)"; empty for none. The dialog shows the
  // description only.
  const QString& Filter() const { return filter_; }
  void SetFilter(const QString& filter) { filter_ = filter; }

  // The file proposed when the dialog shows, and after Execute the chosen one
  // with its full path.
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& fileName) { fileName_ = fileName; }

  // The folder the dialog shows first; the current folder when empty.
  const QString& InitialDir() const { return initialDir_; }
  void SetInitialDir(const QString& folder) { initialDir_ = folder; }

  // Shows the dialog and waits for the user: true when a file was chosen.
  bool Execute();

 private:
  Kind kind_;
  QString filter_;
  QString fileName_;
  QString initialDir_;
};
