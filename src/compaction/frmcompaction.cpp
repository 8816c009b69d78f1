/*
 * The compaction test window. It builds the mould fields and hammer column, a first page holding
 * the water-content and density grids, and a second page holding the graph, the curve-point grid
 * and the results. Calculate fills the grids' computed rows and enables the second page, and
 * arriving on that page gathers the curve points. The curve step draws the graph, shows OMC and
 * MDD, and writes the summary record. curveRan_ and lastStep_ hold the last successful step: the
 * storage's saved-only OMC and MDD columns and the report data both read them, and
 * clearCurveResults resets them.
 */
#include "compaction/frmcompaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "report/grid_texts.h"
#include "common/catalogue.h"
#include "common/colors.h"
#include "common/state.h"
#include "common/twips.h"
#include "compaction/compaction_calc.h"
#include "compaction/compaction_editing.h"
#include "compaction/compaction_graph.h"
#include "compaction/compaction_report_data.h"
#include "compaction/compaction_storage.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

namespace {

// Colours of the window.
constexpr uint32_t kFrameCaption = 0x800080;  // purple: the page frames
constexpr uint32_t kColumnLine = 0x0000C0;    // dark red: lines around the hammer column
constexpr uint32_t kResultText = 0x0000C0;    // OMC and MDD
constexpr uint32_t kAvLineCaption = 0xC00000; // "AV Line"
constexpr uint32_t kCurveButtonBack = 0xE0E0E0;

// The height of every single-line box and combo in the window, in twips.
constexpr int kBoxHeightTw = 315;

// Grid sizes, twips.
constexpr int kGridWidthTw = 9255;
constexpr int kWtHeightTw = 2095;
constexpr int kDensityHeightTw = 1830;
constexpr int kDataWidthTw = 2055;
// MSHData's height is shared with the calc code because GatherPoints derives the point rows'
// heights from it on the page change.
constexpr int kDataHeightTw = compaction::kDataGridHeight;

// The format holds seven column headings before the semicolon and eight row captions after it, one
// for each column and row of MSHWt.
const QString kWtFormat = QStringLiteral(
    "|^1 |^2 |^3 |^4 |^5 |^6 "
    ";Sample No.  |Moisture Can No. |Mass of Can + Wet Soil, (g) |Mass of Can + Dry Soil, (g) "
    "|Mass of Can, (g) |Mass of Water, (g) |Mass of Dry Soil, (g) |Water Content, (%)");

// One caption per MSHDensity row. layoutGrids indexes this array by row up to den->rows(), so the
// seven entries must match kDensityRows.
const char* const kDensityCaptions[] = {
    "Assumed Water Content, (%)", "Mass of Wet Soil + Mold, (g)", "Mass of Mold, (g)",
    "Water Content, (%)",         "Mass of Wet Soil in Mold, (g) ", "Wet Density, (g/cm^3)",
    "Dry  Density, (g/cm^3)"};

// Rounds half away from zero to whole twips. For example, (9255 - 2500) / 6 = 1125.83 becomes
// 1126.
int Round(double tw) { return int(std::lround(tw)); }

// Both ends of each range are included. Shade(wt, 5, 7, 1, 6), for example, shades 3 x 6 cells.
void Shade(GridModel* g, int r0, int r1, int c0, int c1) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) g->setBackColor(r, c, vb::kShaded);
}




}  // namespace

frmCompaction::frmCompaction(QWidget* parent) : TestWindow(parent) {
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);

  // The build steps run in this order for a reason. buildPage0 sets MSHDensity's row count, which
  // layoutGrids reads to write its captions, and buildPage1 creates the picture boxes that
  // drawEmptyGraph draws on.
  buildHeaderFields();
  QWidget* page0 = addPage(QStringLiteral("Properties Determination"));
  QWidget* page1 = addPage(QStringLiteral("Compaction Parameters Determination"));
  buildPage0(page0);
  buildPage1(page1);
  layoutGrids();
  drawEmptyGraph();
  // The storage table binds to the controls and grid models, so it is made only after all of them
  // exist.
  setStorage(compaction::MakeCompactionStorage(*this));
  // The second page opens once Calculate has run.
  SSTData->setTabEnabled(1, false);

  connect(SSTData, &QTabWidget::currentChanged, this,
          [this](int page) { RunGuarded([this, page] { pageChanged(page); }, this); });
  connect(cmdCal, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdCal_Click(); }, this); });
  connect(cmdOMC, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdOMC_Click(); }, this); });
  connect(chkSatLine, &QCheckBox::clicked, this,
          [this] { RunGuarded([this] { chkSatLine_Click(); }, this); });
  // Mouse movement over the tab surface hides the water-content editor together with the density
  // editor linked to it in buildPage0.
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { wtEditor->hideWithPeers(); });
}

frmCompaction::~frmCompaction() = default;

// ------------------------------------------------------------------ layout

void frmCompaction::buildHeaderFields() {
  // The mould in the header frame, above the sample.
  auto label = [this](QWidget* parent, const QString& text, int left, int top, int width) {
    // Each label stands 30 twips below the top given for it, with a fixed height of 255 twips.
    return MakeLabel(parent, text, left, top + 30, width, 255);
  };
  label(Frame1, QStringLiteral("Dia. of Mold (cm)"), 6120, 240, 1360);
  txtDia = MakeBox(Frame1, "txtDia");
  PlaceTw(txtDia, 7495, 240, 975, kBoxHeightTw);
  label(Frame1, QStringLiteral("Ht. of Mold (cm)"), 6120, 600, 1360);
  txtHeight = MakeBox(Frame1, "txtHeight");
  PlaceTw(txtHeight, 7495, 600, 975, kBoxHeightTw);
  addSelectAllOnClick(txtDia);
  addSelectAllOnClick(txtHeight);
  // txtDia takes the focus and selects all on a press of any button.
  txtDia->installEventFilter(this);

  // The hammer column right of the pages.
  label(this, QStringLiteral("Wt. Hammer"), 9960, 3960, 1050);
  cboWt = MakeCombo(this, "cboWt", {QStringLiteral("2.5 kg"), QStringLiteral("4.5 kg")});
  PlaceTw(cboWt, 11040, 3960, 840, kBoxHeightTw);
  label(this, QStringLiteral("Blows/Layer"), 9960, 4320, 1050);
  cboBlow = MakeCombo(this, "cboBlow", {QStringLiteral("25"), QStringLiteral("56")});
  PlaceTw(cboBlow, 11040, 4320, 840, kBoxHeightTw);
  label(this, QStringLiteral("No.Layers"), 9960, 4680, 1050);
  cboLayer = MakeCombo(this, "cboLayer", {QStringLiteral("3"), QStringLiteral("5")});
  PlaceTw(cboLayer, 11040, 4680, 840, kBoxHeightTw);

  // The mould boxes join the header chain between txtLocation and txtSoil. The hammer combos form
  // a second chain that ends at txtProject.
  setEnterChain({txtClient, txtID, txtProject, txtLocation, txtDia, txtHeight, txtSoil, cboTest,
                 cboCheck});
  addEnterChain({cboWt, cboBlow, cboLayer, txtProject});
  setTabOrder(txtLocation, txtDia);
  setTabOrder(txtDia, txtHeight);
  setTabOrder(txtHeight, txtSoil);
}

void frmCompaction::buildPage0(QWidget* page) {
  fraWater = new CaptionFrame(QStringLiteral("Water Content Determination"), page);
  fraWater->setObjectName(QStringLiteral("fraWater"));
  fraWater->setCaptionColor(kFrameCaption);
  placeOnPage(fraWater, 120, 460, 9495, 2445);
  MSHWt = new GridWidget(fraWater);
  MSHWt->setObjectName(QStringLiteral("MSHWt"));
  PlaceTw(MSHWt, 120, 240, kGridWidthTw, kWtHeightTw);

  fraDensity = new CaptionFrame(QStringLiteral("Dry Density Determination"), page);
  fraDensity->setObjectName(QStringLiteral("fraDensity"));
  fraDensity->setCaptionColor(kFrameCaption);
  placeOnPage(fraDensity, 120, 3100, 9495, 2200);
  MSHDensity = new GridWidget(fraDensity);
  MSHDensity->setObjectName(QStringLiteral("MSHDensity"));
  PlaceTw(MSHDensity, 120, 240, kGridWidthTw, kDensityHeightTw);

  // The floating editors belong to the window, over whichever page shows.
  txtData = MakeBox(this, "txtData");
  txtData1 = MakeBox(this, "txtData1");
  // MSHDensity's size is set here, before its editor is built over it and before layoutGrids
  // writes one caption per row.
  GridModel* den = MSHDensity->model();
  den->setRows(compaction::kDensityRows);
  den->setCols(compaction::kGridCols);
  den->setFixedRows(0);
  // The editor is given den so that a right-button column delete also clears that sample from
  // MSHDensity. linkPeer lets hideWithPeers hide both editors at once.
  wtEditor = new CellEditor(txtData, MSHWt, compaction::WaterContentEditor(den), this);
  densityEditor = new CellEditor(txtData1, MSHDensity, compaction::DensityEditor(), this);
  wtEditor->linkPeer(densityEditor);
}

void frmCompaction::buildPage1(QWidget* page) {
  Frame6 = new CaptionFrame(QString(), page);
  Frame6->setObjectName(QStringLiteral("Frame6"));
  placeOnPage(Frame6, 120, 390, 7095, 4935);
  // picgraph1 is 6855 x 4575 twips, the default size in CompactionReportData. picGraph is its
  // child at (kPlotLeft, kPlotTop), the offset that GraphBoxes assumes when drawing.
  picgraph1 = new surface::PictureBox(QSizeF(6855, 4575), vb::Color(compaction::kGraphOuterBack),
                                      Frame6);
  picgraph1->setObjectName(QStringLiteral("picgraph1"));
  picgraph1->move(twips::ToPx(120), twips::ToPx(240));
  picGraph = new surface::PictureBox(QSizeF(compaction::kPlotWidth, compaction::kPlotHeight),
                                     vb::Color(vb::kWindowBackground), picgraph1);
  picGraph->setObjectName(QStringLiteral("picGraph"));
  picGraph->move(twips::ToPx(compaction::kPlotLeft), twips::ToPx(compaction::kPlotTop));

  Frame8 = new CaptionFrame(QString(), page);
  Frame8->setObjectName(QStringLiteral("Frame8"));
  placeOnPage(Frame8, 7320, 390, 2295, 3435);
  MSHData = new GridWidget(Frame8);
  MSHData->setObjectName(QStringLiteral("MSHData"));
  PlaceTw(MSHData, 120, 210, kDataWidthTw, kDataHeightTw);

  // Builds one result row in Frame8: a caption, a read-only centred bold box in dark red on the
  // button-face colour, and a unit label. The box takes focus only from a click.
  auto result = [this](const char* name, const QString& caption, const QString& unit, int top) {
    MakeLabel(Frame8, caption, 240, top, 700, 255);
    QLineEdit* box = MakeBox(Frame8, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(FormFont(8.25, true));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, vb::Color(vb::kButtonFace));
    pal.setColor(QPalette::Text, vb::Color(kResultText));
    box->setPalette(pal);
    PlaceTw(box, 960, top, 570, 255);
    MakeLabel(Frame8, unit, 1590, top, 640, 255);
    return box;
  };
  // The two result boxes are 330 twips apart, below MSHData's bottom at 2625 twips.
  txtOMC = result("txtOMC", QStringLiteral("OMC "), QStringLiteral("%"), 2760);
  txtDmax = result("txtDmax", QStringLiteral("MDD "), QStringLiteral("g/cm^3"), 3090);

  // Below the results: the curve method, Gs, and the air-void line.
  optInt = new QRadioButton(QStringLiteral("Interpolation"), page);
  optInt->setObjectName(QStringLiteral("optInt"));
  optInt->setFont(FormFont());
  optInt->setChecked(true);
  placeOnPage(optInt, 7440, 3915, 1320, 285);
  auto* gsLabel = new QLabel(QStringLiteral("Gs"), page);
  gsLabel->setFont(FormFont());
  placeOnPage(gsLabel, 8820, 3930, 240, 255);
  txtGs = MakeBox(page, "txtGs");
  placeOnPage(txtGs, 9075, 3900, 540, kBoxHeightTw);

  chkSatLine = new QCheckBox(QStringLiteral("AV Line"), page);
  chkSatLine->setObjectName(QStringLiteral("chkSatLine"));
  chkSatLine->setFont(FormFont(8.25, true));
  QPalette pal = chkSatLine->palette();
  pal.setColor(QPalette::WindowText, vb::Color(kAvLineCaption));
  chkSatLine->setPalette(pal);
  placeOnPage(chkSatLine, 7440, 4335, 1100, 285);
  cboSr = MakeCombo(page, "cboSr",
                    {QStringLiteral("0%"), QStringLiteral("20%"), QStringLiteral("40%"),
                     QStringLiteral("60%"), QStringLiteral("80%")});
  // The air-void choice starts at "0%"; this text is passed to the curve step as airVoidText.
  cboSr->setCurrentIndex(0);
  placeOnPage(cboSr, 8820, 4320, 795, kBoxHeightTw);

  cmdOMC = new QPushButton(HandIcon(), QStringLiteral("Compaction Curve"), page);
  cmdOMC->setObjectName(QStringLiteral("cmdOMC"));
  cmdOMC->setIconSize(QSize(24, 24));
  cmdOMC->setFont(FormFont(8.25, true));
  cmdOMC->setCursor(HandCursor());
  SetButtonBack(cmdOMC, kCurveButtonBack);
  placeOnPage(cmdOMC, 7320, 4815, 2295, 495);
}

void frmCompaction::layoutGrids() {
  GridModel* wt = MSHWt->model();
  wt->setRows(compaction::kWtRows);
  wt->setCols(compaction::kGridCols);
  wt->setFixedRows(1);
  wt->setFixedCols(1);
  wt->setFormatString(kWtFormat);
  wt->setColWidth(0, 2500);
  // The six sample columns share the width left beside the 2500-twip caption column: (9255 - 2500)
  // / 6 rounds to 1126 twips each.
  for (int c = 1; c < wt->cols(); ++c) wt->setColWidth(c, Round((kGridWidthTw - 2500) / 6.0));
  // The header row gets 2095 / 8 + 35 = 296.875, rounded to 297; every other row gets 261.875,
  // rounded to 262.
  wt->setRowHeight(0, Round(kWtHeightTw / 8.0 + 35));
  for (int r = 1; r < wt->rows(); ++r) wt->setRowHeight(r, Round(kWtHeightTw / 8.0));
  // Rows 5-7 are the ones Calculate writes, so they are shaded to set them apart from the input
  // rows.
  Shade(wt, 5, 7, 1, 6);
  // The current cell starts at the first input cell, can number of sample 1.
  wt->setCurrent(1, 1);

  GridModel* den = MSHDensity->model();
  for (int r = 0; r < den->rows(); ++r)
    den->setText(r, 0, QString::fromLatin1(kDensityCaptions[r]));
  den->setColWidth(0, 2500);
  for (int c = 1; c < den->cols(); ++c) {
    den->setColWidth(c, Round((kGridWidthTw - 2500) / 6.0));
    den->setColAlignment(c, GridModel::AlignCenter);
  }
  // Rows 0-5 get 1830 / 7 - 1 = 260.43, rounded to 260. The last row gets 261.43 + 20 = 281.43,
  // rounded to 281.
  for (int r = 0; r < 6; ++r) den->setRowHeight(r, Round(kDensityHeightTw / 7.0 - 1));
  den->setRowHeight(6, Round(kDensityHeightTw / 7.0 + 20));
  Shade(den, 3, 6, 1, 6);
  // MSHDensity has no fixed row, so its first input cell is row 0, sample 1.
  den->setCurrent(0, 1);

  GridModel* data = MSHData->model();
  // MSHData starts with a header row and six point rows. GatherPoints later sets its row count to
  // the number of points plus one.
  data->setRows(7);
  data->setCols(2);
  data->setFixedRows(1);
  data->setFixedCols(0);
  data->setColWidth(0, 600);
  data->setColWidth(1, kDataWidthTw - 600);
  data->setColAlignment(0, GridModel::AlignCenter);
  data->setColAlignment(1, GridModel::AlignCenter);
  data->setRowHeight(0, 680);
  data->setText(0, 0, QStringLiteral("wc\r\n  \r\n(%)"));
  data->setText(0, 1, QStringLiteral("Dry Density\r\n  \r\n(g/cm^3)"));
  // Every other point row is shaded.
  for (int r : {2, 4, 6}) Shade(data, r, r, 0, 1);
  MSHData->setHighlightCurrent(false);
}

// Draws the frame without scale or curve. It runs at start, after a load and after a refused curve
// step.
void frmCompaction::drawEmptyGraph() {
  picgraph1->surface().setForeColor(Qt::black);
  compaction::DrawGraphFrame({picgraph1->surface(), picGraph->surface()});
}

void frmCompaction::resetForLoad() {
  TestWindow::resetForLoad();
  // After the base reset, the graph goes back to its empty frame.
  drawEmptyGraph();
}

void frmCompaction::paintEvent(QPaintEvent* event) {
  TestWindow::paintEvent(event);
  QPainter p(this);
  // Two lines frame the date and hammer column.
  p.setPen(QPen(vb::Color(kColumnLine), 2));
  // The lines run from 9960 to 11880 twips at heights 3000 and 5200, above and below the hammer
  // combos, which end at 4995.
  for (int y : {3000, 5200})
    p.drawLine(QPointF(twips::ToPxF(9960), twips::ToPxF(y)),
               QPointF(twips::ToPxF(11880), twips::ToPxF(y)));
}

bool frmCompaction::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDia && event->type() == QEvent::MouseButtonPress) {
    txtDia->setFocus(Qt::MouseFocusReason);
    // After the box has placed its caret for the press.
    QMetaObject::invokeMethod(txtDia, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  // The press is passed on, so the box still handles it before the queued select-all runs.
  return TestWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- handlers

bool frmCompaction::cmdCal_Click() {
  // A refused Calculate shows its message and returns false without touching the tabs. A
  // successful one enables the second page and returns true.
  const compaction::CalcResult res = compaction::Calculate(*MSHWt->model(), *MSHDensity->model(),
                                                           txtDia->text(), txtHeight->text());
  if (!res.ok) {
    if (res.error) showMessage(res.error->title, res.error->text);
    return false;
  }
  SSTData->setTabEnabled(1, true);
  return true;
}

void frmCompaction::pageChanged(int page) {
  const int previous = previousPage_;
  // previousPage_ keeps the page shown before this change, so the next call can tell an arrival
  // from a stay.
  previousPage_ = page;
  wtEditor->hideWithPeers();
  // Points are gathered only on arriving at page 1 from another page. With kDataHeightTw the rows
  // share the grid's height: for 5 points, (2415 - 700) / 5 = 343 twips each.
  if (previous == 1 || page != 1) return;
  compaction::GatherPoints(*MSHDensity->model(), *MSHData->model(), kDataHeightTw);
}

// Forgets any earlier curve step: the result texts, the graph, curveRan_ (which gates the saved
// OMC and MDD and the report's curve) and the kept step.
void frmCompaction::clearCurveResults() {
  txtOMC->clear();
  txtDmax->clear();
  drawEmptyGraph();
  curveRan_ = false;
  lastStep_ = {};
}

bool frmCompaction::cmdOMC_Click() {
  compaction::CurveStepOptions o;
  // The plot size comes from picGraph itself, not from the kPlot defaults in CurveStepOptions.
  o.plotWidth = picGraph->twipsSize().width();
  o.plotHeight = picGraph->twipsSize().height();
  o.airVoidLine = chkSatLine->isChecked();
  o.airVoidText = cboSr->currentText();
  o.gsText = txtGs->text();
  o.testCode = testCode();
  o.material = material();
  compaction::CurveStepResult step =
      compaction::RunCurveStep(*MSHDensity->model(), *MSHData->model(), spline_, o);
  if (!step.ok) {
    // No results of an earlier step stay behind: Save then keeps the
    // stored OMC and MDD.
    clearCurveResults();
    if (step.error) showMessage(*step.error);
    return false;
  }
  // The graph is drawn before the texts and state are set, while the result is still held in step.
  compaction::DrawCompactionGraph({picgraph1->surface(), picGraph->surface()}, step);
  txtOMC->setText(step.curve.omcText);
  txtDmax->setText(step.curve.mddText);
  cmdView->setEnabled(true);
  curveRan_ = true;
  // step is moved into lastStep_, so everything after this line must read the result through
  // lastStep_.
  lastStep_ = std::move(step);

  // The results go into the material's summary record whether or not the
  // air-void line could be drawn.
  if (const auto& entry = lastStep_.summary)
    writeSummary({{entry->target.omcColumn, entry->omcText, QStringLiteral("OMC")},
                  {entry->target.mddColumn, entry->mddText, QStringLiteral("MDD")}});
  // A failed air-void line is reported only after the results and the summary are in place, and it
  // does not change the return value.
  if (lastStep_.airVoid && !lastStep_.airVoid->ok && lastStep_.airVoid->error)
    showMessage(*lastStep_.airVoid->error);
  return true;
}

void frmCompaction::chkSatLine_Click() {
  const bool ticked = chkSatLine->isChecked();
  // Gs comes from the specific gravity test of the same material.
  const QString table = catalogue::TableFor(QStringLiteral("SpcSoil"), material());
  QString error;
  bool read = false;
  // An empty table name means TableFor gives no specific-gravity table for the current material.
  if (table.isEmpty()) {
    error = QStringLiteral("No material is chosen.");
  } else {
    db::Connection conn;
    db::Recordset rs;
    // The open and the read both report failure through error, which the warning then appends.
    if (OpenProjectDb(conn, gCurrentFile, &error) && projectdb::ReadTable(conn, table, &rs, &error)) {
      // Gs is taken from spc_gs of the table's first record.
      txtGs->setText(rs.value(0, QStringLiteral("spc_gs")));
      read = true;
    }
  }
  // The read runs on every click. When the box is unticked, txtGs is cleared whatever was read,
  // and no warning is shown.
  if (!ticked) {
    txtGs->clear();
    return;
  }
  // The warning appears only when the box is ticked and Gs could not be read.
  if (!read)
    showMessage(QStringLiteral("Warning"),
                QStringLiteral("The specific gravity could not be read from the project file.\n") +
                    error);
}

std::shared_ptr<report::ReportData> frmCompaction::makeReportData() const {
  auto d = std::make_shared<compaction::CompactionReportData>();
  d->MSHWt = report::TextsOf(*MSHWt->model());
  d->MSHDensity = report::TextsOf(*MSHDensity->model());
  d->cboLayer = cboLayer->currentText();
  d->cboBlow = cboBlow->currentText();
  d->cboWt = cboWt->currentText();
  d->txtDia = txtDia->text();
  d->txtHeight = txtHeight->text();
  d->txtOMC = txtOMC->text();
  d->txtDmax = txtDmax->text();
  // The report receives the images the two boxes hold now, together with their sizes in twips.
  d->picgraph1 = picgraph1->surface().image();
  d->picGraph = picGraph->surface().image();
  d->picgraph1WidthTw = picgraph1->twipsSize().width();
  d->picgraph1HeightTw = picgraph1->twipsSize().height();
  // The plot's offset comes from the same constants that buildPage1 used to place picGraph.
  d->picGraphLeftTw = compaction::kPlotLeft;
  d->picGraphTopTw = compaction::kPlotTop;
  d->picGraphWidthTw = picGraph->twipsSize().width();
  d->picGraphHeightTw = picGraph->twipsSize().height();
  // The curve step is included only while a successful one is held. Otherwise curve stays empty,
  // which is the report's empty-frame case.
  if (curveRan_) d->curve = lastStep_;
  return d;
}

// ----------------------------------------------------------------- lookup

frmCompaction* CompactionWindow() {
  // Returns the open compaction window, or null when testwindows::Find returns none or returns a
  // window of another class.
  return qobject_cast<frmCompaction*>(testwindows::Find(QStringLiteral("frmCompaction")));
}
