/*
 * Builds the Atterberg limits test window. The data page holds the two trial grids with floating
 * cell editors; the graph page holds the flow curve, the four result boxes and Plot Graph.
 * Calculate works on the grids and, on success, enables Plot Graph. Plot Graph computes the
 * results, stores the graph in graph_, fills the boxes, sets plotRan_, may write the summary
 * record and enables the view button. The storage getters and makeReportData read this state, and
 * clearPlot and resetForLoad undo it.
 */
#include "atterberg/frmatterberg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "report/grid_texts.h"
#include "atterberg/atterberg_editing.h"
#include "atterberg/atterberg_graph.h"
#include "atterberg/atterberg_grids.h"
#include "atterberg/atterberg_report.h"
#include "atterberg/atterberg_storage.h"
#include "common/colors.h"
#include "common/twips.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridmodel.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"

namespace {

using namespace atterberg;

// Colours of the window.
constexpr uint32_t kFrameCaption = 0x800080;    // purple: the two trial frames
constexpr uint32_t kLabelText = 0xC00000;       // dark blue: header and result labels
constexpr uint32_t kClientLabel = 0x0000C0;     // red
constexpr uint32_t kTaskLabel = 0x000080;       // dark red
constexpr uint32_t kSummaryBack = 0x00C000;     // green behind "Summary"
constexpr uint32_t kResultText = 0xFF0000;      // blue
constexpr uint32_t kResultBack = 0xFFFFC0;      // pale cyan
constexpr uint32_t kPlotButtonBack = 0xE0E0E0;  // grey

constexpr int kBoxHeightTw = 315;
constexpr int kLabelHeightTw = 255;

// The result boxes in Frame5: label at 120, box at 1440, rows 480 apart.
constexpr int kResultLabelLeftTw = 120;
constexpr int kResultBoxLeftTw = 1440;
constexpr int kResultTopTw = 360;
constexpr int kResultStepTw = 480;
constexpr int kResultWidthTw = 550;
constexpr int kResultHeightTw = 285;


}  // namespace

frmAtterberg::frmAtterberg(QWidget* parent) : TestWindow(parent) {
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);
  // The two action buttons of this window keep their colour and pointer
  // under the mouse.
  for (QPushButton* b : {cmdCal, cmdView}) {
    removeHoverButton(b);
    b->unsetCursor();
  }

  // The builds must precede setStorage, because MakeAtterbergStorage reads the grid widgets
  // created by buildPage0 and the result boxes created by buildPage1. drawGraph likewise needs the
  // picture boxes from buildPage1.
  buildHeaderFields();
  QWidget* page0 = addPage(QStringLiteral("Data Monitor"));
  QWidget* page1 = addPage(QStringLiteral("Graph for Liquid Limit Determination"));
  buildPage0(page0);
  buildPage1(page1);
  // At this point graph_ is still default-constructed, so the graph page starts with the graph
  // drawn from empty data.
  drawGraph();
  setStorage(MakeAtterbergStorage(*this));

  connect(SSTData, &QTabWidget::currentChanged, this, [this] { hideEditors(); });
  // Both handlers run inside RunGuarded, and their bool results are dropped here.
  connect(cmdCal, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdCal_Click(); }, this); });
  connect(cmdPlot, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { cmdPlot_Click(); }, this); });
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { hideEditors(); });
}

frmAtterberg::~frmAtterberg() = default;

// ------------------------------------------------------------------ layout

void frmAtterberg::buildHeaderFields() {
  // The header frame's own arrangement: a wide client box, the sample beside
  // the project name and the test date beside the location.
  PlaceTw(txtClient, 1200, 240, 7180, kBoxHeightTw);
  PlaceTw(txtProject, 1200, 600, 3975, kBoxHeightTw);
  PlaceTw(txtLocation, 1200, 960, 3975, kBoxHeightTw);
  PlaceTw(lblSoil, 5355, 600 + 30, 700, kLabelHeightTw);
  PlaceTw(txtSoil, 6075, 600, 2310, kBoxHeightTw);
  // Moving lblDate and DTPDate into Frame1 hides them under Qt's setParent rules, so each is shown
  // again after it is placed.
  lblDate->setParent(Frame1);
  PlaceTw(lblDate, 5355, 960 + 30, 1100, kLabelHeightTw);
  lblDate->show();
  DTPDate->setParent(Frame1);
  PlaceTw(DTPDate, 6480, 960, 1935, kBoxHeightTw);
  DTPDate->show();

  for (QLabel* l : {lblProject, lblLocation, lblSoil, lblDate, lblTest, lblCheck})
    SetTextColor(l, kLabelText);
  SetTextColor(lblClient, kClientLabel);
  SetTextColor(lblID, kTaskLabel);

  // Chains the keyboard order to match the two-column header: location, then sample, date and
  // test.
  setTabOrder(txtLocation, txtSoil);
  setTabOrder(txtSoil, DTPDate);
  setTabOrder(DTPDate, cboTest);
}

void frmAtterberg::buildPage0(QWidget* page) {
  FraLL = new CaptionFrame(QStringLiteral("Liquid Limit Determination"), page);
  FraLL->setObjectName(QStringLiteral("FraLL"));
  FraLL->setCaptionColor(kFrameCaption);
  placeOnPage(FraLL, 120, 360, 9495, 2325);
  MSHLL = new GridWidget(FraLL);
  MSHLL->setObjectName(QStringLiteral("MSHLL"));
  // The grid sits 120 twips into the frame and is 9240 wide, ending at 9360, inside the frame's
  // 9495.
  PlaceTw(MSHLL, 120, 240, kGridWidthTw, kLLGridHeightTw);
  // The default width matches the width just given to the widget, so the trial columns fill the
  // grid.
  LayOutLiquidLimitGrid(*MSHLL->model());

  FraPL = new CaptionFrame(QStringLiteral("Plastic Limit Determination"), page);
  FraPL->setObjectName(QStringLiteral("FraPL"));
  FraPL->setCaptionColor(kFrameCaption);
  placeOnPage(FraPL, 120, 2750, 9495, 2565);
  MSHPL = new GridWidget(FraPL);
  MSHPL->setObjectName(QStringLiteral("MSHPL"));
  PlaceTw(MSHPL, 120, 240, kGridWidthTw, kPLGridHeightTw);
  LayOutPlasticLimitGrid(*MSHPL->model());

  // The floating editors belong to the window, over whichever grid they serve.
  auto editorBox = [this](const char* name) {
    // Each editor is a child of the window, not of a grid, so it can float over cells of either
    // grid.
    auto* le = new QLineEdit(this);
    le->setObjectName(QString::fromLatin1(name));
    le->setFont(FormFont());
    le->hide();
    return le;
  };
  txtData = editorBox("txtData");
  txtData1 = editorBox("txtData1");
  llEditor = new CellEditor(txtData, MSHLL, LiquidLimitEditor(), this);
  plEditor = new CellEditor(txtData1, MSHPL, PlasticLimitEditor(), this);
  // hideEditors calls only llEditor, so plEditor is reached through this link.
  llEditor->linkPeer(plEditor);
}

void frmAtterberg::buildPage1(QWidget* page) {
  Frame4 = new CaptionFrame(QString(), page);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  placeOnPage(Frame4, 120, 420, 7215, 4815);
  picgraph1 = new surface::PictureBox(QSizeF(kOuterWidthTw, kOuterHeightTw), vb::Color(kOuterBack),
                                      Frame4);
  picgraph1->setObjectName(QStringLiteral("picgraph1"));
  picgraph1->move(twips::ToPx(120), twips::ToPx(240));
  picGraph = new surface::PictureBox(QSizeF(kPlotWidthTw, kPlotHeightTw),
                                     vb::Color(vb::kWindowBackground), picgraph1);
  picGraph->setObjectName(QStringLiteral("picGraph"));
  // This offset of picGraph inside picgraph1 is the same point drawGraph passes to DrawFlowGraph,
  // so the two surfaces line up.
  picGraph->move(twips::ToPx(kPlotLeftTw), twips::ToPx(kPlotTopTw));

  Text2 = new QLabel(QStringLiteral("Summary"), page);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setFont(FormFont(8.25, true));
  Text2->setAlignment(Qt::AlignCenter);
  Text2->setAutoFillBackground(true);
  Text2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QPalette heading = Text2->palette();
  heading.setColor(QPalette::Window, vb::Color(kSummaryBack));
  heading.setColor(QPalette::WindowText, Qt::white);
  Text2->setPalette(heading);
  // The heading ends at 1920 + 285 = 2205, just above Frame5 at 2280.
  placeOnPage(Text2, 7440, 1920, 2130, 285);

  Frame5 = new CaptionFrame(QString(), page);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  placeOnPage(Frame5, 7440, 2280, 2160, 2295);
  auto result = [this](const char* name, const QString& caption, int row) {
    // Row tops are 360, 840, 1320 and 1800. The last box ends at 2085, inside Frame5's 2295
    // height.
    const int top = kResultTopTw + row * kResultStepTw;
    // The label is 1440 - 150 = 1290 wide from x 120, so it ends at 1410, 30 twips before the box.
    QLabel* label = MakeLabel(Frame5, caption, kResultLabelLeftTw, top, kResultBoxLeftTw - 150,
                              kResultHeightTw);
    SetTextColor(label, kLabelText);
    auto* box = new QLineEdit(Frame5);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(FormFont());
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only Plot Graph writes the results.
    box->setReadOnly(true);
    // With click-only focus, Tab skips the read-only result boxes.
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, vb::Color(kResultBack));
    pal.setColor(QPalette::Text, vb::Color(kResultText));
    box->setPalette(pal);
    PlaceTw(box, kResultBoxLeftTw, top, kResultWidthTw, kResultHeightTw);
    return box;
  };
  txtLL = result("txtLL", QStringLiteral("Liquid Limit (%)"), 0);
  txtPL = result("txtPL", QStringLiteral("Plastic Limit (%)"), 1);
  txtPI = result("txtPI", QStringLiteral("Plasticity Index"), 2);
  txtFI = result("txtFI", QStringLiteral("Flow Index"), 3);

  cmdPlot = new QPushButton(QStringLiteral("Plot Graph"), page);
  cmdPlot->setObjectName(QStringLiteral("cmdPlot"));
  cmdPlot->setFont(FormFont(8.25, true));
  SetButtonBack(cmdPlot, kPlotButtonBack);
  placeOnPage(cmdPlot, 7420, 4740, 2170, 495);
  // Stays disabled until a successful Calculate enables it.
  cmdPlot->setEnabled(false);
}

void frmAtterberg::drawGraph() {
  DrawFlowGraph(picgraph1->surface(), picGraph->surface(), graph_,
                QPointF(kPlotLeftTw, kPlotTopTw));
}

// Resetting plotRan_ makes the storage getters return nothing again. The redraw then shows the
// emptied graph_.
void frmAtterberg::clearPlot() {
  for (QLineEdit* box : {txtLL, txtPL, txtPI, txtFI}) box->clear();
  graph_ = {};
  plotRan_ = false;
  drawGraph();
}

void frmAtterberg::hideEditors() { llEditor->hideWithPeers(); }

void frmAtterberg::resetForLoad() {
  TestWindow::resetForLoad();
  hideEditors();
  // Clears only rows 1 and below in the trial columns, input and computed rows alike. Headings and
  // captions stay in place.
  for (GridModel* g : {MSHLL->model(), MSHPL->model()})
    for (int r = 1; r < g->rows(); ++r)
      for (int c = 1; c <= kTrials; ++c) g->setText(r, c, QString());
  clearPlot();
}

void frmAtterberg::mouseMoveEvent(QMouseEvent* event) {
  // Over the window's own background the editors hide; nothing is stored.
  if (!childAt(event->position().toPoint())) hideEditors();
  TestWindow::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- handlers

bool frmAtterberg::cmdCal_Click() {
  const CalcResult res = Calculate(*MSHLL->model(), *MSHPL->model());
  if (!res.ok) {
    // A failure can come without a message, and then it passes silently.
    if (res.error) showMessage(*res.error);
    return false;
  }
  cmdPlot->setEnabled(true);
  return true;
}

bool frmAtterberg::cmdPlot_Click() {
  PlotResult res = PlotGraph(*MSHLL->model(), *MSHPL->model(), material());
  if (!res.ok) {
    // No result of an earlier run stays behind: Save then keeps the stored
    // results, and no summary is written.
    clearPlot();
    if (res.error) showMessage(*res.error);
    return false;
  }
  // The graph is taken before drawing, because drawGraph reads graph_.
  graph_ = std::move(res.graph);
  drawGraph();
  txtLL->setText(res.results.liquidLimit);
  txtPL->setText(res.results.plasticLimit);
  txtPI->setText(res.results.plasticityIndex);
  txtFI->setText(res.results.flowIndex);
  // Set only after the boxes are filled, so anything that checks plotRan() reads the new texts.
  plotRan_ = true;

  if (res.summary) {
    // Captions pair with the summary values by index: sum_LL, sum_PL, sum_PI and sum_swelling take
    // these four in order. Any value beyond the fourth gets an empty caption.
    const QStringList captions = {QStringLiteral("Liquid Limit (%)"), QStringLiteral("Plastic Limit (%)"),
                                  QStringLiteral("Plasticity Index"), QStringLiteral("Flow Index")};
    QVector<projectdb::FieldValue> values;
    for (size_t i = 0; i < res.summary->values.size(); ++i)
      values.push_back({res.summary->values[i].first, res.summary->values[i].second,
                        i < size_t(captions.size()) ? captions[qsizetype(i)] : QString()});
    writeSummary(values);
  }
  // The report view opens only after a successful plot.
  cmdView->setEnabled(true);
  return true;
}

// Takes a snapshot of the current grid texts, result boxes and graph. The report is drawn from
// this copy, not from the live widgets.
std::shared_ptr<report::ReportData> frmAtterberg::makeReportData() const {
  auto d = std::make_shared<AtterbergReportData>();
  d->MSHLL = report::TextsOf(*MSHLL->model());
  d->MSHPL = report::TextsOf(*MSHPL->model());
  d->results = {txtLL->text(), txtPL->text(), txtPI->text(), txtFI->text()};
  d->graph = graph_;
  return d;
}

// ----------------------------------------------------------------- lookup

frmAtterberg* AtterbergWindow() {
  // qobject_cast gives null when no window is found under that name or when it is not an
  // frmAtterberg.
  return qobject_cast<frmAtterberg*>(testwindows::Find(QStringLiteral("frmAtterberg")));
}
