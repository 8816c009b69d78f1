// Every test program starts a QApplication (offscreen unless told otherwise)
// before GoogleTest runs, so widget and drawing tests work headless.
#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testsupport::PrepareApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
