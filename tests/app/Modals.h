// Drives the modal boxes and dialogs that an action shows, in the order they
// show, as a user would answer them.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class ModalScript {
 public:
  using Handler = std::function<void(QWidget*)>;

  // The handler of the next modal widget that shows.
  ModalScript& Then(Handler handler);

  // Runs the action; each modal widget that shows meanwhile goes to the next
  // handler. A modal widget beyond the script is recorded and rejected, and so
  // is one that a handler leaves open.
  void Run(const std::function<void()>& action);

  int Handled() const { return int(next_); }
  const QStringList& Unexpected() const { return unexpected_; }
  // Every handler ran and nothing else showed.
  bool Complete() const { return next_ == handlers_.size() && unexpected_.isEmpty(); }

 private:
  void Poll();

  std::vector<Handler> handlers_;
  std::size_t next_ = 0;
  QStringList unexpected_;
  QPointer<QWidget> current_;
  int pollsOnCurrent_ = 0;
};

// What a modal widget is, for messages: a box's text or the widget's class.
QString Describe(QWidget* modal);

// Clicks a button of a message box; keeps the box's text and buttons when asked.
ModalScript::Handler Answer(QMessageBox::StandardButton button, QMessageBox** seen = nullptr,
                            QString* text = nullptr);
// Closes the standard error box and keeps its text.
ModalScript::Handler CloseErrorBox(QString* text);
// Chooses a file name in a file dialog.
ModalScript::Handler ChooseFile(const QString& fileName);
// Cancels a dialog.
ModalScript::Handler Cancel();
// Looks at the modal widget first, then hands it on.
ModalScript::Handler Inspect(std::function<void(QWidget*)> look, ModalScript::Handler then);
