/*
 * Keeps one global pointer to the application so Instance works anywhere, owns the main form, and
 * sends any exception that escapes event delivery in notify to ShowException's error box.
 */
#include "platform/Application.h"

#include <QMessageBox>

#include <stdexcept>

#include "platform/Text1251.h"

namespace {

Application* theApplication = nullptr;

QString TextOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return FromCp1251(error.what());
  } catch (...) {
    return QStringLiteral("Unknown failure");
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  theApplication = this;
  setApplicationName(QStringLiteral("Vellmark"));
}

Application::~Application() {
  // Deleting through the QPointer does nothing when the main form was already destroyed, since the
  // pointer then reads null.
  delete mainForm_.data();
  theApplication = nullptr;
}

Application* Application::Instance() { return theApplication; }

void Application::ShowException(std::exception_ptr failure) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), TextOf(failure));
}

void Application::Terminate() {
  terminated_ = true;
  if (running_) quit();
}

int Application::Run() {
  if (mainForm_ != nullptr) mainForm_->show();
  // A Terminate made before the loop, such as the one the update check makes during CreateForm,
  // ends the run with 0 without entering exec.
  if (terminated_) {
    terminated_ = false;
    return 0;
  }
  running_ = true;
  const int result = exec();
  running_ = false;
  terminated_ = false;
  return result;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

void ProcessMessages() { QCoreApplication::processEvents(); }
