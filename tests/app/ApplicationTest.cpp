// The application object: the standard error box, the loop and its end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

#include "CataloguePages.h"
#include "Cp1251.h"
#include "LoopbackServer.h"
#include "Modals.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Events.h"

namespace {

// The handler always throws, and runs counts how often it was entered. A count of 2 shows the
// second click still reached the handler after the first error box.
class FailingHandlerForm : public QWidget {
 public:
  FailingHandlerForm() : button(new QPushButton(this)) { BindEvent(button, &QPushButton::clicked, this, &FailingHandlerForm::Fail); }
  void Fail(QObject*) {
    ++runs;
    // The text is in Windows-1251 bytes, yet the test expects the box to show it equal to the
    // UTF-8 literal, so the box decodes the exception text as Windows-1251.
    throw std::runtime_error(W1251("Сбой: 'AB' is not a valid integer value"));
  }
  QPushButton* button;
  int runs = 0;
};

// An object whose event handling fails outside any bound handler.
class FailingReceiver : public QObject {
 public:
  // Only QEvent::User throws; every other event goes to QObject so the object otherwise behaves
  // normally.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("failed in an event");
    return QObject::event(event);
  }
};

TEST(ApplicationTest, AFailureThatLeavesAHandlerIsShownAndTheWindowGoesOn) {
  FailingHandlerForm form;
  QString shown;
  ModalScript script;
  // Two boxes are expected. The first one's text is captured, and the second is closed without
  // keeping it.
  script.Then(CloseErrorBox(&shown)).Then(CloseErrorBox(nullptr));
  script.Run([&] {
    form.button->click();
    form.button->click();
  });
  EXPECT_TRUE(script.Complete()) << script.Unexpected().join(u'\n').toStdString();
  EXPECT_EQ(shown, QString::fromUtf8("Сбой: 'AB' is not a valid integer value"));
  EXPECT_EQ(form.runs, 2);
}

TEST(ApplicationTest, NotifyShowsAFailureOfAnyEvent) {
  FailingReceiver receiver;
  QString shown;
  ModalScript script;
  script.Then(CloseErrorBox(&shown));
  script.Run([&] {
    // The event is posted and then dispatched by processEvents. The failure is thrown while no
    // bound handler is running, so the box must come from the application's notify.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
  });
  EXPECT_TRUE(script.Complete()) << script.Unexpected().join(u'\n').toStdString();
  EXPECT_EQ(shown, QStringLiteral("failed in an event"));
}

TEST(ApplicationTest, Button2EndsTheRunningLoop) {
  Application* application = Application::Instance();
  ASSERT_FALSE(application->Terminated());
  const std::string savedRoot = SiteRoot;
  SiteRoot = UnreachableRoot();  // the update check finds no site and is silent
  TForm1* form = application->CreateForm<TForm1>();
  // The root is restored as soon as the form exists, so later tests use the site they set.
  SiteRoot = savedRoot;
  // A zero-delay single shot runs only once Run's loop processes events. Because Button2 is the
  // context object, the call is dropped if the button is destroyed first.
  QTimer::singleShot(0, form->Button2, [form] { form->Button2->click(); });
  EXPECT_EQ(application->Run(), 0);
  // The flag is cleared when Run returns, so a later test can run the loop again.
  EXPECT_FALSE(application->Terminated());
  delete form;
  // Deleting the main form clears the application's MainForm.
  EXPECT_EQ(application->MainForm(), nullptr);
}

TEST(ApplicationTest, ARequestToEndBeforeTheLoopTakesEffectWhenItStarts) {
  Application* application = Application::Instance();
  TForm1 form;
  // The click handler is called directly, with no loop running. It only sets Terminated, which Run
  // then honours.
  form.Button2Click(form.Button2);
  EXPECT_TRUE(application->Terminated());
  EXPECT_EQ(application->Run(), 0);  // returns at once instead of waiting for events
  EXPECT_FALSE(application->Terminated());
}

}  // namespace
