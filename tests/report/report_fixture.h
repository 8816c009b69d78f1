#pragma once
// A compaction report snapshot as the compaction window hands it over, and
// helpers for the report tests.

#include <QString>
#include <cmath>

#include "app/branddb.h"
#include "platform/surface/imagesurface.h"
#include "report/snapshot.h"

namespace fixture {

inline report::HeaderSnapshot Header() {
  report::HeaderSnapshot h;
  h.labName = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/projects/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("CT-2024/017");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Borrow pit B2, Ban Nong Khai");
  h.soil = QStringLiteral("Lateritic gravel (A-2-4)");
  h.testDate = QDate(2004, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  h.position = QStringLiteral("Sta. 14+350, RT 3.5 m");
  return h;
}

// The graph boxes of the compaction window: the outer box with its frame and
// axis titles, and the plot with its grid and curve.
inline void DrawGraphs(report::CompactionSnapshot& c) {
  surface::ImageSurface outer(QSizeF(c.picgraph1WidthTw, c.picgraph1HeightTw), 15, 1,
                              QColor(224, 224, 224));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  outer.setDrawWidth(2);
  outer.line(10, 10, outer.width() - 80, outer.height() - 80, surface::LineForm::Box);
  outer.setCurrent(2800, outer.height() - 550);
  outer.print(QStringLiteral("Water Content , %"));
  c.picgraph1 = outer.image();

  surface::ImageSurface plot(QSizeF(c.picGraphWidthTw, c.picGraphHeightTw));
  const double W = plot.width(), H = plot.height();
  plot.setForeColor(QColor(192, 192, 192));
  for (int k = 1; k < 10; ++k) plot.line(k * W / 10, 0, k * W / 10, H);
  for (int k = 1; k < 10; ++k) plot.line(0, k * H / 10, W, k * H / 10);
  plot.setForeColor(QColor(Qt::black));
  plot.setDrawWidth(2);
  plot.line(0, 0, W - 15, H - 15, surface::LineForm::Box);
  double px = 0, py = 0;
  for (int i = 0; i <= 60; ++i) {
    const double x = 300 + i * (W - 600) / 60.0;
    const double t = (x - W / 2) / (W / 2);
    const double y = H * (0.25 + 0.55 * t * t);
    if (i > 0) plot.line(px, py, x, y);
    px = x;
    py = y;
  }
  c.picGraph = plot.image();
}

inline report::ReportSnapshot Compaction(const QString& code = QStringLiteral("StdSoil")) {
  report::ReportSnapshot s;
  s.testCode = code;
  s.material = QStringLiteral("Soil");
  report::CompactionSnapshot& c = s.compaction;
  c.header = Header();
  if (code == QLatin1String("ModSoil"))
    c.header.labName = QStringLiteral("การทดสอบการบดอัดแบบสูงกว่ามาตรฐาน\r\nModified Compaction Test");
  c.MSHWt = report::GridTexts(8, QVector<QString>(7));
  const char* wt[8][6] = {{"1", "2", "3", "4", "5", "6"},
                          {"A1", "A2", "A3", "A4", "A5", "A6"},
                          {"95.20", "101.45", "98.10", "104.33", "99.87", "102.60"},
                          {"88.10", "92.30", "87.95", "91.40", "86.71", "87.94"},
                          {"30.05", "29.87", "30.12", "30.20", "29.95", "30.08"},
                          {"7.10", "9.15", "10.15", "12.93", "13.16", "14.66"},
                          {"58.05", "62.43", "57.83", "61.20", "56.76", "57.86"},
                          {"12.23", "14.66", "17.55", "21.13", "23.19", "25.34"}};
  for (int r = 0; r < 8; ++r)
    for (int col = 0; col < 6; ++col) c.MSHWt[r][col + 1] = QString::fromLatin1(wt[r][col]);
  c.MSHDensity = report::GridTexts(7, QVector<QString>(7));
  const char* dn[7][6] = {{"12.00", "15.00", "18.00", "21.00", "24.00", "27.00"},
                          {"5890.00", "6010.00", "6105.00", "6120.00", "6080.00", "6030.00"},
                          {"4210.00", "4210.00", "4210.00", "4210.00", "4210.00", "4210.00"},
                          {"12.23", "14.66", "17.55", "21.13", "23.19", "25.34"},
                          {"1680.00", "1800.00", "1895.00", "1910.00", "1870.00", "1820.00"},
                          {"1.78", "1.91", "2.01", "2.03", "1.98", "1.93"},
                          {"1.59", "1.67", "1.71", "1.67", "1.61", "1.54"}};
  for (int r = 0; r < 7; ++r)
    for (int col = 0; col < 6; ++col) c.MSHDensity[r][col + 1] = QString::fromLatin1(dn[r][col]);
  c.cboLayer = QStringLiteral("3");
  c.cboBlow = QStringLiteral("25");
  c.cboWt = QStringLiteral("2.5 kg");
  c.txtDia = QStringLiteral("10.16");
  c.txtHeight = QStringLiteral("11.64");
  c.txtOMC = QStringLiteral("17.8");
  c.txtDmax = QStringLiteral("1.71");
  DrawGraphs(c);
  return s;
}

// Laboratory names and personnel in the brand database of the program folder.
inline void WriteBrand(const QString& approver = QStringLiteral("Dr. Prasert Wongsa")) {
  branddb::LogoNames n;
  n.dep = QStringLiteral("Soil and Materials Testing Section");
  n.ins = QStringLiteral("Regional Highway Laboratory 4");
  n.cov1 = QStringLiteral("Soil and Materials Testing Section");
  n.cov2 = QStringLiteral("Regional Highway Laboratory 4");
  n.cov3 = QStringLiteral("Khon Kaen");
  branddb::WriteLogoNames(n, nullptr);
  QVector<branddb::Person> persons(branddb::kPersonCount);
  persons[0] = {QStringLiteral("Somchai Jaidee"), QStringLiteral("Tester")};
  persons[1] = {QStringLiteral("Malee Srisuk"), QStringLiteral("Checker")};
  if (!approver.isNull()) persons[2] = {approver, QStringLiteral("Approver")};
  branddb::WritePersons(persons, nullptr);
}

}  // namespace fixture
