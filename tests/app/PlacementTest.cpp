// Where the window shows: centred on the primary screen's work area with its frame, on an
// offscreen desktop whose windows have frames (run with --desktop=wide or --desktop=low).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>
#include <string>

#include "Unit1.h"
#include "platform/Application.h"

namespace {

// The window shown, with its frame known.
QRect ShownFrame(TForm1& form) {
  form.show();
  QCoreApplication::processEvents();
  return form.frameGeometry();
}

TEST(PlacementTest, TheWindowIsCentredFrameIncluded) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(QGuiApplication::primaryScreen()->name(), QStringLiteral("wide"));
  TForm1 form;
  const QRect frame = ShownFrame(form);
  ASSERT_GT(frame.width(), form.width()) << "the desktop gives no frame";
  ASSERT_GT(frame.height(), form.height());
  EXPECT_EQ(form.size(), QSize(936, 771));
  EXPECT_EQ(frame.center(), area.center());
}

TEST(PlacementTest, AWindowTallerThanTheScreenKeepsItsTitleBarOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(QGuiApplication::primaryScreen()->name(), QStringLiteral("low"));
  TForm1 form;
  const QRect frame = ShownFrame(form);
  ASSERT_GT(frame.height(), area.height());
  EXPECT_EQ(frame.top(), area.top());
  EXPECT_EQ(frame.center().x(), area.center().x());
}

}  // namespace

int main(int argc, char** argv) {
  std::string desktop = "wide";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--desktop=", 10) == 0) desktop = argv[i] + 10;
  const std::string platform = "offscreen:configfile=" OFFSCREEN_DESKTOPS "/" + desktop + ".json";
  qputenv("QT_QPA_PLATFORM", platform.c_str());
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  Application application(argc, argv);
  return RUN_ALL_TESTS();
}
