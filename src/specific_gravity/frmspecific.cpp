/*
 * Runs the specific gravity test window: a calibration page (calibration grid, graph boxes,
 * curve-form options, equation and R squared boxes, Plot Graph) and a trial page (specific gravity
 * grid), each grid edited through a floating CellEditor. Plot Graph fits and draws the curve from
 * the calibration grid, keeps the single-precision coefficients in fitA_, fitB_ and fitC_, writes
 * the equation texts and decides whether Calculate is enabled. Calculate passes the equation text,
 * the chosen form, those coefficients and the trial grid to CalculateGs, then writes the average
 * into the material's summary. Choosing a form empties the equation boxes, and Form_Load returns
 * the page to its starting state. The constructor builds the pages before the editors, because
 * each editor attaches to its grid.
 */
#include "specific_gravity/frmspecific.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "report/grid_texts.h"
#include "common/colors.h"
#include "common/twips.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"
#include "specific_gravity/specific_gravity_calc.h"
#include "specific_gravity/specific_gravity_editing.h"
#include "specific_gravity/specific_gravity_graph.h"
#include "specific_gravity/specific_gravity_grids.h"
#include "specific_gravity/specific_gravity_report.h"
#include "specific_gravity/specific_gravity_storage.h"

using namespace specific_gravity;

namespace {

// Colours of the window.
constexpr uint32_t kFrameCaption = 0x800080;  // purple: "Calibration Data"
constexpr uint32_t kCurveText = 0xFF0000;     // blue: equation and R squared
constexpr uint32_t kPlotButtonBack = 0xE0E0E0;

// Height in twips of the single-line header boxes placed by placeHeaderFields.
constexpr int kBoxHeightTw = 315;
// The small pictures beside the option buttons, 29 x 27 pixels.
constexpr int kImageWidthPx = 29;
constexpr int kImageHeightPx = 27;

const QString kSummaryCaption = QStringLiteral("Average Specific Gravity");

// A small picture of a curve of the form the option button chooses: the
// three forms drawn in blue on a white card, all three for "Automatic".
QPixmap FormPicture(CurveForm form) {
  // A transparent fill leaves the area outside the rounded card showing the window behind the
  // label.
  QPixmap pm(kImageWidthPx, kImageHeightPx);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(1.5, 1.5, kImageWidthPx - 3, kImageHeightPx - 3);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 3, 3);
  // Axes.
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(QPointF(6, 5), QPointF(6, 22.5));
  p.drawLine(QPointF(6, 22.5), QPointF(25, 22.5));
  // Samples the curve at 17 points from x = 7.5 (t = 0) to x = 23.5 (t = 1), so each form's
  // function only maps t in [0, 1] to a pixel y; y grows downwards.
  auto curve = [&p](const QColor& color, auto y) {
    QPainterPath path;
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0;
      const QPointF pt(7.5 + 16 * t, y(t));
      if (i == 0) path.moveTo(pt);
      else path.lineTo(pt);
    }
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  };
  const QColor blue = vb::Color(kCurveText), red(200, 40, 40), green(30, 140, 60);
  // Each form spans about pixel y 7 to 21, inside the axes at 5 to 22.5: exponential runs from 21
  // at t = 0 to 21 - 14 = 7 at t = 1, linear from 20 to 7, and the quadratic is 8 at t = 0.5 and 8
  // + 52 x 0.25 = 21 at both ends.
  auto exponential = [](double t) { return 21 - 14 * (std::exp(2.2 * t) - 1) / (std::exp(2.2) - 1); };
  auto linear = [](double t) { return 20 - 13 * t; };
  auto quadratic = [](double t) { return 8 + 52 * (t - 0.5) * (t - 0.5); };
  switch (form) {
    case CurveForm::Exponential:
      curve(blue, exponential);
      break;
    case CurveForm::Linear:
      curve(blue, linear);
      break;
    case CurveForm::Quadratic:
      curve(blue, quadratic);
      break;
    // The three forms are overlaid, with the blue quadratic drawn last so that it lies on top.
    case CurveForm::Automatic:
      curve(green, linear);
      curve(red, exponential);
      curve(blue, quadratic);
      break;
  }
  return pm;
}

// A small graph on the Plot Graph button.
QIcon GraphIcon() {
  QPixmap pm(18, 18);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(QPointF(2.5, 1.5), QPointF(2.5, 15.5));
  p.drawLine(QPointF(2.5, 15.5), QPointF(16.5, 15.5));
  p.setPen(QPen(vb::Color(kCurveText), 1.6));
  QPainterPath path(QPointF(3.5, 4));
  path.cubicTo(QPointF(8, 5), QPointF(12, 9), QPointF(16, 13.5));
  p.drawPath(path);
  p.setBrush(Qt::white);
  p.setPen(QPen(vb::Color(kCurveText), 1));
  // The points are drawn after the curve so their white fill covers the line beneath them.
  for (QPointF c : {QPointF(5.5, 4.5), QPointF(10, 7.5), QPointF(14.5, 12)}) p.drawEllipse(c, 1.6, 1.6);
  return QIcon(pm);
}

// Keeps the box out of the Tab order but lets a click focus it, so a long equation can still be
// selected or scrolled.
QLineEdit* CurveBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFont(TestWindow::FormFont());
  // Written by Plot Graph only: Calculate trusts the equation to be the
  // curve whose coefficients it keeps.
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Text, vb::Color(kCurveText));
  box->setPalette(pal);
  return box;
}

// Carries only the row, column and reload flag of the shared move; the last field is left empty.
CellEditor::Move ToMove(const CellMove& m) { return CellEditor::Move{m.row, m.col, m.reload, {}}; }

// The rules of one grid's floating editor: what Enter stores, where Enter
// and the arrow keys move, and which presses open the editor (measured in
// twips from the grid's top left against the current cell's size).
CellEditor::Options EditorOptions(EditGrid grid) {
  CellEditor::Options o;
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  o.store = [grid](const GridModel& g, int r, int c, const QString& typed) {
    return StoredText(grid, g, r, c, typed);
  };
  o.enterRule = [grid](GridModel& g, int r, int c) {
    return ToMove(EnterMove(grid, g.rows(), g.cols(), r, c));
  };
  o.arrowRule = [grid](GridModel& g, int key, int r, int c) -> std::optional<CellEditor::Move> {
    const std::optional<CellMove> m = ArrowMove(grid, g.rows(), g.cols(), r, c, key);
    if (!m) return std::nullopt;
    return ToMove(*m);
  };
  // The press position arrives in pixels and is converted to twips, because PressOpensEditor
  // measures against the cell's width and height in twips.
  o.pressRule = [grid](const GridModel& g, int r, int c, const QPoint& pos) {
    const bool opens = PressOpensEditor(grid, twips::FromPx(pos.x()), twips::FromPx(pos.y()), r,
                                        g.colWidth(c), g.rowHeight(r));
    return opens ? CellEditor::Press::Show : CellEditor::Press::Ignore;
  };
  return o;
}

}  // namespace

frmSpecific::frmSpecific(QWidget* parent) : TestWindow(parent) {
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);
  // Calculate and Print Preview keep their colour under the mouse here.
  for (QPushButton* b : {cmdCal, cmdView}) removeHoverButton(b);

  // The header fields are placed first, then both pages, then the editors that attach to the
  // pages' grids; Form_Load needs all of these, and storage is set last.
  placeHeaderFields();
  buildCalibrationPage(addPage(QStringLiteral("Calibration Curve Determination")));
  buildTrialPage(addPage(QStringLiteral("Data Monitor ")));
  buildEditors();
  Form_Load();
  setStorage(MakeSpecificGravityStorage(*this));

  connect(cmdgraph, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { cmdgraph_Click(); }, this); });
  connect(cmdCal, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { cmdCal_Click(); }, this); });
  // A form chosen by the mouse or the keyboard empties the equation, so
  // Calculate never evaluates the kept coefficients in another form.
  connect(optExp, &QRadioButton::clicked, this, [this] { RunGuarded([this] { optExp_Click(); }, this); });
  connect(optLin, &QRadioButton::clicked, this, [this] { RunGuarded([this] { optLin_Click(); }, this); });
  connect(optPol, &QRadioButton::clicked, this, [this] { RunGuarded([this] { optPol_Click(); }, this); });
  connect(optAut, &QRadioButton::clicked, this, [this] { RunGuarded([this] { optAut_Click(); }, this); });
  // The mouse over the tab control hides the calibration editor; an editor
  // is never left over the page that does not show its grid.
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { calibrationEditor->hideEditor(); });
  // Changing page hides the calibration editor together with its linked peer, so neither editor
  // stays over a grid that is not shown.
  connect(SSTData, &QTabWidget::currentChanged, this,
          [this] { calibrationEditor->hideWithPeers(); });
}

frmSpecific::~frmSpecific() = default;

// ------------------------------------------------------------------ layout

void frmSpecific::placeHeaderFields() {
  // Client across the first row; sample and test date in the middle column
  // of the second and third rows.
  PlaceTw(txtClient, 1200, 240, 7290, kBoxHeightTw);
  PlaceTw(txtProject, 1200, 600, 4095, kBoxHeightTw);
  PlaceTw(txtLocation, 1200, 960, 4095, kBoxHeightTw);
  PlaceTw(lblSoil, 5400, 630, 640, 255);
  PlaceTw(txtSoil, 6075, 600, 2415, kBoxHeightTw);
  // The date label and picker are moved into Frame1 before they are placed, so their twip
  // positions are taken within that frame.
  lblDate->setParent(Frame1);
  DTPDate->setParent(Frame1);
  PlaceTw(lblDate, 5400, 990, 1050, 255);
  PlaceTw(DTPDate, 6480, 960, 2010, kBoxHeightTw);
}

void frmSpecific::buildCalibrationPage(QWidget* page) {
  FraWsoil = new CaptionFrame(QStringLiteral("Calibration Data"), page);
  FraWsoil->setObjectName(QStringLiteral("FraWsoil"));
  FraWsoil->setCaptionColor(kFrameCaption);
  placeOnPage(FraWsoil, 120, 540, 3255, 2310);
  MSHCalibration = new GridWidget(FraWsoil);
  MSHCalibration->setObjectName(QStringLiteral("MSHCalibration"));
  PlaceTw(MSHCalibration, 120, 240, kCalibrationWidthTw, kCalibrationHeightTw);

  fraGraph = new CaptionFrame(QString(), page);
  fraGraph->setObjectName(QStringLiteral("fraGraph"));
  placeOnPage(fraGraph, 3480, 540, 6135, 4695);
  // The outer box holds the titles; the inner plot box sits at kPlotLeftTw, kPlotTopTw and has the
  // same default width and height that ComputeCalibrationScale scales to.
  picGraph = new surface::PictureBox(QSizeF(kOuterWidthTw, kOuterHeightTw),
                                     vb::Color(kGraphOuterBack), fraGraph);
  picGraph->setObjectName(QStringLiteral("picGraph"));
  picGraph->move(twips::ToPx(120), twips::ToPx(240));
  picgraph1 = new surface::PictureBox(QSizeF(kPlotWidthTw, kPlotHeightTw),
                                      vb::Color(vb::kWindowBackground), picGraph);
  picgraph1->setObjectName(QStringLiteral("picgraph1"));
  picgraph1->move(twips::ToPx(kPlotLeftTw), twips::ToPx(kPlotTopTw));

  auto option = [this, page](const char* name, const QString& caption, int left, int top) {
    auto* b = new QRadioButton(caption, page);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(FormFont());
    placeOnPage(b, left, top, 1200, 285);
    return b;
  };
  optExp = option("optExp", QStringLiteral("Exponential"), 600, 3120);
  optLin = option("optLin", QStringLiteral("Linear"), 2280, 3120);
  optPol = option("optPol", QStringLiteral("Polynomial"), 600, 3650);
  optAut = option("optAut", QStringLiteral("Automatic"), 2280, 3650);
  // Automatic is the starting choice; Form_Load does not change which option is checked.
  optAut->setChecked(true);

  auto picture = [this, page](const char* name, CurveForm form, int left, int top) {
    auto* l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(FormPicture(form));
    // The picture's pixel size is multiplied by 15 to give twips at 15 twips a pixel, the unit
    // that placeOnPage takes.
    placeOnPage(l, left, top, kImageWidthPx * 15, kImageHeightPx * 15);
    return l;
  };
  Image1 = picture("Image1", CurveForm::Exponential, 120, 3000);
  Image3 = picture("Image3", CurveForm::Linear, 1800, 3000);
  Image4 = picture("Image4", CurveForm::Quadratic, 120, 3480);
  Image5 = picture("Image5", CurveForm::Automatic, 1800, 3480);

  // Created at 0, 0 and then placed on the page like the other controls.
  QLabel* lblEquation =
      MakeLabel(page, QStringLiteral("Equation of Calibration Curve"), 0, 0, 3255, 255);
  lblEquation->setObjectName(QStringLiteral("lblEquation"));
  placeOnPage(lblEquation, 120, 4005, 3255, 255);
  txtFormula = CurveBox(page, "txtFormula");
  placeOnPage(txtFormula, 120, 4260, 3255, 300);
  QLabel* Label4 = MakeLabel(page, QStringLiteral("R-squared Value :"), 0, 0, 1335, 255);
  Label4->setObjectName(QStringLiteral("Label4"));
  placeOnPage(Label4, 120, 4680, 1335, 255);
  txtR = CurveBox(page, "txtR");
  placeOnPage(txtR, 120, 4920, 1335, 300);

  cmdgraph = new QPushButton(GraphIcon(), QStringLiteral("Plot Graph"), page);
  cmdgraph->setObjectName(QStringLiteral("cmdgraph"));
  cmdgraph->setFont(FormFont(8.25, true));
  cmdgraph->setCursor(HandCursor());
  SetButtonBack(cmdgraph, kPlotButtonBack);
  placeOnPage(cmdgraph, 1560, 4850, 1815, 375);
}

void frmSpecific::buildTrialPage(QWidget* page) {
  Frame3 = new CaptionFrame(QString(), page);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  placeOnPage(Frame3, 120, 660, 9495, 4455);
  MSHSpecific = new GridWidget(Frame3);
  MSHSpecific->setObjectName(QStringLiteral("MSHSpecific"));
  PlaceTw(MSHSpecific, 120, 240, kSpecificWidthTw, kSpecificHeightTw);
}

void frmSpecific::buildEditors() {
  auto box = [this](const char* name) {
    auto* le = new QLineEdit(this);
    le->setObjectName(QString::fromLatin1(name));
    le->setFont(FormFont());
    return le;
  };
  txtData = box("txtData");
  txtData1 = box("txtData1");
  // The grids get their shape before the editors look at them.
  LayOutCalibrationGrid(*MSHCalibration->model());
  LayOutSpecificGrid(*MSHSpecific->model());
  calibrationEditor =
      new CellEditor(txtData, MSHCalibration, EditorOptions(EditGrid::Calibration), this);
  specificEditor = new CellEditor(txtData1, MSHSpecific, EditorOptions(EditGrid::Specific), this);
  // Linking lets hideWithPeers on the calibration editor also hide the trial-page editor.
  calibrationEditor->linkPeer(specificEditor);
}

void frmSpecific::clearCurveBoxes() {
  txtFormula->clear();
  txtR->clear();
}

void frmSpecific::Form_Load() {
  // Resets the view but keeps the grid texts: empty boxes, first page, empty graph data drawn as a
  // bare frame, Calculate disabled, and both grids laid out again; the kept coefficients are left
  // as they are.
  clearCurveBoxes();
  SSTData->setCurrentIndex(0);
  graph_ = {};
  DrawCalibrationFrame({picGraph->surface(), picgraph1->surface()});
  cmdCal->setEnabled(false);
  LayOutCalibrationGrid(*MSHCalibration->model());
  GridModel* spec = MSHSpecific->model();
  LayOutSpecificGrid(*spec);
  // The three equal averages show as one cell.
  spec->setMergeRow(kMergedRow, true);
  fillPersonLists();
}

// Cells are cleared before Form_Load so the reloaded window starts from empty grids, and
// calculated_ is reset with them.
void frmSpecific::resetForLoad() {
  TestWindow::resetForLoad();
  calibrationEditor->hideWithPeers();
  MSHCalibration->model()->clearCells();
  MSHSpecific->model()->clearCells();
  calculated_ = false;
  Form_Load();
}

void frmSpecific::mouseMoveEvent(QMouseEvent* event) {
  // Over the window's own background both editors hide.
  if (!childAt(event->position().toPoint())) calibrationEditor->hideWithPeers();
  TestWindow::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- handlers

CurveForm frmSpecific::selectedForm() const {
  // The first checked option wins; with none checked the result is Automatic.
  if (optExp->isChecked()) return CurveForm::Exponential;
  if (optLin->isChecked()) return CurveForm::Linear;
  if (optPol->isChecked()) return CurveForm::Quadratic;
  return CurveForm::Automatic;
}

bool frmSpecific::cmdgraph_Click() {
  // Emptied first so that a successful plot without a curve leaves no equation for Calculate to
  // read.
  txtFormula->clear();
  const PlotResult res = PlotCalibration(*MSHCalibration->model(), selectedForm());
  if (!res.ok) {
    // Back to the start: empty graph, empty boxes, Calculate disabled; the
    // grid keeps its texts.
    Form_Load();
    if (res.error) showMessage(res.error->title, res.error->text, true);
    return false;
  }
  // Automatic selects the form it found best, which is then plotted.
  switch (res.selected) {
    case CurveForm::Exponential: optExp->setChecked(true); break;
    case CurveForm::Linear: optLin->setChecked(true); break;
    case CurveForm::Quadratic: optPol->setChecked(true); break;
    case CurveForm::Automatic: break;
  }
  // The plotted data is kept so that the report can draw the same picture without fitting again.
  graph_ = res.graph;
  DrawCalibrationGraph({picGraph->surface(), picgraph1->surface()}, graph_);
  if (res.curve) {
    fitA_ = res.curve->fitA;
    fitB_ = res.curve->fitB;
    // fitC_ changes only for a quadratic curve; for the other forms it keeps its previous value.
    if (res.curve->form == CurveForm::Quadratic) fitC_ = res.curve->fitC;
    // A long equation shows its start; the rest is reached by scrolling.
    txtFormula->setText(res.formula);
    txtFormula->setCursorPosition(0);
    txtR->setText(res.rText);
    txtR->setCursorPosition(0);
  }
  // Calculate is enabled or disabled according to the plot result, never left in its earlier
  // state.
  cmdCal->setEnabled(res.enableCalculate);
  return true;
}

void frmSpecific::formChosen() { clearCurveBoxes(); }

void frmSpecific::optExp_Click() { formChosen(); }
void frmSpecific::optLin_Click() { formChosen(); }
void frmSpecific::optPol_Click() { formChosen(); }

// Besides emptying the boxes, Automatic returns the graph to the empty frame and disables
// Calculate, so a curve must be plotted again.
void frmSpecific::optAut_Click() {
  formChosen();
  Form_Load();
}

bool frmSpecific::cmdCal_Click() {
  // Calculate works from the equation text and the single-precision coefficients as Plot Graph
  // left them, not from a new fit.
  CalculateInput in;
  in.formula = txtFormula->text();
  in.selected = selectedForm();
  in.fitA = fitA_;
  in.fitB = fitB_;
  in.fitC = fitC_;
  in.material = material();
  const CalculateResult res = CalculateGs(*MSHSpecific->model(), in);
  if (!res.ok) {
    if (res.message) showMessage(*res.message);
    return false;
  }
  // Set before the summary is written, so a failed summary write still counts as calculated.
  calculated_ = true;
  // The average goes into the material's summary record; Print Preview
  // opens whether or not that record could be written.
  if (res.summary) writeSummary({{res.summary->column, res.summary->value, kSummaryCaption}});
  // Print Preview is only ever enabled here; Form_Load and the other handlers shown do not disable
  // it.
  if (res.enablePreview) cmdView->setEnabled(true);
  return true;
}

// A snapshot of what is currently shown (grid texts, equation and R squared text, and the plotted
// data), so the report matches the window.
std::shared_ptr<report::ReportData> frmSpecific::makeReportData() const {
  auto d = std::make_shared<SpecificGravityReportData>();
  d->MSHCalibration = report::TextsOf(*MSHCalibration->model());
  d->MSHSpecific = report::TextsOf(*MSHSpecific->model());
  d->txtFormula = txtFormula->text();
  d->txtR = txtR->text();
  d->graph = graph_;
  return d;
}

// ----------------------------------------------------------------- lookup

frmSpecific* SpecificGravityWindow() {
  // Looks up the open window by its object name; qobject_cast gives null when nothing is found or
  // the object found is not an frmSpecific.
  return qobject_cast<frmSpecific*>(testwindows::Find(QStringLiteral("frmSpecific")));
}
