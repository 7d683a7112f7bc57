/*
 * Answers the modal widgets that an action opens, in order, from a polling timer. Run starts a 5
 * ms timer and calls the action. The timer only ticks while some event loop runs, such as the one
 * a modal's exec starts. On each tick Poll hands a newly shown modal to the next handler queued by
 * Then. It records and rejects a modal when no handler is left, or when the modal stays open for
 * more than 2000 ticks after its handler. The handler factories check the widget's type; on a
 * mismatch they fail the test with ADD_FAILURE and reject the widget.
 */
#include "Modals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kPollMilliseconds = 5;
constexpr int kLongestOpenPolls = 2000;  // 10 seconds

// QMessageBox derives from QDialog, so it must be tested first to get done(Cancel) rather than a
// plain reject().
void Reject(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    box->done(QMessageBox::Cancel);
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

}  // namespace

QString Describe(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return QStringLiteral("message box: ") + box->text();
  return QString::fromLatin1(modal->metaObject()->className());
}

ModalScript& ModalScript::Then(Handler handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

// The timer lives on the stack only for the length of the action and is stopped before it goes, so
// Poll never runs outside Run.
void ModalScript::Run(const std::function<void()>& action) {
  QTimer timer;
  timer.setInterval(kPollMilliseconds);
  QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
  timer.start();
  action();
  timer.stop();
}

void ModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // Forgets current_ once no modal shows, so a widget shown again later counts as a new modal.
  if (modal == nullptr || !modal->isVisible()) {
    current_ = nullptr;
    return;
  }
  // A modal still open after its handler ran is counted; past kLongestOpenPolls ticks it is
  // recorded as left open and rejected, so a handler that leaves it open cannot hang the test.
  if (modal == current_) {
    if (++pollsOnCurrent_ > kLongestOpenPolls) {
      unexpected_ << QStringLiteral("left open: ") + Describe(modal);
      Reject(modal);
    }
    return;
  }
  current_ = modal;
  pollsOnCurrent_ = 0;
  // next_ advances only when a handler runs, so Handled() and Complete() count modals actually
  // handled.
  if (next_ < handlers_.size()) {
    handlers_[next_++](modal);
  } else {
    unexpected_ << Describe(modal);
    Reject(modal);
  }
}

// Captures the out pointers by value, so the objects they point to must outlive Run. Text and box
// are stored before the click, which may close the box.
ModalScript::Handler Answer(QMessageBox::StandardButton button, QMessageBox** seen, QString* text) {
  return [=](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ADD_FAILURE() << "expected a message box, got " << Describe(modal).toStdString();
      Reject(modal);
      return;
    }
    if (text != nullptr) *text = box->text();
    if (seen != nullptr) *seen = box;
    QAbstractButton* answer = box->button(button);
    // button() returns null when the box has no such standard button.
    if (answer == nullptr) {
      ADD_FAILURE() << "the box has no such button";
      Reject(modal);
      return;
    }
    answer->click();
  };
}

ModalScript::Handler CloseErrorBox(QString* text) {
  return [=](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Only a message box with the Critical icon counts as the error box.
    if (box == nullptr || box->icon() != QMessageBox::Critical) {
      ADD_FAILURE() << "expected the error box, got " << Describe(modal).toStdString();
      Reject(modal);
      return;
    }
    if (text != nullptr) *text = box->text();
    box->done(QMessageBox::Ok);
  };
}

ModalScript::Handler ChooseFile(const QString& fileName) {
  return [=](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      ADD_FAILURE() << "expected a file dialog, got " << Describe(modal).toStdString();
      Reject(modal);
      return;
    }
    dialog->selectFile(fileName);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the dialog's button does
  };
}

ModalScript::Handler Cancel() {
  return [](QWidget* modal) { Reject(modal); };
}

// look sees the widget while it is still open, for example to read its children, before then
// answers it.
ModalScript::Handler Inspect(std::function<void(QWidget*)> look, ModalScript::Handler then) {
  return [look = std::move(look), then = std::move(then)](QWidget* modal) {
    look(modal);
    then(modal);
  };
}
