/*
 * Builds and runs the modal overall-results window. The constructor lays out two red captions with
 * their boxes, a framed four-column grid, the Print and Close buttons, the remark and a hidden
 * logo, then centres the window. Form_Load reads the project summary into the boxes and the grid.
 * ShowSummary builds the window, loads it, and either reports the failure or runs the window.
 * Print never reads the file again: pageData copies the controls as they stand when printing runs,
 * so the printed page matches what the window shows.
 */
#include "summary/frmsummary.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "common/artwork.h"
#include "common/colors.h"
#include "common/state.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/guard.h"
#include "platform/grid/gridwidget.h"
#include "report/grid_texts.h"
#include "shell/testwindow.h"
#include "report/report_pages.h"
#include "summary/summary_table.h"

namespace {

constexpr uint32_t kLabelColor = 0x0000C0;  // dark red captions and remark
constexpr uint32_t kFrameColor = 0x008000;  // the frame's green caption
constexpr uint32_t kButtonBack = 0xE0E0E0;
// The system's tooltip background (&H80000018) on the program's fixed palette.
constexpr uint32_t kBoxBack = 0xE1FFFF;
constexpr int kLogoPixels = 150;

const QString kErrorTitle = QStringLiteral("Error");
const QString kNoProject =
    QStringLiteral("No project file is open. Open a project file or make a new one first.");

// A red caption, as wide as its text needs whatever the installed face's
// width (the designed width holds it in the original face).
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height) {
  QLabel* label = TestWindow::MakeLabel(parent, text, left, top, width, height);
  label->setObjectName(QString::fromLatin1(name));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, vb::Color(kLabelColor));
  label->setPalette(p);
  // The width only grows: it becomes the larger of the designed width and the text's size hint, so
  // a wider installed face cannot clip the caption.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  QPalette p = box->palette();
  p.setColor(QPalette::Base, vb::Color(kBoxBack));
  p.setColor(QPalette::Text, Qt::black);
  box->setPalette(p);
  // Left, top, width and height are in twips, like every other layout figure in this window.
  TestWindow::PlaceTw(box, left, top, width, height);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int top) {
  // Both buttons share this column, width and height; only their tops differ (Print at 4560, Close
  // at 5160).
  constexpr int kLeft = 6960, kWidth = 1455, kHeight = 495;
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFont(TestWindow::FormFont(8.25, true));
  TestWindow::SetButtonBack(b, kButtonBack);
  TestWindow::PlaceTw(b, kLeft, top, kWidth, kHeight);
  return b;
}

}  // namespace

frmSummary::frmSummary(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSummary"));
  setWindowTitle(QStringLiteral("Overall Report"));
  setModal(true);
  setFont(TestWindow::FormFont());
  // A fixed size keeps the window from being resized, so the twips layout below always fits.
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));
  build();
  // Runs after the fixed size is set, so width() and height() already hold their final values.
  centre();
}

frmSummary::~frmSummary() = default;

void frmSummary::build() {
  MakeCaption(this, "lblProject", QStringLiteral("Project Name"), 120, 180, 960, 195);
  txtProject = MakeBox(this, "txtProject", 1200, 130, 7180, 315);
  MakeCaption(this, "lblLocation", QStringLiteral("Location"), 120, 525, 615, 195);
  txtLocation = MakeBox(this, "txtLocation", 1200, 480, 7180, 315);

  Frame1 = TestWindow::MakeFrame(this, QStringLiteral("Overall Testing Results "), kFrameColor, 120,
                                 960, 6735, 4695);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFont(TestWindow::FormFont());

  // The model belongs to the dialog, while the widget showing it sits inside Frame1.
  auto* grid = new GridModel(summary::kRows, summary::kCols, summary::kFixedRows, 0, this);
  // The same kGridWidthTw also sizes the widget below, so the columns laid out here span the
  // widget's full width.
  summary::LayOutSummaryGrid(*grid, summary::kGridWidthTw);
  mshSum = new GridWidget(grid, Frame1);
  mshSum->setObjectName(QStringLiteral("mshSum"));
  mshSum->setFont(TestWindow::FormFont());
  // A table to read: the four columns fill it, no cell is marked current.
  mshSum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mshSum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mshSum->setHighlightCurrent(false);
  TestWindow::PlaceTw(mshSum, 120, 240, summary::kGridWidthTw, 4335);

  cmdPrint = MakeButton(this, "cmdPrint", QStringLiteral("Print"), 4560);
  cmdClose = MakeButton(this, "cmdClose", QStringLiteral("Close"), 5160);
  // Each click runs its handler through RunGuarded, with this window as the parent.
  connect(cmdPrint, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { cmdPrint_Click(); }, this); });
  connect(cmdClose, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { cmdClose_Click(); }, this); });

  MakeCaption(this, "lblRemark", summary::RemarkText(), 120, 5760, 6195, 195);

  // The logo Print puts on the page; the window itself does not show it.
  logo_ = surface::Picture::FromImage(artwork::Logo(kLogoPixels).toImage());
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  // The label shows the same image that logo_ holds, and pageData hands logo_ to the page.
  imgLogo->setPixmap(QPixmap::fromImage(logo_.image));
  TestWindow::PlaceTw(imgLogo, 7005, 1080, 2250, 2265);
  imgLogo->hide();
}

void frmSummary::centre() {
  // Left = (screen width - width) / 2, Top = (screen height - height) / 3.
  const QScreen* screen =
      parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Without a screen, the window stays wherever Qt places it. For example, a 1920×1080 screen and
  // a 600×400 window give left 660 and top 226 (integer division).
  if (!screen) return;
  const QRect g = screen->geometry();
  move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 3);
}

bool frmSummary::Form_Load(const QString& path, QString* error) {
  // A path that is empty or only spaces counts as no open project.
  if (path.trimmed().isEmpty()) {
    if (error) *error = kNoProject;
    return false;
  }
  summary::ProjectSummary s;
  // A failed read returns before any control is touched, so the window stays empty and
  // gCurrentFile is unchanged.
  if (!summary::ReadProjectSummary(path, &s, error)) return false;
  // The project shown becomes the current one, even when it is only the
  // recent entry of an earlier run; a file that could not be read leaves
  // the current project as it was.
  gCurrentFile = path;
  txtProject->setText(s.projectName);
  txtLocation->setText(s.location);
  // Writes only the two value columns; the headings and row texts come from the layout done in
  // build().
  summary::FillSummaryGrid(*mshSum->model(), s);
  // The boxes show the beginning of a long name.
  txtProject->setCursorPosition(0);
  txtLocation->setCursorPosition(0);
  return true;
}

void frmSummary::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base handler, each time the window is shown.
  cmdClose->setFocus();
}

summary::SummaryPageData frmSummary::pageData() const {
  summary::SummaryPageData d;
  // Reads the boxes as they stand, so anything typed into them since loading ends up on the page.
  d.project = txtProject->text();
  d.location = txtLocation->text();
  d.logo = logo_;
  // A copy of the grid's texts, asterisk marks included.
  d.cells = report::TextsOf(*mshSum->model());
  return d;
}

void frmSummary::cmdPrint_Click() {
  report::RunPrintCommand(
      this,
      [this](const dlg::PrinterAnswer& where, QString* error) {
        // pageData() is taken inside the callback, so the page reflects the controls at the moment
        // the callback runs.
        return summary::PrintSummaryTo(where, pageData(), error);
      },
      QStringLiteral("The project summary could not be printed."));
}

void frmSummary::cmdClose_Click() { accept(); }

void ShowSummary(const QString& path, QWidget* parent) {
  // The window lives on the stack and is destroyed when this function returns; exec() blocks until
  // it closes.
  frmSummary window(parent);
  QString error;
  if (!window.Form_Load(path, &error)) {
    // The reason from Form_Load follows a fixed first line.
    dlg::MsgBox(QStringLiteral("The overall results cannot be shown.\n") + error, dlg::Buttons::Ok,
                dlg::Icon::Critical, kErrorTitle, parent);
    return;
  }
  window.exec();
}
