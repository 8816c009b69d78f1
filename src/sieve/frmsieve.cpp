/*
 * Builds the sieve analysis window and connects its commands to the sieve:: calculation, plotting
 * and classification functions. The constructor lays out the header, the three tab pages and the
 * sieve list, attaches storage, draws the empty graph and chart, then resets the window. Each
 * handler gathers box texts and the grid model into a sieve:: call and copies the returned result
 * struct back into boxes, surfaces and enabled states. The handlers share mD60_/mD30_/mD10_,
 * plotCurrent_, graph_ and the drawn flags, and the call order is sieve set, then Calculate, then
 * Plot Graph, then Classify. Changing the set or recalculating forgets the last plot's diameters,
 * so Classify refuses until the grading is plotted again.
 */
#include "sieve/frmsieve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "report/grid_texts.h"
#include "common/colors.h"
#include "common/state.h"
#include "common/text.h"
#include "common/twips.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"
#include "sieve/plasticity_chart.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_classify.h"
#include "sieve/sieve_editing.h"
#include "sieve/sieve_graph.h"
#include "sieve/sieve_report_data.h"
#include "sieve/sieve_storage.h"

namespace {

// Colours of the window (&HBBGGRR).
constexpr uint32_t kHeaderLabel = 0xC00000;     // blue
constexpr uint32_t kClientLabel = 0x0000C0;     // red
constexpr uint32_t kTaskLabel = 0x000080;       // dark red
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kRed = 0x0000C0;
constexpr uint32_t kPurple = 0x800080;
constexpr uint32_t kDarkRed = 0x000080;
constexpr uint32_t kLightGrey = 0xE0E0E0;
constexpr uint32_t kGraphButton = 0xC0C0C0;
constexpr uint32_t kLossBack = 0xFFFFC0;        // txtErr, txtCu, txtCc
constexpr uint32_t kDiameterBack = 0x80000004;
constexpr uint32_t kDiameterText = 0xC00000;
constexpr uint32_t kCoefficientText = 0x800080;

// Heights in twips for the number boxes and their labels. Each label is placed 15 twips lower than
// its box so the two line up.
constexpr int kBoxHeightTw = 285;
constexpr int kLabelHeightTw = 255;

// The window's number boxes stand right-aligned.
QLineEdit* MakeNumberBox(QWidget* parent, const char* name, bool rightAligned = true) {
  // With rightAligned false the alignment stays as MakeBox left it; buildPage0 does this for
  // txtData and then centres that box itself.
  QLineEdit* le = TestWindow::MakeBox(parent, name);
  if (rightAligned) le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return le;
}

// A read-only result box: takes the focus only when clicked.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, bool rightAligned = false) {
  // Unlike MakeNumberBox, this defaults to left-aligned text; txtErr and txtWl pass true to keep
  // their numbers right-aligned.
  QLineEdit* le = MakeNumberBox(parent, name, rightAligned);
  le->setReadOnly(true);
  // ClickFocus keeps Tab from stopping on result boxes, while a click can still focus one and
  // select its text.
  le->setFocusPolicy(Qt::ClickFocus);
  return le;
}

// Frames built with an empty caption pass 0 as the caption colour; only titled frames give a real
// colour.
CaptionFrame* NewFrame(QWidget* parent, const char* name, const QString& caption,
                        uint32_t captionColor) {
  auto* f = new CaptionFrame(caption, parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setCaptionColor(captionColor);
  return f;
}

// The icon flag decides whether the hand icon appears beside the caption. Every command gets the
// same bold 8.25 font, the hand cursor and the given back colour.
QPushButton* MakeCommand(QWidget* parent, const char* name, const QString& caption, uint32_t back,
                         bool icon) {
  auto* b = icon ? new QPushButton(TestWindow::HandIcon(), caption, parent)
                 : new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIconSize(QSize(16, 16));
  b->setFont(TestWindow::FormFont(8.25, true));
  b->setCursor(TestWindow::HandCursor());
  TestWindow::SetButtonBack(b, back);
  return b;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setFont(TestWindow::FormFont());
  // Without autoFillBackground Qt would not paint the light grey back colour set below behind the
  // check box.
  c->setAutoFillBackground(true);
  TestWindow::SetTextColor(c, kDarkRed);
  TestWindow::SetBackColor(c, kLightGrey);
  return c;
}

}  // namespace

frmSieve::frmSieve(QWidget* parent) : TestWindow(parent) {
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);

  buildHeaderFields();
  // The pages are added in this order, so the tab index follows it: 0 for data, 1 for the curve, 2
  // for classification.
  QWidget* page0 = addPage(QStringLiteral("Data Monitor"));
  QWidget* page1 = addPage(QStringLiteral("Particle Size Distribution Curve"));
  QWidget* page2 = addPage(QStringLiteral("Soil Classification"));
  buildPage0(page0);
  buildPage1(page1);
  buildPage2(page2);
  buildRightColumn();
  // The storage is made from the whole window, so this call comes only after every page and the
  // right column exist.
  setStorage(sieve::MakeSieveStorage(*this));
  // resetForLoad redraws the empty graph and chart only when graphDrawn_ or chartDrawn_ is set,
  // and both start false. The empty frames must therefore be drawn here first.
  drawEmptyGraph();
  drawEmptyChart();
  resetForLoad();

  // Turns a member-function pointer into a slot that runs the handler inside RunGuarded. The bool
  // results of cmdCal_Click and the others are discarded when they run from a click.
  auto guarded = [this](auto handler) {
    return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }, this); };
  };
  connect(cmdSieve, &QPushButton::clicked, this, guarded(&frmSieve::cmdSieve_Click));
  connect(cmdCal, &QPushButton::clicked, this, guarded(&frmSieve::cmdCal_Click));
  connect(cmdgraph, &QPushButton::clicked, this, guarded(&frmSieve::cmdgraph_Click));
  connect(chkEdit, &QCheckBox::clicked, this, guarded(&frmSieve::chkEdit_Click));
  connect(cmdAtt, &QPushButton::clicked, this, guarded(&frmSieve::cmdAtt_Click));
  connect(cmdClass, &QPushButton::clicked, this, guarded(&frmSieve::cmdClass_Click));
  // toggled fires for both radio buttons on every switch; the on test keeps only the one just
  // checked, so each switch runs exactly one handler.
  connect(optYes, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunGuarded([this] { optYes_Click(); }, this);
  });
  connect(optNo, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunGuarded([this] { optNo_Click(); }, this);
  });
  // txtData belongs to the window, not to page 0, so it would float over other content. Its editor
  // is hidden whenever the pointer moves over the tab surface or the page changes.
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { sieveEditor->hideEditor(); });
  connect(SSTData, &QTabWidget::currentChanged, this, [this](int) { sieveEditor->hideEditor(); });
}

frmSieve::~frmSieve() = default;

// ------------------------------------------------------------------ layout

void frmSieve::buildHeaderFields() {
  // The sample and the test date stand in the header frame's middle column.
  PlaceTw(txtClient, 1200, 240, 7180, 315);
  PlaceTw(txtProject, 1200, 600, 3975, 315);
  PlaceTw(txtLocation, 1200, 960, 3975, 315);
  PlaceTw(lblSoil, 5340, 630, 700, kLabelHeightTw);
  PlaceTw(txtSoil, 6075, 600, 2310, 315);
  // The date label and picker are moved into the header frame Frame1. A widget given a new parent
  // is hidden, which is why both are shown again below.
  lblDate->setParent(Frame1);
  DTPDate->setParent(Frame1);
  PlaceTw(lblDate, 5340, 990, 1100, kLabelHeightTw);
  PlaceTw(DTPDate, 6480, 960, 1935, 315);
  lblDate->show();
  DTPDate->show();
  for (QLabel* l : {lblProject, lblLocation, lblSoil, lblDate, lblTest, lblCheck})
    SetTextColor(l, kHeaderLabel);
  SetTextColor(lblClient, kClientLabel);
  SetTextColor(lblID, kTaskLabel);
  // Tab order is set after the reparenting, so Tab runs location, soil, date and then the test
  // combo.
  setTabOrder(txtLocation, txtSoil);
  setTabOrder(txtSoil, DTPDate);
  setTabOrder(DTPDate, cboTest);
}

void frmSieve::buildPage0(QWidget* page) {
  // The sieving method.
  Frame9 = NewFrame(page, "Frame9", QString(), 0);
  placeOnPage(Frame9, 120, 360, 2415, 1005);
  QLabel* method = MakeLabel(Frame9, QStringLiteral("Select Method of Sieving"), 240, 240, 2055,
                             kLabelHeightTw);
  method->setObjectName(QStringLiteral("Label5"));
  method->setToolTip(QStringLiteral("คลิกเลือกทดสอบแบบล้างน้ำหรือไม่"));
  SetTextColor(method, kBlue);
  optYes = new QRadioButton(QStringLiteral("Wet"), Frame9);
  optYes->setObjectName(QStringLiteral("optYes"));
  optYes->setToolTip(QStringLiteral("ใช่"));
  PlaceTw(optYes, 480, 600, 855, kLabelHeightTw);
  optNo = new QRadioButton(QStringLiteral("Dry"), Frame9);
  optNo->setObjectName(QStringLiteral("optNo"));
  optNo->setToolTip(QStringLiteral("ไม่"));
  PlaceTw(optNo, 1440, 600, 735, kLabelHeightTw);
  for (QRadioButton* o : {optYes, optNo}) {
    o->setFont(FormFont());
    SetTextColor(o, kRed);
  }

  // The sample masses.
  FraWt = NewFrame(page, "FraWt", QString(), 0);
  placeOnPage(FraWt, 2640, 360, 6975, 1005);
  // Each mass label is placed 15 twips below the given top so it lines up with the 285-twip box at
  // that top.
  auto massLabel = [this](const QString& text, const QString& tip, int left, int top, int width) {
    QLabel* l = MakeLabel(FraWt, text, left, top + 15, width, kLabelHeightTw);
    l->setToolTip(tip);
    SetTextColor(l, kRed);
  };
  massLabel(QStringLiteral("Dry Mass of Original Sample, (g)"), QStringLiteral("น้ำหนักดินแห้งเริ่มต้น"),
            120, 240, 2460);
  massLabel(QStringLiteral("Dry Mass after Washing      , (g)"),
            QStringLiteral("น้ำหนักดินหลังจากล้างน้ำ"), 120, 600, 2460);
  massLabel(QStringLiteral("Percent of Mass Loss"), QStringLiteral("เปอร์เซ็นต์ความผิดพลาด"), 3450,
            240, 2400);
  massLabel(QStringLiteral("Mass Loss through Washing, (g)"), QStringLiteral("น้ำหนักดินที่หายไป"),
            3450, 600, 2400);
  txtGsoil = MakeNumberBox(FraWt, "txtGsoil");
  PlaceTw(txtGsoil, 2640, 240, 735, kBoxHeightTw);
  txtDwp = MakeNumberBox(FraWt, "txtDwp");
  PlaceTw(txtDwp, 2640, 600, 735, kBoxHeightTw);
  txtErr = MakeResultBox(FraWt, "txtErr", true);
  PlaceTw(txtErr, 5880, 240, 735, kBoxHeightTw);
  SetBackColor(txtErr, kLossBack);
  SetTextColor(txtErr, kHeaderLabel);
  txtWl = MakeResultBox(FraWt, "txtWl", true);
  PlaceTw(txtWl, 5880, 600, 735, kBoxHeightTw);
  // Only the two typed mass boxes select all on click; txtErr and txtWl are read-only results.
  addSelectAllOnClick(txtGsoil);
  addSelectAllOnClick(txtDwp);
  // The window filters txtDwp's keys so that Enter computes the washing loss; see eventFilter.
  txtDwp->installEventFilter(this);

  // The sieve grid and its floating editor.
  FraWt1 = NewFrame(page, "FraWt1", QStringLiteral("Percent Passing Determination"), kPurple);
  placeOnPage(FraWt1, 120, 1550, 9495, 3765);
  MSHSieve = new GridWidget(FraWt1);
  MSHSieve->setObjectName(QStringLiteral("MSHSieve"));
  PlaceTw(MSHSieve, 120, 240, sieve::kSieveGridWidthTw, sieve::kSieveGridHeightTw);
  sieve::ShapeSieveGrid(*MSHSieve->model());
  // The editor box is created on the window with its own centred alignment. CellEditor then ties
  // it to the MSHSieve grid with the sieve editing options.
  txtData = MakeNumberBox(this, "txtData", false);
  txtData->setAlignment(Qt::AlignCenter);
  PlaceTw(txtData, 11280, 2400, 615, 315);
  sieveEditor = new CellEditor(txtData, MSHSieve, sieve::SieveEditorOptions(), this);
}

void frmSieve::buildPage1(QWidget* page) {
  Frame6 = NewFrame(page, "Frame6", QString(), 0);
  placeOnPage(Frame6, 120, 300, 9495, 4935);
  // The outer box holds the axis titles and numbers, and picGraph, its child at the plot offset,
  // holds the curve. Every draw call passes both surfaces together.
  picgraph1 = new surface::PictureBox(QSizeF(sieve::kGraphOuterWidth, sieve::kGraphOuterHeight),
                                      vb::Color(sieve::kGraphOuterBack), Frame6);
  picgraph1->setObjectName(QStringLiteral("picgraph1"));
  picgraph1->move(twips::ToPx(120), twips::ToPx(240));
  picGraph = new surface::PictureBox(QSizeF(sieve::kGraphPlotWidth, sieve::kGraphPlotHeight),
                                     vb::Color(vb::kWindowBackground), picgraph1);
  picGraph->setObjectName(QStringLiteral("picGraph"));
  picGraph->move(twips::ToPx(sieve::kGraphPlotLeft), twips::ToPx(sieve::kGraphPlotTop));

  // The results on the plot: the diameters at its left edge, Cu and Cc at
  // its top right.
  auto diameter = [this](const char* name, int top) {
    QLineEdit* box = MakeResultBox(picGraph, name);
    box->setFrame(false);
    SetBackColor(box, kDiameterBack);
    SetTextColor(box, kDiameterText);
    PlaceTw(box, 10, top, 1110, 200);
    return box;
  };
  txtD60 = diameter("txtD60", 1150);
  txtD30 = diameter("txtD30", 2160);
  txtD10 = diameter("txtD10", 2840);
  // Cu and Cc sit at the plot's top right, the second 330 twips below the first.
  auto coefficient = [this](const char* name, int top) {
    QLineEdit* box = MakeResultBox(picGraph, name);
    SetBackColor(box, kLossBack);
    SetTextColor(box, kCoefficientText);
    PlaceTw(box, 6400, top, 1110, 300);
    return box;
  };
  txtCu = coefficient("txtCu", 0);
  txtCc = coefficient("txtCc", 330);

  chkSmooth = MakeCheck(picgraph1, "chkSmooth", QStringLiteral("Smooth Curve"));
  PlaceTw(chkSmooth, 120, 4200, 1335, kLabelHeightTw);
  chkEdit = MakeCheck(picgraph1, "chkEdit", QStringLiteral("Edit D10, D30, D60"));
  PlaceTw(chkEdit, 1680, 4200, 1815, kLabelHeightTw);
  cmdgraph = MakeCommand(picgraph1, "cmdgraph", QStringLiteral("Plot Graph"), kGraphButton, false);
  PlaceTw(cmdgraph, 7800, 4080, 1335, 375);
}

void frmSieve::buildPage2(QWidget* page) {
  Frame2 = NewFrame(page, "Frame2", QString(), 0);
  placeOnPage(Frame2, 120, 360, 6135, 4455);
  picChart1 = new surface::PictureBox(QSizeF(sieve::kChartOuterWidth, sieve::kChartOuterHeight),
                                      vb::Color(sieve::kChartOuterBack), Frame2);
  picChart1->setObjectName(QStringLiteral("picChart1"));
  picChart1->move(twips::ToPx(120), twips::ToPx(240));
  picChart = new surface::PictureBox(QSizeF(sieve::kChartPlotWidth, sieve::kChartPlotHeight),
                                     vb::Color(vb::kWindowBackground), picChart1);
  picChart->setObjectName(QStringLiteral("picChart"));
  picChart->move(twips::ToPx(sieve::kChartPlotLeft), twips::ToPx(sieve::kChartPlotTop));

  // The key percentages and the limits.
  Frame7 = NewFrame(page, "Frame7", QStringLiteral("Required Data"), kRed);
  placeOnPage(Frame7, 6360, 360, 3255, 2295);
  // Makes a label and a right-aligned box on one row of Frame7. Rows step about 320 twips, from
  // 280 down to 1885.
  auto required = [this](const char* name, const QString& label, int top) {
    MakeLabel(Frame7, label, 120, top + 15, 2000, kLabelHeightTw);
    QLineEdit* box = MakeNumberBox(Frame7, name);
    PlaceTw(box, 2160, top, 855, kBoxHeightTw);
    return box;
  };
  txtP4 = required("txtP4", QStringLiteral("% passing No. 4 sieve "), 280);
  txtP10 = required("txtP10", QStringLiteral("% passing No. 10 sieve "), 600);
  txtP40 = required("txtP40", QStringLiteral("% passing No. 40 sieve "), 920);
  txtP200 = required("txtP200", QStringLiteral("% passing No. 200 sieve "), 1240);
  txtLL = required("txtLL", QStringLiteral("Liquid Limit (LL)"), 1555);
  txtPL = required("txtPL", QStringLiteral("Plastic Limit (PL)"), 1885);

  // The result frames share a left edge, a width and a height; only their top differs, 2760 for
  // USCS and 4080 for AASHTO.
  auto resultFrame = [page, this](const char* name, const QString& caption, int top) {
    CaptionFrame* f = NewFrame(page, name, caption, kRed);
    f->setFont(FormFont(9.75, true));
    placeOnPage(f, 6360, top, 3255, 1215);
    return f;
  };
  auto blueLabel = [](QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = MakeLabel(parent, text, left, top, width, kLabelHeightTw);
    SetTextColor(l, kHeaderLabel);
  };
  Frame3 = resultFrame("Frame3", QStringLiteral("USCS"), 2760);
  blueLabel(Frame3, QStringLiteral("Group Symbol"), 240, 275, 1150);
  txtSuscs = MakeResultBox(Frame3, "txtSuscs");
  PlaceTw(txtSuscs, 1440, 260, 1575, kBoxHeightTw);
  blueLabel(Frame3, QStringLiteral("Group Name :"), 240, 500, 1500);
  txtNuscs = MakeResultBox(Frame3, "txtNuscs");
  PlaceTw(txtNuscs, 240, 760, 2775, kBoxHeightTw);

  Frame4 = resultFrame("Frame4", QStringLiteral("AASHTO"), 4080);
  blueLabel(Frame4, QStringLiteral("Group Symbol"), 240, 285, 1150);
  txtSaash = MakeResultBox(Frame4, "txtSaash");
  PlaceTw(txtSaash, 1440, 270, 1575, kBoxHeightTw);
  blueLabel(Frame4, QStringLiteral("Typical Names :"), 240, 535, 1500);
  txtMtype = MakeResultBox(Frame4, "txtMtype");
  PlaceTw(txtMtype, 240, 795, 2775, kBoxHeightTw);
  for (QLineEdit* box : {txtSuscs, txtNuscs, txtSaash, txtMtype}) box->setFont(FormFont(8.25, true));

  // Both commands are placed on the page itself, below Frame2, rather than inside a frame.
  cmdClass = MakeCommand(page, "cmdClass", QStringLiteral("Classify"), kLightGrey, true);
  placeOnPage(cmdClass, 4665, 4900, 1575, 375);
  cmdAtt = MakeCommand(page, "cmdAtt", QStringLiteral("Import LL - PL"), kLightGrey, true);
  placeOnPage(cmdAtt, 3000, 4920, 1575, 375);
}

void frmSieve::buildRightColumn() {
  Frame10 = NewFrame(this, "Frame10", QStringLiteral("Select Sieve Size"), kBlue);
  PlaceTw(Frame10, 9960, 2760, 1935, 2800);
  lstSieve = new QListWidget(Frame10);
  lstSieve->setObjectName(QStringLiteral("lstSieve"));
  // MultiSelection lets each click toggle one sieve without a modifier key; cmdSieve_Click later
  // reads every selected item.
  lstSieve->setSelectionMode(QAbstractItemView::MultiSelection);
  lstSieve->setFont(FormFont());
  SetTextColor(lstSieve, kDarkRed);
  SetBackColor(lstSieve, 0xFFFFFF);
  lstSieve->addItems(sieve::ListItems());
  PlaceTw(lstSieve, 120, 330, 1695, 1830);
  cmdSieve = MakeCommand(Frame10, "cmdSieve", QStringLiteral("Add/Modified"), kLightGrey, true);
  PlaceTw(cmdSieve, 120, 2280, 1695, 375);
  // cmdView comes from TestWindow and is only positioned here, under the sieve column.
  PlaceTw(cmdView, 9960, 7305, 1920, 495);
}

void frmSieve::drawEmptyGraph() {
  sieve::DrawGradingChartFrame({picgraph1->surface(), picGraph->surface()});
}

void frmSieve::drawEmptyChart() {
  sieve::DrawPlasticityChart({picChart1->surface(), picChart->surface()});
}

void frmSieve::resetForLoad() {
  TestWindow::resetForLoad();
  sieveEditor->hideEditor();
  // Dry sieving, the washing boxes empty and grey.
  optNo->setChecked(true);
  optNo_Click();
  GridModel* g = MSHSieve->model();
  // Only the sieve rows from kFirstSieveRow to kLastSieveRow are blanked, so the rows outside that
  // range keep their texts.
  for (int r = sieve::kFirstSieveRow; r <= sieve::kLastSieveRow; ++r)
    for (int c = 0; c < sieve::kSieveCols; ++c) g->setText(r, c, QString());
  g->setCurrent(sieve::kLastSieveRow, sieve::kLastComputedCol);
  lstSieve->clearSelection();
  // NoUpdate clears the current item without touching the selection, so no list row shows the
  // focus frame.
  lstSieve->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  // txtDwp and txtWl are not listed here because optNo_Click above has already cleared them.
  for (QLineEdit* box : {txtGsoil, txtErr, txtP4, txtP10, txtP40, txtP200, txtLL, txtPL, txtCu, txtCc,
                         txtD60, txtD30, txtD10, txtSuscs, txtNuscs, txtSaash, txtMtype})
    box->clear();
  chkSmooth->setChecked(false);
  chkEdit->setChecked(false);
  lockDiameterBoxes(true);
  mD60_.clear();
  mD30_.clear();
  mD10_.clear();
  plotCurrent_ = false;
  // The working grids of the curve as the window first holds them.
  const sieve::WorkGrids fresh;
  // Each working grid takes the row count that a default-built WorkGrids has, then loses its
  // cells. A load therefore never reuses the shape or data of a previous curve.
  for (auto [grid, shape] : {std::pair{&work_.MSHData, &fresh.MSHData},
                             std::pair{&work_.MSH2, &fresh.MSH2}, std::pair{&work_.MSH3, &fresh.MSH3}}) {
    grid->setRows(shape->rows());
    grid->clearCells();
  }
  // The empty graph and chart, unless they show nothing else yet.
  if (graphDrawn_) drawEmptyGraph();
  if (chartDrawn_) drawEmptyChart();
  graphDrawn_ = chartDrawn_ = false;
  // graph_ is emptied so that the report, which draws from it, shows no curve from before the
  // load.
  graph_ = {};
  // Plot Graph opens with Calculate; Print Preview and Classify with a plot.
  cmdgraph->setEnabled(false);
  cmdView->setEnabled(false);
  cmdClass->setEnabled(false);
}

// The recordset is not read here. The sieve set is recovered from the texts the loader has already
// put into the grid.
bool frmSieve::afterLoad(const db::Recordset&, QString*) {
  // The stored sieve set shows selected in the list; nothing is current.
  for (int i : sieve::SelectedListItems(*MSHSieve->model()))
    if (QListWidgetItem* item = lstSieve->item(i)) item->setSelected(true);
  lstSieve->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  return true;
}

bool frmSieve::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDwp && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are consumed by returning true, so they go no further; every other event
    // goes to TestWindow.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded([this] { txtDwp_Enter(); }, this);
      return true;
    }
  }
  return TestWindow::eventFilter(watched, event);
}

void frmSieve::mouseMoveEvent(QMouseEvent* event) {
  // Over the bare window the editor goes away.
  if (!childAt(event->position().toPoint())) sieveEditor->hideEditor();
  TestWindow::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- handlers

void frmSieve::setWashingBoxes(bool enabled) {
  // Disabled washing boxes also take the button-face colour, so they read as grey; enabled ones
  // take the window background.
  for (QLineEdit* box : {txtDwp, txtWl}) {
    box->setEnabled(enabled);
    SetBackColor(box, enabled ? vb::kWindowBackground : vb::kButtonFace);
  }
}

void frmSieve::optYes_Click() {
  // The washing boxes open with what they held.
  setWashingBoxes(true);
  txtGsoil->setFocus(Qt::OtherFocusReason);
}

void frmSieve::optNo_Click() {
  txtDwp->clear();
  txtWl->clear();
  setWashingBoxes(false);
}

void frmSieve::txtDwp_Enter() {
  const sieve::WashingLossResult res = sieve::WashingLoss(txtGsoil->text(), txtDwp->text());
  // On failure txtWl keeps its old text. When no error text comes back, the refusal is silent.
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return;
  }
  txtWl->setText(res.txtWl);
}

void frmSieve::cmdSieve_Click() {
  sieveEditor->hideEditor();
  // Indices are gathered in list order, so selected always holds the chosen sieves in ascending
  // list position.
  std::vector<int> selected;
  for (int i = 0; i < lstSieve->count(); ++i)
    if (lstSieve->item(i)->isSelected()) selected.push_back(i);
  const sieve::SieveSetResult res = sieve::BuildSieveSet(*MSHSieve->model(), selected);
  // The grid starts afresh; so do the diameters read from its grading.
  forgetDiameters();
  if (res.warning) showMessage(res.warning->title, res.warning->text, true);
  // Only the loss percentage is cleared here; the key percentage boxes keep their text until the
  // next Calculate.
  txtErr->clear();
}

bool frmSieve::cmdCal_Click() {
  sieveEditor->hideEditor();
  const sieve::CalcResult res = sieve::Calculate(*MSHSieve->model(), txtGsoil->text(), txtWl->text());
  // The boxes are filled before the ok test, so a refused calculation can still leave new
  // percentages showing and the diameters forgotten.
  if (res.boxesChanged) {
    // The diameters of the last plot belong to the grading it read.
    forgetDiameters();
    // The key percentages come from this calculation only: a sieve not in
    // the set leaves its box empty.
    txtErr->setText(res.txtErr);
    txtP4->setText(res.txtP4);
    txtP10->setText(res.txtP10);
    txtP40->setText(res.txtP40);
    txtP200->setText(res.txtP200);
  }
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    // After a message about the dry mass, the focus goes back to txtGsoil so the value can be
    // retyped.
    if (res.focusDryMass) txtGsoil->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (res.enableGraph) cmdgraph->setEnabled(true);
  return true;
}

void frmSieve::lockDiameterBoxes(bool locked) {
  for (QLineEdit* box : {txtD60, txtD30, txtD10}) {
    box->setReadOnly(locked);
    // An unlocked box takes StrongFocus so Tab reaches it; a locked box returns to click-only
    // focus.
    box->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
  }
}

void frmSieve::forgetDiameters() {
  mD60_.clear();
  mD30_.clear();
  mD10_.clear();
  for (QLineEdit* box : {txtD60, txtD30, txtD10, txtCu, txtCc}) box->clear();
  // Clearing plotCurrent_ makes Classify refuse (in.plotted is false) until Plot Graph runs again
  // on the current grading.
  plotCurrent_ = false;
}

void frmSieve::showDiameterBoxes(const sieve::DiameterBoxes& boxes) {
  txtD60->setText(boxes.txtD60);
  txtD30->setText(boxes.txtD30);
  txtD10->setText(boxes.txtD10);
  txtCu->setText(boxes.txtCu);
  txtCc->setText(boxes.txtCc);
  // A D10 that reads 0 may be typed.
  if (boxes.unlockD10) {
    txtD10->setReadOnly(false);
    txtD10->setFocusPolicy(Qt::StrongFocus);
  }
}

bool frmSieve::cmdgraph_Click() {
  sieveEditor->hideEditor();
  sieve::PlotOptions o;
  o.smooth = chkSmooth->isChecked();
  o.editDiameters = chkEdit->isChecked();
  // The typed diameters go to PlotGraph with the editDiameters flag, which is how edited D values
  // reach the curve.
  o.boxD60 = txtD60->text();
  o.boxD30 = txtD30->text();
  o.boxD10 = txtD10->text();
  const sieve::PlotResult res =
      sieve::PlotGraph(*MSHSieve->model(), work_.MSHData, work_.MSH2, work_.MSH3, o);
  // A refused plot leaves no diameters of an earlier one behind.
  mD60_ = res.mD60;
  mD30_ = res.mD30;
  mD10_ = res.mD10;
  plotCurrent_ = res.ok;
  graph_ = res.graph;
  sieve::DrawGradingGraph({picgraph1->surface(), picGraph->surface()}, graph_);
  // The graph counts as drawn even after a refusal, so the next reset redraws the empty frame.
  graphDrawn_ = true;
  showDiameterBoxes(res.boxes);
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return false;
  }
  if (res.enableView) cmdView->setEnabled(true);
  if (res.enableClassify) cmdClass->setEnabled(true);
  return true;
}

// A ticked box unlocks the three diameter boxes and a cleared one locks them again.
void frmSieve::chkEdit_Click() { lockDiameterBoxes(!chkEdit->isChecked()); }

bool frmSieve::cmdAtt_Click() {
  QString ll, pl, error;
  // The limits are read from the open project file for this window's material. On failure LL and
  // PL keep their old text.
  if (!sieve::ReadAtterbergLimits(gCurrentFile, material(), &ll, &pl, &error)) {
    showMessage(QStringLiteral("Error"),
                QStringLiteral("The limits could not be read from the project file.\n") + error, true);
    return false;
  }
  txtLL->setText(ll);
  txtPL->setText(pl);
  return true;
}

bool frmSieve::cmdClass_Click() {
  sieve::ClassifyInput in;
  in.txtLL = txtLL->text();
  in.txtPL = txtPL->text();
  in.txtP4 = txtP4->text();
  in.txtP10 = txtP10->text();
  in.txtP40 = txtP40->text();
  in.txtP200 = txtP200->text();
  in.mD60 = mD60_;
  in.mD30 = mD30_;
  in.mD10 = mD10_;
  in.material = material();
  // plotCurrent_ tells Classify whether the current grading has been plotted since the last
  // Calculate or sieve set.
  in.plotted = plotCurrent_;
  const sieve::ClassifyResult res = sieve::Classify(in);
  if (!res.ok) {
    if (res.error) showMessage(*res.error);
    return false;
  }
  // The chart is redrawn from scratch with the sample's point from the result.
  sieve::DrawPlasticityChart({picChart1->surface(), picChart->surface()}, res.chartPoint);
  chartDrawn_ = true;
  txtSuscs->setText(res.txtSuscs);
  txtNuscs->setText(res.txtNuscs);
  txtSaash->setText(res.txtSaash);
  txtMtype->setText(res.txtMtype);
  if (const auto& e = res.summary) {
    // values, captions and SummaryEntry::kColumns are matched by index, so all three must list the
    // same five entries in the same order.
    const QString* values[] = {&e->gravel, &e->sand, &e->finer, &e->uscs, &e->aashto};
    const char* captions[] = {"Gravel", "Sand", "Fines", "USCS", "AASHTO"};
    QVector<projectdb::FieldValue> fields;
    for (int i = 0; i < 5; ++i)
      fields.push_back({QString::fromLatin1(sieve::SummaryEntry::kColumns[i]), *values[i],
                        QString::fromLatin1(captions[i])});
    // When writeSummary fails, the chart and result boxes have already been updated, and the
    // handler still returns false.
    if (!writeSummary(fields)) return false;
  }
  return true;
}

// ------------------------------------------------------------------ report

std::shared_ptr<report::ReportData> frmSieve::makeReportData() const {
  // Takes a snapshot of the box texts, the grid texts and graph_ at the moment of the call. The
  // report reads from this copy, not from the live controls.
  auto d = std::make_shared<sieve::SieveReportData>();
  d->txtGsoil = txtGsoil->text();
  d->txtDwp = txtDwp->text();
  d->txtWl = txtWl->text();
  d->txtP4 = txtP4->text();
  d->txtP200 = txtP200->text();
  d->wetSieving = optYes->isChecked();
  d->MSHSieve = report::TextsOf(*MSHSieve->model());
  d->txtErr = txtErr->text();
  d->txtD10 = txtD10->text();
  d->txtD30 = txtD30->text();
  d->txtD60 = txtD60->text();
  d->txtCu = txtCu->text();
  d->txtCc = txtCc->text();
  d->txtLL = txtLL->text();
  d->txtPL = txtPL->text();
  d->txtSuscs = txtSuscs->text();
  d->txtNuscs = txtNuscs->text();
  d->txtSaash = txtSaash->text();
  d->txtMtype = txtMtype->text();
  d->graph = graph_;
  d->Image3 = sieve::PercentPassingPicture();
  return d;
}

// ----------------------------------------------------------------- lookup

frmSieve* SieveWindow() {
  // qobject_cast yields nullptr both when no window is named frmSieve and when the one found is of
  // another type.
  return qobject_cast<frmSieve*>(testwindows::Find(QStringLiteral("frmSieve")));
}
