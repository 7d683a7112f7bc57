// The application object: start, message loop, end, and the standard error box
// for every failure that leaves an event handler.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <utility>

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;

  // The one instance, or null before it exists.
  static Application* Instance();

  // Shows a failure in the standard error box with the failure's own text
  // (Windows-1251) and returns when the box is closed.
  static void ShowException(std::exception_ptr failure);

  // Dispatches one event handler: a failure that leaves it goes to the error box.
  template <class Handler>
  static void Dispatch(Handler&& handler) {
    try {
      std::forward<Handler>(handler)();
    } catch (...) {
      ShowException(std::current_exception());
    }
  }

  // Creates a form and runs its creation handler before the form is ever
  // shown; the first form created becomes the main window.
  template <class Form>
  Form* CreateForm() {
    auto* form = new Form;
    if (mainForm_ == nullptr) mainForm_ = form;
    form->FormCreate(form);
    return form;
  }

  QWidget* MainForm() const { return mainForm_; }

  // Asks the application to end: the message loop ends once the handler in
  // progress has returned, or as soon as it starts when it is not running yet.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows the main window and runs the message loop until the application is
  // asked to end. A request made before takes effect at once (and is consumed).
  int Run();

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QPointer<QWidget> mainForm_;
  bool terminated_ = false;
  bool running_ = false;
};

// Processes the pending window messages once.
void ProcessMessages();
