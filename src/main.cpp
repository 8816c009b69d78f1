#include <QApplication>

#include "app/appstyle.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ApplyApplicationStyle();
  return 0;
}
