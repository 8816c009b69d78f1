/*
 * Builds and runs the CBR test window. The constructor lays out a right-hand column and four pages
 * of grids, graph boxes and text boxes, gives each input grid a floating cell editor, registers
 * the storage table and connects the buttons to their handlers. The handlers pass grid models to
 * the calculation functions, draw the graphs those functions return into picture boxes, and keep
 * copies for the report. cmdCal enables cmdLPen, and cmdLPen enables cmdView and cmdCBR and may
 * open the design page. resetForLoad clears everything before a load. afterLoad and recordsToSave
 * handle the soaking code and the swell and penetration columns beyond the storage table.
 */
#include "cbr/frmcbr.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "report/grid_texts.h"
#include "cbr/cbr_calc.h"
#include "cbr/cbr_editing.h"
#include "cbr/cbr_graph.h"
#include "cbr/cbr_report_data.h"
#include "cbr/cbr_storage.h"
#include "common/colors.h"
#include "common/state.h"
#include "common/text.h"
#include "common/twips.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

using namespace cbr;

namespace {

// Colours of the window (&HBBGGRR).
constexpr uint32_t kFrameCaption = 0x800080;    // purple: the page frames
constexpr uint32_t kColumnRule = 0x0000C0;      // dark red rules in the right column
constexpr uint32_t kCbrTypeBanner = 0x00C000;   // green: "Type of CBR"
constexpr uint32_t kCompactionBannerBack = 0xC000C0;  // purple: "Type of Compaction"
constexpr uint32_t kPageButtonBack = 0xE0E0E0;  // the buttons on the pages
constexpr uint32_t kLabelHover = 0xE0E0E0;      // a graph label under the mouse
constexpr uint32_t kDesignText = 0x0000FF;      // txtCBR: red on light cyan
constexpr uint32_t kDesignBack = 0xFFFFC0;

// Sizes are in twips. A 255-twip label set beside a 315-twip box sits (315 - 255) / 2 = 30 twips
// lower, which centres it on the box.
constexpr int kBoxHeightTw = 315;
constexpr int kLabelHeightTw = 255;

// The shape beside a legend label: the graph's marker of that mould or penetration.
class MarkerShape : public QWidget {
 public:
  // The order follows moulds 1, 2 and 3, as both legends index it.
  enum Kind { HollowCircle, FilledCircle, HollowSquare };
  MarkerShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

 protected:
  // The 1.5-pixel inset keeps the 1-pixel antialiased outline inside the widget. Only FilledCircle
  // gets a solid black brush.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kind_ == FilledCircle ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (kind_ == HollowSquare) p.drawRect(r);
    else p.drawEllipse(r);
  }

 private:
  Kind kind_;
};


QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(QString::fromLatin1(name));
  o->setFont(TestWindow::FormFont());
  return o;
}

// With `icon` set, the button carries the hand icon at 24 x 24 pixels.
QPushButton* MakePageButton(QWidget* parent, const char* name, const QString& caption, bool icon) {
  auto* b = icon ? new QPushButton(TestWindow::HandIcon(), caption, parent)
                 : new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIconSize(QSize(24, 24));
  b->setFont(TestWindow::FormFont(8.25, true));
  TestWindow::SetButtonBack(b, kPageButtonBack);
  return b;
}

TitleBox* MakeBanner(QWidget* parent, const char* name, const QString& text, uint32_t back) {
  auto* t = new TitleBox(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setText(text);
  t->setBackColor(back);
  return t;
}

CaptionFrame* MakeCaptionFrame(QWidget* parent, const char* name, const QString& caption) {
  auto* f = new CaptionFrame(caption, parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setCaptionColor(kFrameCaption);
  return f;
}

GridWidget* MakeGrid(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* g = new GridWidget(parent);
  g->setObjectName(QString::fromLatin1(name));
  TestWindow::PlaceTw(g, left, top, width, height);
  return g;
}

// Nothing happens unless mergeCells is set. Rows 0 to mergeRowsUpTo are all marked, so
// mergeRowsUpTo = 1 marks rows 0 and 1. Every column is marked only when mergeAllCols is set.
void ApplyMerge(GridModel& g, const GridMerge& m) {
  if (!m.mergeCells) return;
  for (int r = 0; r <= m.mergeRowsUpTo; ++r) g.setMergeRow(r, true);
  if (m.mergeAllCols)
    for (int c = 0; c < g.cols(); ++c) g.setMergeCol(c, true);
}



// Keys other than the four arrows give nothing, and arrowRule then returns no move for them.
std::optional<Arrow> ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Left: return Arrow::Left;
    case Qt::Key_Up: return Arrow::Up;
    case Qt::Key_Right: return Arrow::Right;
    case Qt::Key_Down: return Arrow::Down;
    default: return std::nullopt;
  }
}

// A floating editor that follows the CBR editing rules of its grid.
CellEditor::Options EditorOptions(EditGrid kind) {
  // The CBR editing functions (PressOn, EnterKey, ArrowKey) move the grid's current cell
  // themselves. Each rule then reports the resulting cell, with the reload and refused flags those
  // functions return.
  CellEditor::Options o;
  o.firstRow = FirstInputRow(kind);
  o.followCell = true;
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  o.selectOnPress = true;
  // The press's pixel height is turned into twips for PressOn. A press on a date cell is ignored
  // here, because the grid's mouseDown connection in buildEditors opens the picker.
  o.pressRule = [kind](const GridModel& g, int, int, const QPoint& pos) {
    switch (PressOn(kind, g, twips::FromPx(pos.y()))) {
      case PressAction::OpenEditor: return CellEditor::Press::Show;
      case PressAction::OpenDatePicker: return CellEditor::Press::Ignore;  // the window opens it
      case PressAction::Hide: break;
    }
    return CellEditor::Press::Hide;
  };
  // EnterKey has already moved g's current cell, so g.row() and g.col() are the cell to go to.
  o.enterRule = [kind](GridModel& g, int, int) {
    const KeyOutcome out = EnterKey(kind, g);
    return CellEditor::Move{g.row(), g.col(), out.reload, out.refused};
  };
  o.arrowRule = [kind](GridModel& g, int key, int, int) -> std::optional<CellEditor::Move> {
    const std::optional<Arrow> arrow = ArrowOf(key);
    if (!arrow) return std::nullopt;
    const KeyOutcome out = ArrowKey(kind, g, *arrow);
    return CellEditor::Move{g.row(), g.col(), out.reload, out.refused};
  };
  return o;
}

}  // namespace

frmCBR::frmCBR(QWidget* parent) : TestWindow(parent) {
  setObjectName(QStringLiteral("frmCBR"));
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);
  // The CBR window's buttons keep their colours under the mouse.
  removeHoverButton(cmdCal);
  removeHoverButton(cmdView);
  // The header fields are kept in each of the six specimen records.
  setHeaderRecords(kSpecimenRecords);

  // The pages must be built before shapeGrids, buildEditors and MakeCbrStorage, since all three
  // use the grids and boxes the pages create.
  buildRightColumn();
  QWidget* page0 = addPage(QStringLiteral("Compaction Data"));
  QWidget* page1 = addPage(QStringLiteral("CBR Data"));
  QWidget* page2 = addPage(QStringLiteral("Load - Penetration Curve"));
  QWidget* page3 = addPage(QStringLiteral("CBR Determination"));
  buildPage0(page0);
  buildPage1(page1);
  buildPage2(page2);
  buildPage3(page3);
  shapeGrids();
  fixGridBars();
  buildEditors();
  setStorage(MakeCbrStorage(*this));

  // Wraps a handler so that it runs under RunGuarded with the window as parent. The bool results
  // of handlers are dropped when they run from a click.
  auto guarded = [this](auto f) { return [this, f] { RunGuarded([this, f] { f(); }, this); }; };
  connect(cmdCal, &QPushButton::clicked, this, guarded([this] { cmdCal_Click(); }));
  connect(cmdPen, &QPushButton::clicked, this, guarded([this] { cmdPen_Click(); }));
  connect(cmdLPen, &QPushButton::clicked, this, guarded([this] { cmdLPen_Click(); }));
  connect(cmdCBR, &QPushButton::clicked, this, guarded([this] { cmdCBR_Click(); }));
  connect(optUnsoak, &QRadioButton::clicked, this, guarded([this] { setSoaking(Soaking::Unsoaked); }));
  connect(optSoak, &QRadioButton::clicked, this, guarded([this] { setSoaking(Soaking::Soaked); }));
  connect(optBoth, &QRadioButton::clicked, this, guarded([this] { setSoaking(Soaking::Both); }));
  connect(optStd, &QRadioButton::clicked, this,
          guarded([this] { chooseCompaction(CompactionSource::Standard); }));
  connect(optMod, &QRadioButton::clicked, this,
          guarded([this] { chooseCompaction(CompactionSource::Modified); }));
  // Ticking a mould's box redraws that mould's curve, as a click on its label does.
  const std::array<QCheckBox*, 3> boxes{chkMold1, chkMold2, chkMold3};
  for (int m = 1; m <= kMoulds; ++m)
    connect(boxes[m - 1], &QCheckBox::clicked, this, guarded([this, m] { lblMold_Click(m); }));
  // A move over the tab surface closes the editors and drops the penetration rows left blank at
  // the end.
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] {
    hideTextEditors();
    DropTrailingBlankRows(*MSHPenetrate1->model());
  });
  // A change of page keeps the editors: they belong to the window, not to a
  // page, and what was typed into one waits there for Enter.

  resetForLoad();
}

frmCBR::~frmCBR() = default;

// ------------------------------------------------------------------ layout

void frmCBR::buildRightColumn() {
  // The test date stands in the header frame with the other header fields,
  // above the sample; the left column's boxes make room for it.
  for (QLineEdit* box : {txtClient, txtProject, txtLocation}) {
    // Only the width changes, so each box ends at 5400 twips and leaves room for the date on its
    // right.
    const QRect g = box->geometry();
    box->setGeometry(g.x(), g.y(), twips::ToPx(5400) - g.x(), g.height());
  }
  // (315 - 255) / 2 = 30 twips, which centres each label on its box.
  const int labelTop = (kBoxHeightTw - kLabelHeightTw) / 2;
  // Moved into the header frame Frame1. The positions below are relative to that frame.
  lblDate->setParent(Frame1);
  DTPDate->setParent(Frame1);
  PlaceTw(lblDate, 5520, 240 + labelTop, 960, kLabelHeightTw);
  PlaceTw(DTPDate, 6540, 240, 1930, kBoxHeightTw);
  PlaceTw(lblSoil, 5520, 960 + labelTop, 960, kLabelHeightTw);
  PlaceTw(txtSoil, 6540, 960, 1930, kBoxHeightTw);
  // A widget given a new parent is hidden by Qt, so both must be shown again.
  lblDate->show();
  DTPDate->show();

  // The banner's text box shows its first line.
  Text2 = MakeBanner(this, "Text2", QStringLiteral("Type of CBR"), kCbrTypeBanner);
  PlaceTw(Text2, 9960, 2400, 1920, 315);
  auto* frame = MakeCaptionFrame(this, "Frame3", QString());
  PlaceTw(frame, 9960, 2880, 1920, 1080);
  optUnsoak = MakeOption(frame, "optUnsoak", QStringLiteral("Unsoaked"));
  optSoak = MakeOption(frame, "optSoak", QStringLiteral("Soaked"));
  optBoth = MakeOption(frame, "optBoth", QStringLiteral("Both"));
  PlaceTw(optUnsoak, 240, 150, 1560, 255);
  PlaceTw(optSoak, 240, 450, 1560, 255);
  PlaceTw(optBoth, 240, 750, 1560, 255);
  // This exclusive group lets one soaking option be checked at a time. resetForLoad briefly turns
  // the exclusivity off.
  soakingGroup_ = new QButtonGroup(this);
  for (QRadioButton* o : {optUnsoak, optSoak, optBoth}) soakingGroup_->addButton(o);
  // The base window creates these two buttons; here they are placed in the right column below the
  // soaking frame.
  PlaceTw(cmdCal, 9960, 5040, 1920, 495);
  PlaceTw(cmdView, 9960, 5640, 1920, 495);
}

void frmCBR::buildPage0(QWidget* page) {
  fraWater = MakeCaptionFrame(page, "fraWater", QStringLiteral("Water Content Determination"));
  placeOnPage(fraWater, 110, 510, 9495, 1800);
  MSHWater = MakeGrid(fraWater, "MSHWater", 120, 240, WaterGrid::kWidthTw, WaterGrid::kHeightTw);

  fraCompaction = MakeCaptionFrame(page, "fraCompaction", QStringLiteral("Dry Density Determination"));
  placeOnPage(fraCompaction, 110, 2430, 9495, 2520);
  MSHCompaction = MakeGrid(fraCompaction, "MSHCompaction", 120, 240, CompactionGrid::kWidthTw,
                           CompactionGrid::kHeightTw);
}

void frmCBR::buildPage1(QWidget* page) {
  fraSwell = MakeCaptionFrame(page, "fraSwell", QStringLiteral("Swelling Data"));
  placeOnPage(fraSwell, 110, 370, 7215, 2280);
  // The swell grid and its heading grid start at the same point in the frame. The heading is
  // raised above the grid next.
  MSHSwell = MakeGrid(fraSwell, "MSHSwell", 120, 240, SwellGrid::kWidthTw, SwellGrid::kHeightTw);
  // The headings lie over the swell grid's three fixed rows.
  MSHHswell = MakeGrid(fraSwell, "MSHHswell", 120, 240, SwellHeadGrid::kWidthTw,
                       SwellHeadGrid::kHeightTw);
  MSHHswell->raise();
  // The heading never takes keyboard focus or shows a current cell, so typing stays in MSHSwell.
  MSHHswell->setFocusPolicy(Qt::NoFocus);
  MSHHswell->setHighlightCurrent(false);

  auto label = [this, page](const QString& text, int left, int top, int width) {
    auto* l = MakeLabel(page, text, left, top, width, kLabelHeightTw);
    placeOnPage(l, left, top, width, kLabelHeightTw);
    return l;
  };
  label(QStringLiteral("K Constant"), 7440, 600, 960);
  txtK = MakeBox(page, "txtK");
  placeOnPage(txtK, 8430, 570, 630, kBoxHeightTw);
  label(QStringLiteral("lb/div"), 9120, 600, 495);
  label(QStringLiteral("Surcharge"), 7440, 1020, 960);
  txtWeight = MakeBox(page, "txtWeight");
  placeOnPage(txtWeight, 8430, 990, 630, kBoxHeightTw);
  label(QStringLiteral("kg"), 9120, 1020, 495);
  addSelectAllOnClick(txtK);
  addSelectAllOnClick(txtWeight);
  cmdPen = MakePageButton(page, "cmdPen", QStringLiteral("Penetration Intervals"), false);
  placeOnPage(cmdPen, 7440, 1560, 2175, 495);

  fraPenetration = MakeCaptionFrame(page, "fraPenetration", QStringLiteral("Penetration Data"));
  placeOnPage(fraPenetration, 110, 2710, 9495, 2580);
  // The heading grid takes the top of the frame, and the readings grid starts 1200 twips down,
  // under it.
  MSHPenetrate = MakeGrid(fraPenetration, "MSHPenetrate", 120, 240, PenetrationHeadGrid::kWidthTw,
                          PenetrationHeadGrid::kHeightTw);
  MSHPenetrate->setFocusPolicy(Qt::NoFocus);
  MSHPenetrate->setHighlightCurrent(false);
  MSHPenetrate1 = MakeGrid(fraPenetration, "MSHPenetrate1", 120, 1200, PenetrationGrid::kWidthTw,
                           PenetrationGrid::kHeightTw);

  // The picker stays hidden until openSwellDatePicker puts it over a date cell. Dates show as
  // day/month/year.
  dtpSwell = new QDateEdit(page);
  dtpSwell->setObjectName(QStringLiteral("dtpSwell"));
  dtpSwell->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  dtpSwell->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtpSwell->setCalendarPopup(true);
  dtpSwell->setFont(FormFont());
  dtpSwell->hide();
  // settingPicker_ keeps a date set by code from being written back into the grid.
  connect(dtpSwell, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    if (!settingPicker_) RunGuarded([this, d] { swellDatePicked(d); }, this);
  });
}

void frmCBR::buildPage2(QWidget* page) {
  // The outer box carries the graph's background colour. picgraph1 is the plot area inside it, at
  // the plot offset.
  picGraph = new surface::PictureBox(QSizeF(kGraphWidthTw, kGraphHeightTw), vb::Color(kGraphBack), page);
  picGraph->setObjectName(QStringLiteral("picGraph"));
  placeOnPage(picGraph, 120, 420, int(kGraphWidthTw), int(kGraphHeightTw));
  picgraph1 = new surface::PictureBox(QSizeF(kPlotWidthTw, kPlotHeightTw),
                                      vb::Color(vb::kWindowBackground), picGraph);
  picgraph1->setObjectName(QStringLiteral("picgraph1"));
  picgraph1->move(twips::ToPx(kPlotLeftTw), twips::ToPx(kPlotTopTw));

  // The legend: each mould's marker and name in its curve's colour.
  Frame6 = MakeCaptionFrame(page, "Frame6", QString());
  placeOnPage(Frame6, 5400, 380, 1950, 1150);
  const MarkerShape::Kind markers[3] = {MarkerShape::HollowCircle, MarkerShape::FilledCircle,
                                        MarkerShape::HollowSquare};
  for (int m = 1; m <= kMoulds; ++m) {
    auto* shape = new MarkerShape(markers[m - 1], Frame6);
    PlaceTw(shape, 180, 210 + (m - 1) * 300 + 45, 150, 150);
    auto* l = MakeLabel(Frame6, QStringLiteral("Mold No.%1").arg(m), 480, 210 + (m - 1) * 300, 1350,
                        kLabelHeightTw);
    SetTextColor(l, kMouldColor[m - 1]);
  }

  Frame7 = MakeCaptionFrame(page, "Frame7", QStringLiteral("Correction of Curves"));
  placeOnPage(Frame7, 7440, 380, 2175, 1150);
  // Mouse tracking and the filter let moves over the frame's free area reach eventFilter, which
  // resets the labels' hover.
  Frame7->setMouseTracking(true);
  Frame7->installEventFilter(this);
  const char* checkNames[3] = {"chkMold1", "chkMold2", "chkMold3"};
  const char* labelNames[3] = {"lblMold1", "lblMold2", "lblMold3"};
  // The widgets are gathered in arrays in the loop and then stored in the named members.
  std::array<QCheckBox*, 3> checks{};
  std::array<QLabel*, 3> labels{};
  for (int m = 1; m <= kMoulds; ++m) {
    const int top = 240 + (m - 1) * 290;
    auto* c = new QCheckBox(Frame7);
    c->setObjectName(QString::fromLatin1(checkNames[m - 1]));
    PlaceTw(c, 180, top, 270, kLabelHeightTw);
    auto* l = MakeLabel(Frame7, QStringLiteral("Mold No.%1").arg(m), 510, top, 1200, kLabelHeightTw);
    l->setObjectName(QString::fromLatin1(labelNames[m - 1]));
    SetTextColor(l, kMouldColor[m - 1]);
    // Auto-fill makes the Window colour that setLabelHover changes visible.
    l->setAutoFillBackground(true);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    checks[m - 1] = c;
    labels[m - 1] = l;
  }
  chkMold1 = checks[0];
  chkMold2 = checks[1];
  chkMold3 = checks[2];
  lblMold1 = labels[0];
  lblMold2 = labels[1];
  lblMold3 = labels[2];

  // Created at 0,0 in the page; placeOnPage then sets its place.
  mshLPC = MakeGrid(page, "mshLPC", 0, 0, ResultsGrid::kWidthTw, ResultsGrid::kHeightTw);
  placeOnPage(mshLPC, 5520, 1650, ResultsGrid::kWidthTw, ResultsGrid::kHeightTw);
  mshLPC->setFocusPolicy(Qt::NoFocus);
  mshLPC->setHighlightCurrent(false);

  cmdLPen = MakePageButton(page, "cmdLPen", QStringLiteral("Load-Penetration Curve"), true);
  placeOnPage(cmdLPen, 5520, 2745, int(ResultsGrid::kWidthTw), 495);

  Text4 = MakeBanner(page, "Text4", QStringLiteral("Type of Compaction"), kCompactionBannerBack);
  placeOnPage(Text4, 5520, 3345, int(ResultsGrid::kWidthTw), 375);
  auto* frame = MakeCaptionFrame(page, "Frame5", QString());
  placeOnPage(frame, 5520, 3840, 1830, 960);
  optStd = MakeOption(frame, "optStd", QStringLiteral("Standard Proctor"));
  optMod = MakeOption(frame, "optMod", QStringLiteral("Modified Proctor"));
  PlaceTw(optStd, 150, 210, 1620, 255);
  PlaceTw(optMod, 150, 570, 1620, 255);
  compactionGroup_ = new QButtonGroup(this);
  compactionGroup_->addButton(optStd);
  compactionGroup_->addButton(optMod);

  // `box` is a reference, so each call assigns the member passed, such as txtOMC.
  auto row = [this, page](const QString& caption, QLineEdit*& box, const char* name,
                          const QString& unit, int top) {
    auto* l = MakeLabel(page, caption, 0, 0, 480, kLabelHeightTw);
    placeOnPage(l, 7500, top + 30, 480, kLabelHeightTw);
    box = MakeBox(page, name);
    placeOnPage(box, 8010, top, 840, kBoxHeightTw);
    auto* u = MakeLabel(page, unit, 0, 0, 600, kLabelHeightTw);
    placeOnPage(u, 8910, top + 30, 700, kLabelHeightTw);
    addSelectAllOnClick(box);
  };
  row(QStringLiteral("OMC"), txtOMC, "txtOMC", QStringLiteral("%"), 3990);
  // These boxes are filled from the project file by chooseCompaction.
  row(QStringLiteral("MDD"), txtMDD, "txtMDD", QStringLiteral("g/cm^3"), 4410);
}

void frmCBR::buildPage3(QWidget* page) {
  Frame4 = MakeCaptionFrame(page, "Frame4", QString());
  placeOnPage(Frame4, 110, 370, 5415, 4935);
  picGraph2 = new surface::PictureBox(QSizeF(kGraphWidthTw, kGraphHeightTw), vb::Color(kGraphBack),
                                      Frame4);
  picGraph2->setObjectName(QStringLiteral("picGraph2"));
  PlaceTw(picGraph2, 120, 240, int(kGraphWidthTw), int(kGraphHeightTw));
  picGraph3 = new surface::PictureBox(QSizeF(kPlotWidthTw, kPlotHeightTw),
                                      vb::Color(vb::kWindowBackground), picGraph2);
  picGraph3->setObjectName(QStringLiteral("picGraph3"));
  picGraph3->move(twips::ToPx(kPlotLeftTw), twips::ToPx(kPlotTopTw));

  // Every group on the right of this page shares this left edge and width.
  const int x = 5580, w = 4035;
  txtCompaction = MakeBanner(page, "txtCompaction", cbr::kCompactionBanner, kCompactionBannerBack);
  placeOnPage(txtCompaction, x, 420, w, 450);

  fraParameters = MakeCaptionFrame(page, "fraParameters", QStringLiteral("Compaction Parameters"));
  placeOnPage(fraParameters, x, 960, w, 1050);
  auto param = [this](const QString& caption, QLineEdit*& box, const char* name,
                      const QString& unit, int top) {
    MakeLabel(fraParameters, caption, 100, top + 30, 2640, kLabelHeightTw);
    box = MakeBox(fraParameters, name);
    PlaceTw(box, 2760, top, 600, kBoxHeightTw);
    MakeLabel(fraParameters, unit, 3400, top + 30, 600, kLabelHeightTw);
  };
  param(QStringLiteral("Optimum Moisture Content (OMC)"), txtOMC1, "txtOMC1", QStringLiteral("%"), 270);
  param(QStringLiteral("Maximum Dry Density (MDD)"), txtMDD1, "txtMDD1", QStringLiteral("g/cm^3"), 630);

  Frame8 = MakeCaptionFrame(page, "Frame8", QString());
  placeOnPage(Frame8, x, 2100, w, 840);
  Frame8->setMouseTracking(true);
  Frame8->installEventFilter(this);
  auto graphLabel = [this](const char* name, const QString& caption, uint32_t color,
                           MarkerShape::Kind marker, int top) {
    auto* shape = new MarkerShape(marker, Frame8);
    PlaceTw(shape, 300, top + 52, 150, 150);
    auto* l = MakeLabel(Frame8, caption, 600, top, 1500, kLabelHeightTw);
    l->setObjectName(QString::fromLatin1(name));
    SetTextColor(l, color);
    l->setAutoFillBackground(true);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    return l;
  };
  lbl01 = graphLabel("lbl01", QStringLiteral("CBR at 0.1 in."), kCbr01Color, MarkerShape::HollowCircle, 210);
  lbl02 = graphLabel("lbl02", QStringLiteral("CBR at 0.2 in."), kCbr02Color, MarkerShape::FilledCircle, 510);

  Frame11 = MakeCaptionFrame(page, "Frame11", QString());
  placeOnPage(Frame11, x, 3030, w, 720);
  MakeLabel(Frame11, QStringLiteral("CBR at"), 150, 270, 600, kLabelHeightTw);
  cboCBR = new QComboBox(Frame11);
  cboCBR->setObjectName(QStringLiteral("cboCBR"));
  // Editable without insertion: a typed percentage stays in the edit text and is not added to the
  // list. RunDesignCbr reads currentText.
  cboCBR->setEditable(true);
  cboCBR->setInsertPolicy(QComboBox::NoInsert);
  cboCBR->setFont(FormFont());
  cboCBR->addItems({QStringLiteral("95%"), QStringLiteral("90%")});
  PlaceTw(cboCBR, 750, 240, 840, kBoxHeightTw);
  MakeLabel(Frame11, QStringLiteral("of MDD is"), 1680, 270, 840, kLabelHeightTw);
  txtCBR = MakeBox(Frame11, "txtCBR");
  // Only cmdCBR_Click writes the design CBR here.
  txtCBR->setReadOnly(true);
  txtCBR->setAlignment(Qt::AlignCenter);
  {
    QPalette pal = txtCBR->palette();
    pal.setColor(QPalette::Base, vb::Color(kDesignBack));
    pal.setColor(QPalette::Text, vb::Color(kDesignText));
    txtCBR->setPalette(pal);
  }
  PlaceTw(txtCBR, 2550, 240, 840, kBoxHeightTw);
  MakeLabel(Frame11, QStringLiteral("%"), 3480, 270, 300, kLabelHeightTw);

  cmdCBR = MakePageButton(page, "cmdCBR", QStringLiteral("CBR Value from Graph"), true);
  placeOnPage(cmdCBR, x, 3870, w, 495);
}

void frmCBR::shapeGrids() {
  GridModel& water = *MSHWater->model();
  GridModel& comp = *MSHCompaction->model();
  ShapeWaterGrid(water);
  ShapeCompactionGrid(comp);
  ShapeSwellHeadGrid(*MSHHswell->model(), comp);
  ShapeSwellGrid(*MSHSwell->model());
  ShapePenetrationHeadGrid(*MSHPenetrate->model(), comp);
  ShapePenetrationGrid(*MSHPenetrate1->model(), *MSHPenetrate->model());
  ShapeResultsGrid(*mshLPC->model());
  // Readings stand centred under their centred headings.
  for (GridWidget* g : {MSHSwell, MSHPenetrate1})
    for (int c = 0; c < g->cols(); ++c) g->model()->setColAlignment(c, GridModel::AlignCenter);
  // The merges are applied after shaping, on the shaped cells.
  ApplyMerge(water, kWaterMerge);
  ApplyMerge(comp, kCompactionMerge);
  ApplyMerge(*MSHHswell->model(), kSwellHeadMerge);
  ApplyMerge(*MSHPenetrate->model(), kPenetrationHeadMerge);
}

void frmCBR::fixGridBars() {
  // Grids sized to their cells show no scroll bars; the penetration grid
  // scrolls down its rows.
  for (GridWidget* g : {MSHWater, MSHCompaction, MSHHswell, MSHSwell, MSHPenetrate, mshLPC}) {
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // The penetration grid keeps its vertical scroll bar policy, so it can scroll through its rows.
  MSHPenetrate1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frmCBR::buildEditors() {
  // The editors belong to the window, over whichever page shows.
  txtData = MakeBox(this, "txtData");
  txtData1 = MakeBox(this, "txtData1");
  txtData2 = MakeBox(this, "txtData2");
  txtData3 = MakeBox(this, "txtData3");
  waterEditor = new CellEditor(txtData, MSHWater, EditorOptions(EditGrid::Water), this);
  compactionEditor =
      new CellEditor(txtData1, MSHCompaction, EditorOptions(EditGrid::Compaction), this);
  swellEditor = new CellEditor(txtData2, MSHSwell, EditorOptions(EditGrid::Swell), this);
  penetrationEditor = new CellEditor(txtData3, MSHPenetrate1,
                                     EditorOptions(EditGrid::Penetration), this);
  const std::array<CellEditor*, 4> editors{waterEditor, compactionEditor, swellEditor,
                                           penetrationEditor};
  // Each editor is linked to every editor, itself included.
  for (CellEditor* a : editors)
    for (CellEditor* b : editors) a->linkPeer(b);
  // Installed after the editors' own filters, so it sees their keys first.
  for (QLineEdit* box : {txtData, txtData1, txtData2, txtData3}) box->installEventFilter(this);
  // Escape in the penetration editor drops the rows left without a penetration.
  connect(penetrationEditor, &CellEditor::escapePressed, this,
          [this] { DropTrailingBlankRows(*MSHPenetrate1->model()); });
  // A press on the swell grid's date column opens the date picker; a press
  // that hides the editor hides the picker too.
  connect(MSHSwell, &GridWidget::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint& pos) {
            // This uses the same PressOn decision as the editor's pressRule. The editor ignores a
            // date press, and this connection opens the picker for it instead.
            switch (PressOn(EditGrid::Swell, *MSHSwell->model(), twips::FromPx(pos.y()))) {
              case PressAction::OpenDatePicker: openSwellDatePicker(); break;
              case PressAction::Hide: dtpSwell->hide(); break;
              case PressAction::OpenEditor: break;
            }
          });
}

void frmCBR::paintEvent(QPaintEvent* event) {
  TestWindow::paintEvent(event);
  QPainter p(this);
  // Two rules across the right-hand column, around the soaking condition.
  p.setPen(QPen(vb::Color(kColumnRule), 2));
  // The rules run across the right column (9960 to 11880 twips). One lies at 2760, between the
  // "Type of CBR" banner and its frame; the other at 4800, between that frame and cmdCal.
  for (int y : {2760, 4800})
    p.drawLine(QPointF(twips::ToPxF(9960), twips::ToPxF(y)), QPointF(twips::ToPxF(11880), twips::ToPxF(y)));
}

bool frmCBR::eventFilter(QObject* watched, QEvent* event) {
  // Events for the editor boxes: Escape drops typed text, and a box hidden from view commits it to
  // the grid. Both then go on to the base filter.
  if (CellEditor* editor = editorOf(watched)) {
    if (event->type() == QEvent::KeyPress) {
      // Escape hides the editors and drops what was typed in them.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) dropTypedText();
    } else if (event->type() == QEvent::HideToParent) {
      enterTypedText(editor);
    }
    return TestWindow::eventFilter(watched, event);
  }
  // These are the five labels that react to hover and click.
  const std::array<QLabel*, 5> labels{lblMold1, lblMold2, lblMold3, lbl01, lbl02};
  auto* label = qobject_cast<QLabel*>(watched);
  if (label && std::find(labels.begin(), labels.end(), label) != labels.end()) {
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
        setLabelHover(label, true);
        break;
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A release counts as a click only with the left button and inside the label, so a press
        // dragged off the label does nothing.
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
          RunGuarded(
              [this, label] {
                // Each mould label redraws its own curve; lbl01 and lbl02 draw the density graph
                // at 0.1 in. and 0.2 in. respectively.
                if (label == lblMold1) lblMold_Click(1);
                else if (label == lblMold2) lblMold_Click(2);
                else if (label == lblMold3) lblMold_Click(3);
                else if (label == lbl01) lblDensity_Click(Penetration::At01);
                else lblDensity_Click(Penetration::At02);
              },
              this);
        }
        break;
      }
      default:
        break;
    }
  } else if ((watched == Frame7 || watched == Frame8) && event->type() == QEvent::MouseMove) {
    // The free area of the frame puts its labels back to rest (a move over a
    // label reaches its frame too).
    auto* frame = static_cast<QWidget*>(watched);
    // If a label lies under the pointer, its hover is left as it is.
    const QWidget* under = frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (std::find(labels.begin(), labels.end(), under) != labels.end())
      return TestWindow::eventFilter(watched, event);
    if (watched == Frame7)
      for (QLabel* l : {lblMold1, lblMold2, lblMold3}) setLabelHover(l, false);
    else
      for (QLabel* l : {lbl01, lbl02}) setLabelHover(l, false);
  }
  return TestWindow::eventFilter(watched, event);
}

void frmCBR::setLabelHover(QLabel* label, bool on) {
  QPalette pal = label->palette();
  // The label's Window colour switches between the hover colour and the button face colour.
  pal.setColor(QPalette::Window, vb::Color(on ? kLabelHover : vb::kButtonFace));
  label->setPalette(pal);
}

// ------------------------------------------------------------------- state

void frmCBR::resetForLoad() {
  TestWindow::resetForLoad();
  // The load replaces every cell: nothing typed is kept.
  dropTypedText();
  hideTextEditors();
  dtpSwell->hide();
  // -1 marks that no picker cell is open, and swellDatePicked then ignores dates.
  pickerRow_ = pickerCol_ = -1;
  for (QButtonGroup* g : {soakingGroup_, compactionGroup_}) {
    // No option chosen: the group lets go of its button for a moment.
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
  }
  for (GridWidget* g : {MSHWater, MSHCompaction, mshLPC}) g->model()->clearCells();
  GridModel& swell = *MSHSwell->model();
  // Swell rows from 1 down are emptied. Row 0 keeps its texts.
  for (int r = 1; r < swell.rows(); ++r)
    for (int c = 0; c < swell.cols(); ++c) swell.setText(r, c, QString());
  // The grids are shaped again after clearing, so their layout is rebuilt.
  shapeGrids();
  MSHSwell->setEnabled(true);
  for (QLineEdit* box : {txtK, txtWeight, txtOMC, txtMDD, txtOMC1, txtMDD1, txtCBR}) box->clear();
  txtCompaction->setText(cbr::kCompactionBanner);
  cboCBR->setCurrentIndex(-1);
  // With no index and a blank edit text, the combo shows no percentage chosen.
  cboCBR->setEditText(QStringLiteral(" "));
  for (QCheckBox* c : {chkMold1, chkMold2, chkMold3}) c->setChecked(false);
  for (QLabel* l : {lblMold1, lblMold2, lblMold3, lbl01, lbl02}) setLabelHover(l, false);
  moldCorrection_ = {0, 0, 0};
  designComputed_ = false;
  clearGraphs();
  // The design page (tab 3) stays closed until a curves run opens it.
  SSTData->setTabEnabled(3, false);
  cmdLPen->setEnabled(false);
  cmdCBR->setEnabled(false);
  cmdView->setEnabled(false);
}

// Runs after the storage table has filled the boxes and grids. The soaking code is read from the
// first record.
bool frmCBR::afterLoad(const db::Recordset& rs, QString*) {
  // The stored condition is selected as a click selects it; any other text
  // selects none.
  if (const Soaking s = SoakingFromCode(rs.value(0, prefix() + QStringLiteral("typ"))); s != Soaking::None)
    setSoaking(s);
  LoadSwellAndPenetration(rs, prefix(), *MSHSwell->model(), *MSHPenetrate1->model());
  return true;
}

// The base records come first. The soaking code is added to each of the first six records that
// exist. The swell and penetration columns come last; they may grow the records to 20 or refuse
// the save.
bool frmCBR::recordsToSave(QVector<QVector<projectdb::FieldValue>>* records, QString* error) const {
  if (!TestWindow::recordsToSave(records, error)) return false;
  const QString code = SoakingCode(soaking());
  for (int i = 0; i < kSpecimenRecords && i < records->size(); ++i)
    (*records)[i].push_back({prefix() + QStringLiteral("typ"), code, QStringLiteral("Type of CBR")});
  return AddSwellAndPenetration(*MSHSwell->model(), *MSHPenetrate1->model(), prefix(), records, error);
}

void frmCBR::previewClosed() {}

// Resetting the copies means the report gets no graph until one is drawn again.
void frmCBR::clearGraphs() {
  for (surface::PictureBox* box : {picGraph, picgraph1, picGraph2, picGraph3}) box->surface().cls();
  penetrationGraph_.reset();
  densityGraph_.reset();
}

void frmCBR::hideTextEditors() {
  for (CellEditor* e : {waterEditor, compactionEditor, swellEditor, penetrationEditor}) e->hideEditor();
}

// Returns the editor whose box is `box`, or null for any other object, including null.
CellEditor* frmCBR::editorOf(QObject* box) const {
  if (!box) return nullptr;
  for (CellEditor* e : {waterEditor, compactionEditor, swellEditor, penetrationEditor})
    if (e && e->box() == box) return e;
  return nullptr;
}

void frmCBR::enterTypedText(CellEditor* editor) {
  // The box's text was typed by hand since it last took a cell's text; the
  // grid's current cell is still that cell, as a change of cell reloads the
  // box.
  auto* box = qobject_cast<QLineEdit*>(editor->box());
  // An unmodified box has nothing to commit. The flag is cleared first, so a second hide writes
  // nothing.
  if (!box || !box->isModified()) return;
  box->setModified(false);
  GridModel& g = *editor->grid()->model();
  // The text is written trimmed, and only when the current cell lies inside the grid.
  if (g.inRange(g.row(), g.col())) g.setText(g.row(), g.col(), TrimBlanks(box->text()));
}

void frmCBR::dropTypedText() {
  for (QLineEdit* box : {txtData, txtData1, txtData2, txtData3}) box->setModified(false);
}

// Each graph is given as its outer box and its plot area.
GraphBoxes frmCBR::penetrationBoxes() { return {picGraph->surface(), picgraph1->surface()}; }
GraphBoxes frmCBR::densityBoxes() { return {picGraph2->surface(), picGraph3->surface()}; }

// ---------------------------------------------------------------- handlers

Soaking frmCBR::soaking() const {
  // Soaking::None is returned when no option is checked, as after resetForLoad.
  if (optUnsoak->isChecked()) return Soaking::Unsoaked;
  if (optSoak->isChecked()) return Soaking::Soaked;
  if (optBoth->isChecked()) return Soaking::Both;
  return Soaking::None;
}

void frmCBR::setSoaking(Soaking s) {
  switch (s) {
    case Soaking::Unsoaked: optUnsoak->setChecked(true); break;
    case Soaking::Soaked: optSoak->setChecked(true); break;
    case Soaking::Both: optBoth->setChecked(true); break;
    // None returns before ApplySoaking, so the grids and the swell grid stay as they were.
    case Soaking::None: return;
  }
  // ApplySoaking adjusts the grids for the condition and returns whether swell readings apply.
  // When they don't, the swell editor and the date picker are closed so nothing is typed into the
  // disabled grid.
  const bool swell = ApplySoaking(s, *MSHWater->model(), *MSHCompaction->model(), *mshLPC->model());
  MSHSwell->setEnabled(swell);
  if (!swell) {
    swellEditor->hideEditor();
    dtpSwell->hide();
  }
}

std::optional<CompactionSource> frmCBR::compactionSource() const {
  if (optStd->isChecked()) return CompactionSource::Standard;
  if (optMod->isChecked()) return CompactionSource::Modified;
  return std::nullopt;
}

// The option is checked even when reading fails, and then the boxes keep their old values.
bool frmCBR::chooseCompaction(CompactionSource source) {
  (source == CompactionSource::Standard ? optStd : optMod)->setChecked(true);
  const std::optional<CompactionSourceQuery> q = CompactionSourceFor(source, material());
  // The preset message covers the case where CompactionSourceFor gives no query for the material.
  // The later calls fill `error` themselves.
  QString error = QStringLiteral("The window was opened for no material.");
  db::Connection conn;
  db::Recordset rs;
  // The checks run in order: a missing query stops before the project file is opened.
  if (!q || !OpenProjectDb(conn, gCurrentFile, &error) ||
      !projectdb::ReadTable(conn, q->table, &rs, &error)) {
    // The boxes keep what they showed.
    showMessage(QStringLiteral("Error"),
                QStringLiteral("The optimum moisture content and maximum dry density could not be "
                               "read from the project file.\n") +
                    error,
                true);
    return false;
  }
  // The compaction window stores the same values in each of its records.
  const QString omc = rs.value(0, q->omcColumn);
  const QString mdd = rs.value(0, q->mddColumn);
  // Both the page 2 boxes and the page 3 parameter boxes get the same values.
  txtOMC->setText(omc);
  txtMDD->setText(mdd);
  txtOMC1->setText(omc);
  txtMDD1->setText(mdd);
  txtCompaction->setText(q->typeText);
  return true;
}

bool frmCBR::cmdCal_Click() {
  // The five grids go in together with the K text and the soaking condition. Calculate writes its
  // results into the grids.
  const CalcResult res =
      Calculate({*MSHWater->model(), *MSHCompaction->model(), *mshLPC->model(), *MSHSwell->model(),
                 *MSHPenetrate1->model()},
                txtK->text(), soaking());
  if (!res.ok) {
    // A failure without a message returns quietly.
    if (res.error) showMessage(*res.error);
    return false;
  }
  // Only a successful calculation lets the curves be drawn.
  cmdLPen->setEnabled(true);
  return true;
}

void frmCBR::cmdPen_Click() {
  // PenetrationIntervals fills the penetration column. The current cell is then scrolled into
  // view.
  PenetrationIntervals(*MSHPenetrate1->model());
  MSHPenetrate1->ensureCellVisible(MSHPenetrate1->row(), MSHPenetrate1->col());
  // Typing goes on from the last standard penetration.
  for (CellEditor* e : {waterEditor, compactionEditor, swellEditor}) e->hideEditor();
  penetrationEditor->showAtCurrent(false);
}

bool frmCBR::cmdLPen_Click() {
  const std::array<bool, 3> ticked{chkMold1->isChecked(), chkMold2->isChecked(), chkMold3->isChecked()};
  CurvesResult res = RunLoadPenetrationCurves(*MSHPenetrate1->model(), *mshLPC->model(), ticked,
                                              moldCorrection_, material());
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return false;
  }
  // The graph is drawn before being moved into the member, which the report reads.
  DrawPenetrationGraph(penetrationBoxes(), res.graph);
  penetrationGraph_ = std::move(res.graph);
  // The summary is written only once the design page is open, whether it was opened by this run or
  // an earlier one.
  if (res.enableDesignTab) SSTData->setTabEnabled(3, true);
  // Mould 1's CBR goes into the summary once the design page is open.
  if (SSTData->isTabEnabled(3) && res.summary)
    writeSummary({{res.summary->column, res.summary->value, QStringLiteral("CBR")}});
  // The report can be previewed whatever the number of moulds.
  cmdView->setEnabled(true);
  cmdCBR->setEnabled(true);
  return true;
}

bool frmCBR::lblMold_Click(int mould) {
  const std::array<QCheckBox*, 3> boxes{chkMold1, chkMold2, chkMold3};
  // Moulds outside 1 to 3 are refused before `boxes` is indexed.
  if (mould < 1 || mould > kMoulds) return false;
  OneMouldResult res = RunOneMouldCurve(mould, *MSHPenetrate1->model(), *mshLPC->model(),
                                        boxes[mould - 1]->isChecked(), moldCorrection_);
  // A skipped mould returns false with no message.
  if (res.skipped) return false;
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return false;
  }
  DrawPenetrationGraph(penetrationBoxes(), res.graph);
  penetrationGraph_ = std::move(res.graph);
  return true;
}

bool frmCBR::lblDensity_Click(Penetration at) {
  DensityGraphResult res = RunDensityGraph(*mshLPC->model(), at);
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return false;
  }
  DrawDensityGraph(densityBoxes(), res.graph);
  densityGraph_ = std::move(res.graph);
  return true;
}

bool frmCBR::cmdCBR_Click() {
  // RunDesignCbr reads the percentage as typed or chosen in the combo, and the MDD from page 2.
  DesignCbrResult res = RunDesignCbr(*mshLPC->model(), cboCBR->currentText(), txtMDD->text(), material());
  // The graph may be drawn even when the design CBR fails.
  if (res.graphDrawn) {
    DrawDensityGraph(densityBoxes(), res.graph);
    densityGraph_ = res.graph;
  }
  txtCBR->setText(res.txtCBR);
  // txtCBR takes the result's text either way. designComputed_ records whether that text is a
  // computed CBR, and the report reads it.
  designComputed_ = res.ok;
  cmdView->setEnabled(true);
  if (!res.ok) {
    // The summary keeps the CBR it holds.
    if (res.error) showMessage(*res.error);
    return false;
  }
  if (res.summary) writeSummary({{res.summary->column, res.summary->value, QStringLiteral("CBR")}});
  return true;
}

// The cell is remembered, because the grid's current cell can move before a date is picked.
void frmCBR::openSwellDatePicker() {
  GridModel& g = *MSHSwell->model();
  pickerRow_ = g.row();
  pickerCol_ = g.col();
  {
    // Signals are blocked and the flag is set, so setting the starting date writes nothing into
    // the grid.
    const QSignalBlocker block(dtpSwell);
    settingPicker_ = true;
    // The starting date comes from the cell's text, with today's date passed as the second
    // argument.
    dtpSwell->setDate(SwellPickerDate(g.text(pickerRow_, pickerCol_), QDate::currentDate()));
    settingPicker_ = false;
  }
  // Over the cell, a little taller than it.
  const QRect cell = MSHSwell->cellRect(pickerRow_, pickerCol_);
  QWidget* page = dtpSwell->parentWidget();
  // The cell is mapped into the page, since the picker is a child of page 1. The picker is at
  // least 1200 twips wide and 60 twips taller than the cell.
  const QPoint at = MSHSwell->mapTo(page, cell.topLeft());
  dtpSwell->setGeometry(at.x(), at.y(), std::max(cell.width(), twips::ToPx(1200)),
                        cell.height() + twips::ToPx(60));
  dtpSwell->show();
  dtpSwell->raise();
  dtpSwell->setFocus(Qt::OtherFocusReason);
}

void frmCBR::swellDatePicked(const QDate& date) {
  // Dates are ignored when no picker cell is open or the date is invalid.
  if (pickerRow_ < 0 || !date.isValid()) return;
  // The date goes into the cell the picker was opened on.
  MSHSwell->model()->setText(pickerRow_, pickerCol_, SwellDateText(date));
  dtpSwell->hide();
  pickerRow_ = pickerCol_ = -1;
}

// Builds the report's data from copies of the current box texts and grid texts, taken when it is
// called.
std::shared_ptr<report::ReportData> frmCBR::makeReportData() const {
  auto d = std::make_shared<CbrReportData>();
  d->soaking = soaking();
  d->compaction = compactionSource();
  d->txtOMC = txtOMC->text();
  d->txtMDD = txtMDD->text();
  d->txtCompaction = txtCompaction->text();
  d->txtK = txtK->text();
  d->txtWeight = txtWeight->text();
  d->cboCBR = cboCBR->currentText();
  d->txtCBR = txtCBR->text();
  d->designComputed = designComputed_;
  d->MSHWater = report::TextsOf(*MSHWater->model());
  d->MSHCompaction = report::TextsOf(*MSHCompaction->model());
  d->MSHSwell = report::TextsOf(*MSHSwell->model());
  d->MSHPenetrate1 = report::TextsOf(*MSHPenetrate1->model());
  d->mshLPC = report::TextsOf(*mshLPC->model());
  const GridModel& head = *MSHPenetrate->model();
  // The mould numbers are read from row 0 of the penetration heading grid, one from each mould's
  // dial column.
  d->mouldNumbers = {head.text(0, PenetrationGrid::DialCol(1)), head.text(0, PenetrationGrid::DialCol(2)),
                     head.text(0, PenetrationGrid::DialCol(3))};
  // An optional left empty by clearGraphs gives the report no graph.
  d->penetrationGraph = penetrationGraph_;
  d->densityGraph = densityGraph_;
  return d;
}

// ----------------------------------------------------------------- lookup

frmCBR* CbrWindow() { return qobject_cast<frmCBR*>(testwindows::Find(QStringLiteral("frmCBR"))); }
