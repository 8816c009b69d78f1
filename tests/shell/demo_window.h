/*
 * Builds a TestWindow whose first page holds an eight-row mass grid and a seven-row density grid,
 * each in a captioned frame, plus an empty second page. Each grid gets a QLineEdit driven by its
 * own CellEditor. The two editors are linked as peers, and a mouse move over the tab surface or
 * any tab change calls hideWithPeers on the mass editor. The mass editor also names the density
 * grid in alsoClear, so a right-click column deletion clears both grids.
 */
#pragma once
// A test window on the shell: one page with a water-content grid and a
// density grid laid out as in the compaction window, each with its floating
// editor, and an empty second page.

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "shell/celleditor.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "shell/testwindow.h"
#include "platform/grid/gridwidget.h"

class DemoWindow : public TestWindow {
 public:
  // Public so the tests reach the grids, boxes and editors directly.
  GridWidget* MSHWt = nullptr;
  GridWidget* MSHDensity = nullptr;
  QLineEdit* txtData = nullptr;
  QLineEdit* txtData1 = nullptr;
  CellEditor* wtEditor = nullptr;
  CellEditor* densityEditor = nullptr;

  explicit DemoWindow(QWidget* parent = nullptr) : TestWindow(parent) {
    setTitle(QStringLiteral("การทดสอบการบดอัดดินแบบมาตรฐาน\r\nStandard Compaction Test"), 0xC00000);
    setStatusText(QStringLiteral("Database File is /tmp/TALU_demo.mdb"));
    QWidget* page = addPage(QStringLiteral("Properties Determination"));
    addPage(QStringLiteral("Compaction Parameters Determination"));

    auto* wtFrame = frame(page, QStringLiteral("Water Content Determination"), 120, 460, 9495, 2445);
    MSHWt = new GridWidget(wtFrame);
    PlaceTw(MSHWt, 120, 240, 9255, 2095);
    GridModel* wt = MSHWt->model();
    wt->setRows(8);
    wt->setCols(7);
    // The text before ';' gives the column headings and the text after it the row captions.
    wt->setFormatString(QStringLiteral(
        "|^1 |^2 |^3 |^4 |^5 |^6 ;Sample No.  |Moisture Can No. |Mass of Can + Wet Soil, (g) "
        "|Mass of Can + Dry Soil, (g) |Mass of Can, (g) |Mass of Water, (g) |Mass of Dry Soil, (g) "
        "|Water Content, (%)"));
    // Column 0 gets 2500, and each sample column gets (9255 - 2500) / 6 = 1125.83, rounded to
    // 1126.
    sizeColumns(wt, 9255);
    // Row 0 is 35 taller than the rest: 2095 / 8 = 261.875, so 297 for row 0 and 262 for the
    // others.
    wt->setRowHeight(0, int(std::lround(2095 / 8.0 + 35)));
    for (int r = 1; r < 8; ++r) wt->setRowHeight(r, int(std::lround(2095 / 8.0)));
    // Rows 5 to 7 are shaded as computed rows.
    shade(wt, 5, 7);

    auto* dFrame = frame(page, QStringLiteral("Dry Density Determination"), 120, 3100, 9495, 2200);
    MSHDensity = new GridWidget(dFrame);
    PlaceTw(MSHDensity, 120, 240, 9255, 1830);
    GridModel* d = MSHDensity->model();
    d->setRows(7);
    d->setCols(7);
    // With no fixed row, row 0 is an input row; the current cell starts at 0,1.
    d->setFixedRows(0);
    d->setCurrent(0, 1);
    const char* caps[] = {"Assumed Water Content, (%)", "Mass of Wet Soil + Mold, (g)",
                          "Mass of Mold, (g)", "Water Content, (%)",
                          "Mass of Wet Soil in Mold, (g) ", "Wet Density, (g/cm^3)",
                          "Dry  Density, (g/cm^3)"};
    for (int r = 0; r < 7; ++r) d->setText(r, 0, QString::fromLatin1(caps[r]));
    sizeColumns(d, 9255);
    // 1830 / 7 = 261.43, so rows 0 to 5 get 260 and row 6, 20 taller, gets 281.
    for (int r = 0; r < 6; ++r) d->setRowHeight(r, int(std::lround(1830 / 7.0 - 1)));
    d->setRowHeight(6, int(std::lround(1830 / 7.0 + 20)));
    shade(d, 3, 6);

    // The boxes are children of the window rather than the grids, so their geometry is in window
    // coordinates.
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData1 = new QLineEdit(this);
    txtData1->setObjectName(QStringLiteral("txtData1"));
    // The mass editor receives the density model for its alsoClear list.
    wtEditor = new CellEditor(txtData, MSHWt, WaterContentEditor(d), this);
    densityEditor = new CellEditor(txtData1, MSHDensity, DensityEditor(), this);
    wtEditor->linkPeer(densityEditor);
    connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { wtEditor->hideWithPeers(); });
    connect(SSTData, &QTabWidget::currentChanged, this, [this](int) { wtEditor->hideWithPeers(); });
  }

 private:
  // Editors set up as the compaction window's: masses stored through "#0.00",
  // "/" repeating the mould of the previous sample.
  static CellEditor::Options WaterContentEditor(GridModel* density) {
    CellEditor::Options o;
    o.firstRow = 1;
    o.lastRowOffset = 4;
    o.bandFactor = 5.5;
    o.store = [](const GridModel&, int row, int, const QString& t) {
      // Row 1 is stored as typed. Other rows go through "#0.00", so "12.3" is stored as "12.30".
      return row == 1 ? t : num::FormatText(t, u"#0.00");
    };
    o.rightClickDeletesColumn = true;
    o.alsoClear.append(density);
    return o;
  }
  static CellEditor::Options DensityEditor() {
    CellEditor::Options o;
    o.firstRow = 0;
    o.lastRowOffset = 5;
    o.bandFactor = 3.5;
    o.store = [](const GridModel& g, int row, int col, const QString& t) {
      // A "/" in row 2, from column 2 on, is replaced by the row-2 text of the column to its left.
      // In column 1 or any other row it stays as typed.
      if (row == 2 && col >= 2 && t == QStringLiteral("/")) return g.text(2, col - 1);
      return t;
    };
    return o;
  }
  CaptionFrame* frame(QWidget* page, const QString& caption, int l, int t, int w, int h) {
    auto* f = new CaptionFrame(caption, page);
    f->setCaptionColor(0x800080);
    placeOnPage(f, l, t, w, h);
    return f;
  }
  static void sizeColumns(GridModel* g, int gridWidthTw) {
    g->setColWidth(0, 2500);
    for (int c = 1; c < g->cols(); ++c) g->setColWidth(c, int(std::lround((gridWidthTw - 2500) / 6.0)));
  }
  // Shades rows r0 to r1 inclusive across every column except the caption column.
  static void shade(GridModel* g, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = 1; c < g->cols(); ++c) g->setBackColor(r, c, vb::kShaded);
  }
};
