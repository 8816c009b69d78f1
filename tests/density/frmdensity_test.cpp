// The field density window as it stands right after its own set-up, before
// the project loader fills it: pages, frames, grids, the compaction choice,
// and where the fields this window adds to the header stand.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "common/colors.h"
#include "common/twips.h"
#include "density/frmdensity.h"
#include "platform/grid/gridwidget.h"

namespace {

using density::GridId;

// Top left corner of a widget in twips of its parent.
QPoint CornerTw(const QWidget* w) {
  return {int(std::lround(twips::FromPx(w->x()))), int(std::lround(twips::FromPx(w->y())))};
}

TEST(FreshDensityWindow, ShowsTheFirstPageEmptyGridsAndNoChoice) {
  frmDensity w;
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  ASSERT_EQ(w.SSTData->count(), 3);
  EXPECT_EQ(w.SSTData->tabText(0), "Sand Cone Calibration");
  EXPECT_EQ(w.SSTData->tabText(1), "In Situ Data");
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  EXPECT_FALSE(w.optStd->isChecked());
  EXPECT_FALSE(w.optMod->isChecked());
  EXPECT_EQ(w.optStd->text(), "Standard Proctor");
  EXPECT_EQ(w.optMod->text(), "Modified Proctor");
  EXPECT_EQ(w.Text2->text(), "Type of Compaction");
  EXPECT_EQ(w.fraSummary->title(), "Summary");
  EXPECT_EQ(w.fraVolume->title(), "Volume of Hole from Sand Cone Method");
  EXPECT_EQ(w.FraDsand->title(), "Density of Sand used Mold");
  EXPECT_FALSE(w.cmdView->isEnabled());
  EXPECT_FALSE(w.tblSave->isEnabled());
  for (GridId id : density::kAllGrids) {
    const density::GridSpec& s = density::Spec(id);
    SCOPED_TRACE(s.name.toStdString());
    GridWidget* g = w.grid(id);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->objectName(), s.name);
    EXPECT_EQ(g->rows(), s.rows);
    EXPECT_FALSE(w.editorBox(id)->isVisibleTo(&w));
    for (int r = 1; r < s.rows; ++r)
      for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(g->text(r, c), "");
        EXPECT_EQ(g->model()->backColor(r, c) == vb::kShaded, density::IsComputed(id, r, c)) << r;
      }
    for (int r : s.mergeRows) EXPECT_TRUE(g->model()->mergeRow(r)) << r;
  }
}

// The calibration grids are wider than their box: every row, the average
// and the sand density included, stands above the horizontal scroll bar.
TEST(FreshDensityWindow, CalibrationRowsStayAboveTheScrollBar) {
  frmDensity w;
  w.resize(twips::ToPx(12030), twips::ToPx(8535));
  w.show();
  for (GridId id : {GridId::Wsand, GridId::Dsand}) {
    GridWidget* g = w.grid(id);
    int rowsPx = 0;
    for (int r = 0; r < g->rows(); ++r) rowsPx += g->rowPixels(r);
    EXPECT_LE(rowsPx + g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth(),
              g->height())
        << g->objectName().toStdString();
    EXPECT_EQ(g->height(), twips::ToPx(density::Spec(id).heightTw));
  }
}

TEST(FreshDensityWindow, HeaderFieldsAndRightColumnStandWhereTheWindowHasThem) {
  frmDensity w;
  struct Case {
    QWidget* widget;
    QPoint tw;
  } cases[] = {
      {w.txtClient, {1200, 240}},  {w.txtID, {9600, 240}},       {w.txtProject, {1200, 600}},
      {w.txtSoil, {5475, 600}},    {w.txtLocation, {1200, 960}}, {w.txtPosition, {5475, 960}},
      {w.lblPosition, {4650, 1005}}, {w.DTPDate, {9960, 3135}},   {w.Text2, {9960, 3600}},
      {w.fraType, {9960, 3960}},   {w.optStd, {240, 200}},       {w.optMod, {240, 500}},
  };
  for (const Case& c : cases) {
    const QPoint at = CornerTw(c.widget);
    EXPECT_NEAR(at.x(), c.tw.x(), 15) << c.widget->objectName().toStdString();
    EXPECT_NEAR(at.y(), c.tw.y(), 15) << c.widget->objectName().toStdString();
  }
  EXPECT_EQ(w.txtPosition->parentWidget(), w.Frame1);
  EXPECT_EQ(w.lblPosition->text(), "Position");
  // The six editors belong to the window itself.
  for (GridId id : density::kAllGrids) EXPECT_EQ(w.editorBox(id)->parentWidget(), &w);
}

}  // namespace
