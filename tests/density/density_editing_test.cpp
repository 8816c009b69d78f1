// Editing the field density grids: where Enter and the arrow keys go, which
// presses open an editor, what Enter stores, and the shared floating editor
// driven with these rules over the water content and summary grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "common/state.h"
#include "density/density_celleditors.h"
#include "density/density_editing.h"
#include "density_fixture.h"
#include "platform/grid/gridwidget.h"

using namespace density;

namespace {

// Band holds the last row and the last column that the keyboard can reach in one grid.
struct Band {
  int R, C;
};

// The band is read from a freshly shaped model, because LastInputRow and LastInputCol look at the
// model as well as the grid id.
Band BandOf(GridId id) {
  GridModel g;
  ShapeGrid(g, id);
  return {LastInputRow(g, id), LastInputCol(g, id)};
}

// Wsand stops at column 3, so only three of its six determination columns take keys. Water reaches
// row 3 and column 6, and Summary has a single input row.
TEST(DensityEditing, KeyboardBandOfEachGrid) {
  struct Case {
    GridId id;
    int R, C;
  } cases[] = {{GridId::Wsand, 2, 3}, {GridId::Dsand, 4, 3}, {GridId::Wsoil, 2, 6},
               {GridId::Volume, 2, 6}, {GridId::Water, 3, 6}, {GridId::Summary, 1, 6}};
  for (const Case& k : cases) {
    const Band b = BandOf(k.id);
    EXPECT_EQ(b.R, k.R) << Spec(k.id).name.toStdString();
    EXPECT_EQ(b.C, k.C) << Spec(k.id).name.toStdString();
    // The band is exactly the input rows: no computed cell is reached by a key.
    EXPECT_EQ(b.R, Spec(k.id).lastInputRow) << Spec(k.id).name.toStdString();
  }
}

// EnterMove goes down a column to the band's last row and then to row 1 of the next column. For
// example, the Water band is (3, 6), so Enter from (3,1) goes to (1,2). From the last input cell,
// or from a cell outside the band such as Wsand (1,5), the cursor stays where it is.
TEST(DensityEditing, EnterRunsDownEachColumnThenToTheNext) {
  struct Case {
    GridId id;
    CellPos from, to;
  } cases[] = {
      {GridId::Water, {1, 1}, {2, 1}},
      {GridId::Water, {3, 1}, {1, 2}},
      {GridId::Water, {3, 6}, {3, 6}},    // the last input cell stays
      {GridId::Wsand, {2, 3}, {2, 3}},
      {GridId::Wsand, {1, 5}, {1, 5}},    // beyond the keyboard band: stays
      {GridId::Wsand, {2, 2}, {1, 3}},
      {GridId::Summary, {1, 4}, {1, 5}},  // one input row: moves right
      {GridId::Summary, {1, 6}, {1, 6}},
      {GridId::Dsand, {4, 1}, {1, 2}},
  };
  for (const Case& k : cases) {
    const Band b = BandOf(k.id);
    // The cursor position goes in as `from`, and the band limits are passed as plain numbers.
    EXPECT_EQ(EnterMove(k.from, b.R, b.C), k.to)
        << Spec(k.id).name.toStdString() << " " << k.from.row << "," << k.from.col;
  }
}

// ArrowKeyMove returns the target cell and whether the editor reloads its text. At the band's
// edge, Left at column 1, Up at row 1 and Down at row 4 give reload false, and so does any
// non-arrow key. Right at the last column wraps to column 1 of the next row, so (2,3) goes to
// (3,1). At the final cell (4,3), Right stays in place but still reloads.
TEST(DensityEditing, ArrowKeysMoveInsideTheBand) {
  struct Case {
    CellPos from;
    int key;
    CellPos to;
    bool reload;
  } cases[] = {  // MSHDsand: rows 1-4, columns 1-3
      {{2, 3}, Qt::Key_Right, {3, 1}, true},
      {{4, 3}, Qt::Key_Right, {4, 3}, true},
      {{2, 2}, Qt::Key_Right, {2, 3}, true},
      {{2, 1}, Qt::Key_Left, {2, 1}, false},
      {{3, 2}, Qt::Key_Left, {3, 1}, true},
      {{1, 2}, Qt::Key_Up, {1, 2}, false},
      {{2, 2}, Qt::Key_Up, {1, 2}, true},
      {{3, 2}, Qt::Key_Down, {4, 2}, true},
      {{4, 2}, Qt::Key_Down, {4, 2}, false},
      {{2, 2}, Qt::Key_A, {2, 2}, false},
  };
  const Band b = BandOf(GridId::Dsand);
  for (const Case& k : cases) {
    const ArrowMove m = ArrowKeyMove(k.from, k.key, b.R, b.C);
    EXPECT_EQ(m.to, k.to) << k.from.row << "," << k.from.col << " key " << k.key;
    EXPECT_EQ(m.reload, k.reload) << k.from.row << "," << k.from.col << " key " << k.key;
  }
}

// InPressBand takes a y offset and a row height. For Water the row height is 327 and lastInputRow
// is 3, so bandRows is 4. A press at 4*327-1 = 1307 lands in the band, and one at 1309 lands on
// the first computed row.
TEST(DensityEditing, PressBandIsTheCaptionAndInputRows) {
  for (GridId id : kAllGrids) {
    SCOPED_TRACE(Spec(id).name.toStdString());
    const double h = RowHeightTw(id);
    // The band reaches to the last input row; the first computed row is out.
    const int bandRows = Spec(id).lastInputRow + 1;
    EXPECT_TRUE(InPressBand(id, 1, h));
    EXPECT_TRUE(InPressBand(id, bandRows * h - 1, h));
    EXPECT_FALSE(InPressBand(id, bandRows * h + 1, h));
    EXPECT_EQ(Editor(id).bandRows, bandRows);
  }
}

// Partners pair both ways, so taking the partner twice leads back to the same grid. EscapeHides
// lists the text boxes that one Escape hides.
TEST(DensityEditing, EditorsPartnersAndEscape) {
  EXPECT_EQ(Editor(GridId::Wsand).partner, GridId::Dsand);
  EXPECT_EQ(Editor(GridId::Volume).partner, GridId::Wsoil);
  EXPECT_EQ(Editor(GridId::Summary).partner, GridId::Water);
  for (GridId id : kAllGrids) EXPECT_EQ(Editor(Editor(id).partner).partner, id);
  EXPECT_TRUE(Editor(GridId::Wsand).selectOnPress);
  EXPECT_TRUE(Editor(GridId::Dsand).selectOnPress);
  EXPECT_FALSE(Editor(GridId::Wsoil).selectOnPress);
  EXPECT_FALSE(Editor(GridId::Summary).arrowKeys);
  EXPECT_EQ(EscapeHides(GridId::Dsand), (QStringList{"txtData", "txtData1"}));
  EXPECT_EQ(EscapeHides(GridId::Volume), (QStringList{"txtData", "txtData1", "txtData2", "txtData3"}));
  EXPECT_EQ(EscapeHides(GridId::Summary).size(), 6);
  EXPECT_EQ(kHeaderChain.first(), "txtClient");
  // In the header chain, cboTest comes directly after txtPosition.
  EXPECT_EQ(kHeaderChain.indexOf("cboTest"), kHeaderChain.indexOf("txtPosition") + 1);
}

// StoreText only trims the text. It applies no mask and no numeric check, so "12.50" keeps its
// zero and "abc" is kept as typed. The Water editor's store returns the trimmed text it wrote to
// (1,1).
TEST(DensityEditing, EnterStoresTheTrimmedTextAsTyped) {
  EXPECT_EQ(StoreText(QStringLiteral("  12.5  ")), "12.5");
  EXPECT_EQ(StoreText(QStringLiteral("abc")), "abc");
  EXPECT_EQ(StoreText(QStringLiteral("12.50")), "12.50");  // no mask
  EXPECT_EQ(StoreText(QStringLiteral("   ")), "");
  GridModel g;
  const auto o = EditorOptions(GridId::Water);
  EXPECT_EQ(o.store(g, 1, 1, StoreText(QStringLiteral(" 7.25 "))), "7.25");
}

// The water content and summary grids of tab page 2 with their editors, as
// the window will hold them.
class EditorsOnPage2 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting the shared gGridClicked flag keeps a click from an earlier test from carrying into
    // this one.
    gGridClicked = false;
    window.resize(700, 420);
    auto* layout = new QVBoxLayout(&window);
    ShapeGrid(water, GridId::Water);
    ShapeGrid(summary, GridId::Summary);
    waterGrid = new GridWidget(&water, &window);
    summaryGrid = new GridWidget(&summary, &window);
    layout->addWidget(waterGrid);
    layout->addWidget(summaryGrid);
    txtData4 = new QLineEdit(&window);
    txtData5 = new QLineEdit(&window);
    waterEditor = new CellEditor(txtData4, waterGrid, EditorOptions(GridId::Water), &window);
    summaryEditor = new CellEditor(txtData5, summaryGrid, EditorOptions(GridId::Summary), &window);
    // The two editors are linked, so a press on one grid hides the other grid's box.
    waterEditor->linkPeer(summaryEditor);
    window.show();
    // Key clicks only reach the line edits once the window is active, so the test stops here if it
    // never becomes active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void press(GridWidget* g, int r, int c) {
    // The cell centre is shifted by the viewport's offset inside the grid, because the click is
    // sent to the viewport widget.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, c).center() - g->viewport()->pos());
    QCoreApplication::processEvents();
    // A second pass runs events that were posted while the first pass was being handled.
    QCoreApplication::processEvents();
  }
  void key(QWidget* box, Qt::Key k) {
    QTest::keyClick(box, k);
    QCoreApplication::processEvents();
  }

  QWidget window;
  GridModel water, summary;
  GridWidget* waterGrid = nullptr;
  GridWidget* summaryGrid = nullptr;
  QLineEdit* txtData4 = nullptr;
  QLineEdit* txtData5 = nullptr;
  CellEditor* waterEditor = nullptr;
  CellEditor* summaryEditor = nullptr;
};

// The padded text is stored trimmed, and Enter moves the cursor down to (2,1).
TEST_F(EditorsOnPage2, TypingRunsThroughTheInputCells) {
  press(waterGrid, 1, 1);
  ASSERT_TRUE(txtData4->isVisible());
  QTest::keyClicks(txtData4, QStringLiteral("  12.5  "));
  key(txtData4, Qt::Key_Return);
  EXPECT_EQ(water.text(1, 1), "12.5");
  EXPECT_EQ(water.row(), 2);
  EXPECT_EQ(water.col(), 1);
  // setCurrent moves the cursor without a press. Row 3 is Water's last input row, so the next
  // Enter wraps to (1,2).
  water.setCurrent(3, 1);
  txtData4->setText(QStringLiteral("abc"));
  key(txtData4, Qt::Key_Return);
  EXPECT_EQ(water.text(3, 1), "abc");
  EXPECT_EQ(water.row(), 1);
  EXPECT_EQ(water.col(), 2);

  // Down replaces what was typed by the next cell's text; nothing is stored.
  txtData4->setText(QStringLiteral("99"));
  key(txtData4, Qt::Key_Down);
  // The typed "99" was discarded when Down reloaded the text of (2,2), so (1,2) stays empty.
  EXPECT_EQ(water.text(1, 2), "");
  EXPECT_EQ(water.row(), 2);

  // A press on the summary grid hides the partner; Enter there moves right.
  press(summaryGrid, 1, 4);
  EXPECT_FALSE(txtData4->isVisible());
  ASSERT_TRUE(txtData5->isVisible());
  txtData5->setText(QStringLiteral("1.85"));
  // Summary has only one input row, so Enter moves the cursor from column 4 to column 5.
  key(txtData5, Qt::Key_Return);
  EXPECT_EQ(summary.text(1, 4), "1.85");
  EXPECT_EQ(summary.col(), 5);

  // Escape hides without storing.
  txtData5->setText(QStringLiteral("2.00"));
  key(txtData5, Qt::Key_Escape);
  EXPECT_FALSE(txtData5->isVisible());
  EXPECT_EQ(summary.text(1, 5), "");
}

// A press on a computed cell hides the open editor rather than moving it there. Row 4 is Water's
// first computed row, and on Summary every row after 1 is computed.
TEST_F(EditorsOnPage2, ComputedRowsCannotBeReached) {
  press(waterGrid, 1, 1);
  ASSERT_TRUE(txtData4->isVisible());
  press(waterGrid, 4, 2);  // mass of water: computed
  EXPECT_FALSE(txtData4->isVisible());
  press(summaryGrid, 2, 1);  // wet density: computed
  EXPECT_FALSE(txtData5->isVisible());
  EXPECT_FALSE(txtData4->isVisible());
}

}  // namespace
