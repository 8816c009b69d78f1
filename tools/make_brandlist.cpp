// Build step: makes BrandList/ (Logo.mdb and the default logos) in the folder
// given on the command line.
#include <QGuiApplication>
#include <cstdio>

#include "store/brandlist.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_brandlist FOLDER\n");
    return 2;
  }
  QString error;
  if (!MakeFreshBrandList(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "make_brandlist: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
