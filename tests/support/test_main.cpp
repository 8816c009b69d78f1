// Every test program starts a QApplication (offscreen unless told otherwise)
// before GoogleTest runs, so widget and drawing tests work headless. Above
// the common layer the application gets the program's own style first.
#include <gtest/gtest.h>

#include <QApplication>

#ifdef SOILLAB_TEST_STYLE
void ApplyTestStyle();
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#ifdef SOILLAB_TEST_STYLE
  ApplyTestStyle();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
