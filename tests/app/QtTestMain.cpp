// The window tests run in one application object, offscreen unless told
// otherwise, with settings of their own (Qt's file dialog keeps some).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QTemporaryDir settings;
  if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  Application application(argc, argv);
  return RUN_ALL_TESTS();
}
