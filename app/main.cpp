// Vellmark: start, message loop, end.
#include "Unit1.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  // Form1 is set as the window's creation begins; its creation handler (the
  // update check) runs before the window is shown.
  application.CreateForm<TForm1>();
  return application.Run();
}
