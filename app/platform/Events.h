// Binds a window's event handler to a control's signal. The handler gets the
// sending control; a failure that leaves it goes to the standard error box.
#pragma once

#include <QObject>

#include "platform/Application.h"

template <class Sender, class Signal, class Form>
void BindEvent(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject*)) {
  QObject::connect(sender, signal, form, [form, sender, handler] {
    Application::Dispatch([&] { (form->*handler)(sender); });
  });
}
