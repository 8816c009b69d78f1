#include "density/frmdensity.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "report/grid_texts.h"
#include "common/colors.h"
#include "common/state.h"
#include "common/twips.h"
#include "density/density_celleditors.h"
#include "density/density_editing.h"
#include "density/density_report.h"
#include "density/density_storage.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "shell/celleditor.h"
#include "shell/testwindows.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

using density::CompactionType;
using density::GridId;

namespace {

// Colours of the window.
constexpr uint32_t kClientLabel = 0x0000C0;   // red
constexpr uint32_t kTaskLabel = 0x000080;     // dark red
constexpr uint32_t kTypeHeadingBack = 0x00C000;  // green
constexpr uint32_t kOptionText = 0x0000C0;    // red
constexpr uint32_t kColumnLine = 0x0000C0;    // the lines around the right-hand column
constexpr uint32_t kFrameCaption = 0x000000;

constexpr int kBoxHeightTw = 315;
constexpr int kLabelHeightTw = 255;

// The three pages of the tab control.
const char* const kPageCaptions[] = {"Sand Cone Calibration", "In Situ Data",
                                     "Field Density Determination"};



}  // namespace

frmDensity::frmDensity(QWidget* parent) : TestWindow(parent) {
  // Saving is enabled by test selection.
  tblSave->setEnabled(false);
  // Calculate and Print Preview keep their colour under the mouse.
  removeHoverButton(cmdCal);
  removeHoverButton(cmdView);

  buildHeaderFields();
  buildRightColumn();
  QWidget* pages[3];
  for (int i = 0; i < 3; ++i) pages[i] = addPage(QString::fromLatin1(kPageCaptions[i]));
  FraWsand = buildGrid(pages[0], GridId::Wsand);
  FraDsand = buildGrid(pages[0], GridId::Dsand);
  FraWsoil = buildGrid(pages[1], GridId::Wsoil);
  fraVolume = buildGrid(pages[1], GridId::Volume);
  fraWater = buildGrid(pages[2], GridId::Water);
  fraSummary = buildGrid(pages[2], GridId::Summary);
  MSHWsand = grid(GridId::Wsand);
  MSHDsand = grid(GridId::Dsand);
  MSHWsoil = grid(GridId::Wsoil);
  MSHVolume = grid(GridId::Volume);
  MSHWater = grid(GridId::Water);
  MSHSummary = grid(GridId::Summary);
  shapeGrids();
  buildEditors();
  setStorage(density::MakeDensityStorage(*this));
  setSaveFailureTitle(QStringLiteral("Can't update this file."));

  connect(cmdCal, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdCal_Click(); }, this); });
  connect(optStd, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunGuarded([this] { optStd_Click(); }, this);
  });
  connect(optMod, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunGuarded([this] { optMod_Click(); }, this);
  });
  // Pointing at the tab control (its page captions included) hides the
  // open editor; so does any change of page.
  connect(this, &TestWindow::tabSurfaceMouseMove, this, [this] { hideAllEditors(); });
  connect(SSTData, &QTabWidget::currentChanged, this, [this](int) { hideAllEditors(); });
}

frmDensity::~frmDensity() = default;

// ------------------------------------------------------------------ layout

void frmDensity::buildHeaderFields() {
  // The header frame's fields where this window has them: client across the
  // first row, sample and position in the middle column.
  auto place = [](QWidget* box, QLabel* label, int labelLeft, int left, int top, int width) {
    PlaceTw(box, left, top, width, kBoxHeightTw);
    if (label)
      PlaceTw(label, labelLeft, top + (kBoxHeightTw - kLabelHeightTw) / 2,
              (left - labelLeft) - 60, kLabelHeightTw);
  };
  place(txtClient, lblClient, 120, 1200, 240, 7180);
  place(txtID, lblID, 8595, 9600, 240, 2055);
  place(txtProject, lblProject, 120, 1200, 600, 3255);
  place(txtSoil, lblSoil, 4650, 5475, 600, 2895);
  place(cboTest, lblTest, 8595, 9600, 600, 2055);
  place(txtLocation, lblLocation, 120, 1200, 960, 3255);
  place(cboCheck, lblCheck, 8595, 9600, 960, 2055);
  lblPosition = MakeLabel(Frame1, QStringLiteral("Position"), 0, 0, 1, 1);
  lblPosition->setObjectName(QStringLiteral("lblPosition"));
  txtPosition = MakeBox(Frame1, "txtPosition");
  place(txtPosition, lblPosition, 4650, 5475, 960, 2895);
  addSelectAllOnClick(txtPosition);
  SetTextColor(lblClient, kClientLabel);
  SetTextColor(lblID, kTaskLabel);

  setEnterChain({txtClient, txtID, txtProject, txtLocation, txtSoil, txtPosition, cboTest, cboCheck});
  setTabOrder(txtSoil, txtPosition);
  setTabOrder(txtPosition, cboTest);
}

void frmDensity::buildRightColumn() {
  // The test date, then the choice of compaction test.
  PlaceTw(lblDate, 9960, 2880, 1935, kLabelHeightTw);
  PlaceTw(DTPDate, 9960, 3135, 1935, kBoxHeightTw);

  Text2 = new QLabel(QStringLiteral("Type of Compaction"), this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setFont(FormFont(8.25, true));
  Text2->setAlignment(Qt::AlignCenter);
  Text2->setAutoFillBackground(true);
  QPalette pal = Text2->palette();
  pal.setColor(QPalette::Window, vb::Color(kTypeHeadingBack));
  pal.setColor(QPalette::WindowText, Qt::white);
  Text2->setPalette(pal);
  Text2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PlaceTw(Text2, 9960, 3600, 1935, 285);

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("fraType"));
  PlaceTw(frame, 9960, 3960, 1935, 975);
  fraType = frame;
  auto option = [frame](const char* name, const QString& caption, int top) {
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(QString::fromLatin1(name));
    o->setFont(FormFont());
    SetTextColor(o, kOptionText);
    PlaceTw(o, 240, top, 1575, 255);
    return o;
  };
  optStd = option("optStd", QStringLiteral("Standard Proctor"), 200);
  optMod = option("optMod", QStringLiteral("Modified Proctor"), 500);
}

CaptionFrame* frmDensity::buildGrid(QWidget* page, GridId id) {
  const density::GridSpec& s = density::Spec(id);
  auto* frame = new CaptionFrame(s.frameCaption, page);
  frame->setObjectName(id == GridId::Wsand || id == GridId::Dsand || id == GridId::Wsoil
                           ? QStringLiteral("Fra") + s.name.mid(3)
                           : QStringLiteral("fra") + s.name.mid(3));
  frame->setCaptionColor(kFrameCaption);
  frame->setCaptionBold(false);
  placeOnPage(frame, s.frameTw.left(), s.frameTw.top(), s.frameTw.width(), s.frameTw.height());
  auto* g = new GridWidget(frame);
  g->setObjectName(s.name);
  PlaceTw(g, 120, 240, density::kGridWidthTw, s.heightTw);
  grids_[static_cast<int>(id)] = g;
  return frame;
}

void frmDensity::shapeGrids() {
  for (GridId id : density::kAllGrids) {
    GridWidget* g = grid(id);
    GridModel* m = g->model();
    density::ShapeGrid(*m, id);
    // Equal neighbours show as one cell: the captions, and the averages
    // that Calculate writes into every column.
    for (int r : density::Spec(id).mergeRows) m->setMergeRow(r, true);
    // The calibration grids are wider than their box (determinations 4 to 6
    // lie beyond it): their rows share the height above the scroll bar, so
    // the average and the sand density stay in view.
    const density::GridSpec& s = density::Spec(id);
    if (s.captionWidthTw + density::kDataCols * s.dataWidthTw > density::kGridWidthTw) {
      const int barPx = g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth();
      const int rowTw = int((s.heightTw - twips::FromPx(barPx)) / s.rows);
      for (int r = 0; r < s.rows; ++r) m->setRowHeight(r, rowTw);
    }
  }
}

void frmDensity::buildEditors() {
  const char* const names[] = {"txtData", "txtData1", "txtData2", "txtData3", "txtData4", "txtData5"};
  for (GridId id : density::kAllGrids) {
    const int i = static_cast<int>(id);
    boxes_[i] = MakeBox(this, names[i]);
    editors_[i] = new CellEditor(boxes_[i], grids_[i], density::EditorOptions(id), this);
  }
  txtData = boxes_[0];
  txtData1 = boxes_[1];
  txtData2 = boxes_[2];
  txtData3 = boxes_[3];
  txtData4 = boxes_[4];
  txtData5 = boxes_[5];
  for (GridId id : density::kAllGrids) {
    const int i = static_cast<int>(id);
    // A press on a grid hides the editor of the other grid of its page.
    CellEditor* partner = editor(density::Editor(id).partner);
    connect(grids_[i], &GridWidget::mouseDown, partner, &CellEditor::hideEditor);
    // Escape hides the editors up to its own.
    const QStringList hides = density::EscapeHides(id);
    connect(editors_[i], &CellEditor::escapePressed, this, [this, hides] { hideEditors(hides); });
  }
}

void frmDensity::hideEditors(const QStringList& names) {
  for (QLineEdit* box : boxes_)
    if (names.contains(box->objectName())) box->hide();
}

void frmDensity::hideAllEditors() {
  for (QLineEdit* box : boxes_) box->hide();
}

void frmDensity::paintEvent(QPaintEvent* event) {
  TestWindow::paintEvent(event);
  QPainter p(this);
  // Two lines frame the date and compaction column.
  p.setPen(QPen(vb::Color(kColumnLine), 2));
  for (int y : {2760, 5120})
    p.drawLine(QPointF(twips::ToPxF(9960), twips::ToPxF(y)),
               QPointF(twips::ToPxF(11880), twips::ToPxF(y)));
}

// ---------------------------------------------------------------- loading

void frmDensity::resetForLoad() {
  TestWindow::resetForLoad();
  hideAllEditors();
  shapeGrids();
  // Neither option chosen; clearing them runs no handler.
  for (QRadioButton* o : {optStd, optMod}) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  fraSummary->setTitle(density::SummaryCaption(CompactionType::None));
  cmdView->setEnabled(false);
  lastCalc_ = {};
}

bool frmDensity::afterLoad(const db::Recordset& rs, QString*) {
  // The stored choice runs its option's handler, which fills the maximum
  // dry density of the holes with a water reading from the compaction test.
  switch (density::CompactionTypeFromText(rs.value(0, prefix() + QStringLiteral("comp")))) {
    case CompactionType::Standard: optStd->setChecked(true); break;
    case CompactionType::Modified: optMod->setChecked(true); break;
    case CompactionType::None: break;
  }
  // The maximum dry densities saved with this test are what the window
  // shows, also where the compaction test has changed since.
  GridModel* s = MSHSummary->model();
  for (int i = 1; i <= density::kDataCols && i <= rs.rowCount(); ++i)
    s->setText(density::summary::kMaxDryDensity, i, rs.value(i - 1, prefix() + QStringLiteral("mdd")));
  return true;
}

// ---------------------------------------------------------------- handlers

density::Grids frmDensity::models() const {
  return {*MSHWsand->model(), *MSHDsand->model(),  *MSHWsoil->model(),
          *MSHVolume->model(), *MSHWater->model(), *MSHSummary->model()};
}

CompactionType frmDensity::compactionType() const {
  if (optStd->isChecked()) return CompactionType::Standard;
  if (optMod->isChecked()) return CompactionType::Modified;
  return CompactionType::None;
}

bool frmDensity::cmdCal_Click() {
  density::CalcResult res = density::Calculate(models(), material());
  lastCalc_ = res;
  if (!res.ok) {
    if (res.message) showMessage(*res.message);
    return false;
  }
  // The average percent compaction goes into the material's summary
  // record; without one the record keeps what it holds.
  if (res.summary)
    writeSummary({{res.summary->column, res.summary->value, QStringLiteral("Percent Compaction")}});
  if (res.message) showMessage(*res.message);
  cmdView->setEnabled(res.enableView());
  return true;
}

void frmDensity::optStd_Click() { chooseSource(CompactionType::Standard); }
void frmDensity::optMod_Click() { chooseSource(CompactionType::Modified); }

void frmDensity::chooseSource(CompactionType type) {
  fraSummary->setTitle(density::SummaryCaption(type));
  QString error;
  const std::optional<density::MaxDryDensitySource> source =
      density::MaxDryDensitySourceFor(type, material());
  db::Recordset rs;
  bool read = false;
  if (!source) {
    error = QStringLiteral("No material is chosen.");
  } else {
    db::Connection conn;
    read = OpenProjectDb(conn, gCurrentFile, &error) &&
           projectdb::ReadTable(conn, source->table, &rs, &error);
  }
  if (!read) {
    showMessage(QStringLiteral("Warning"),
                QStringLiteral("The maximum dry density of the compaction test could not be read "
                               "from the project file.\n") +
                    error);
    return;
  }
  // The first record's value, as the compaction test saved it.
  density::FillMaxDryDensity(*MSHWater->model(), *MSHSummary->model(), rs.value(0, source->column));
}

std::shared_ptr<report::ReportData> frmDensity::makeReportData() const {
  auto d = std::make_shared<density::DensityReportData>();
  d->header.position = txtPosition->text();
  d->MSHWsand = report::TextsOf(*MSHWsand->model());
  d->MSHDsand = report::TextsOf(*MSHDsand->model());
  d->MSHWsoil = report::TextsOf(*MSHWsoil->model());
  d->MSHVolume = report::TextsOf(*MSHVolume->model());
  d->MSHWater = report::TextsOf(*MSHWater->model());
  d->MSHSummary = report::TextsOf(*MSHSummary->model());
  d->optStd = optStd->isChecked();
  d->optMod = optMod->isChecked();
  return d;
}

// ----------------------------------------------------------------- lookup

frmDensity* DensityWindow() {
  return qobject_cast<frmDensity*>(testwindows::Find(QStringLiteral("frmDensity")));
}
