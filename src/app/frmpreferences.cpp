/*
 * Builds and runs the modal preferences dialog with three tabs: head logos and names, cover logo
 * and names, and a 15-row personnel grid. Controls on the pages carry twip rectangles measured
 * from the tab control's corner, kept as a dynamic property. These are turned into page-relative
 * pixel geometry whenever a page or the page stack is shown, moved or resized. The constructor
 * builds the widgets, then loads the saved pictures, names and personnel; if the brand database
 * cannot be read, the buttons that would store to it are disabled with a tooltip. Three logo slots
 * each tie a picture box to a "..." button and a "Change Logo" button: choosing a picture previews
 * it and enables the change, which copies the file and then stores the names.
 */
#include "app/frmpreferences.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <tuple>

#include "app/apphooks.h"
#include "store/branddb.h"
#include "app/personeditors.h"
#include "shell/celleditor.h"
#include "common/colors.h"
#include "platform/dialogs/guard.h"
#include "shell/testwindow.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fonts/fontmap.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"

namespace {

constexpr int kWidthTw = 8325, kHeightTw = 4860;
constexpr uint32_t kCaptionBlue = 0xC00000;  // frame captions and name texts
constexpr uint32_t kLabelPurple = 0x800080;
constexpr uint32_t kPathBack = 0xC0FFFF;  // light yellow
constexpr uint32_t kCommandBack = 0xE0E0E0;
constexpr uint32_t kCloseBack = 0xC0C0FF;
constexpr int kPersonRows = branddb::kPersonCount;
constexpr int kSideBorderPx = 2;  // a picture box's sunken border
// Name of the dynamic property holding a control's twip rectangle, written by placeOnTab and read
// by relayoutTabs.
constexpr char kTabRect[] = "soillabTabRectTw";

const QString kFaceName = QStringLiteral("MS Sans Serif");

// A tab control whose tabs share its width, as the three tabs of one row do.
class EvenTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  // Widens each tab to at least an equal share of the owner's width less 4 pixels, keeping any
  // wider natural width. For example, a 544 pixel owner with 3 tabs gives each tab at least 180
  // pixels.
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    const QWidget* owner = parentWidget();
    if (owner && count() > 0) s.setWidth(qMax(s.width(), (owner->width() - 4) / count()));
    return s;
  }
};

class TabControl : public QTabWidget {
 public:
  // The tab bar is replaced before any tab is added, so every tab uses the even sizing.
  explicit TabControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new EvenTabBar(this)); }
};

void SetTextColor(QWidget* w, QPalette::ColorRole role, uint32_t bgr) {
  QPalette p = w->palette();
  p.setColor(role, vb::Color(bgr));
  w->setPalette(p);
}

// The text becomes the tooltip of the buttons that load() disables.
QString LoadFailure(const QString& why) {
  return QStringLiteral("The brand database could not be read, so nothing is stored from here: ") +
         why;
}

}  // namespace

// ---------------------------------------------------------------- LogoBox

LogoBox::LogoBox(int widthTw, int heightTw, QWidget* parent)
    : QFrame(parent), outerWidthTw_(widthTw) {
  // A sunken panel border 2 pixels wide; the inner picture box is inset by that border on each
  // side.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kSideBorderPx);
  const int w = twips::ToPx(widthTw), h = twips::ToPx(heightTw);
  // The inner size is the outer pixel size less both borders, kept at least 1. For example, 81
  // pixels outside leave 77 inside.
  const int iw = qMax(1, w - 2 * kSideBorderPx), ih = qMax(1, h - 2 * kSideBorderPx);
  // The picture box is sized in twips converted back from whole pixels, so it exactly fills the
  // space inside the border.
  box_ = new surface::PictureBox(QSizeF(twips::FromPx(iw), twips::FromPx(ih)),
                                 vb::Color(vb::kWindowBackground), this);
  box_->move(kSideBorderPx, kSideBorderPx);
}

QSizeF LogoBox::innerTw() const {
  const QSizeF s = box_->twipsSize();
  return s;
}

QRectF LogoBox::paintFitted(const surface::Picture& picture) {
  // An empty fit means nothing is painted and an empty rectangle is returned, which paintedRect
  // then reports.
  const QRectF at = logos::FitIntoBox(picture.twips, outerWidthTw_, innerTw());
  if (at.isEmpty()) return QRectF();
  box_->surface().paintPicture(picture, at.x(), at.y(), at.width(), at.height());
  return at;
}

// showLogo calls this before painting a newly chosen picture, so it does not land over the
// previous one.
void LogoBox::clear() { box_->surface().cls(); }

// ----------------------------------------------------------- frmPreferences

frmPreferences::frmPreferences(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPreferences"));
  setWindowTitle(QStringLiteral("Preferences"));
  setModal(true);
  setFont(fonts::WidgetFont(kFaceName, 8.25));
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));
  // load() fills widgets that build() creates, so the order must stay.
  build();
  load();
}

frmPreferences::~frmPreferences() = default;

QPushButton* frmPreferences::makeButton(QWidget* parent, const QString& caption, int left, int top,
                                        int width, int height) {
  auto* b = new QPushButton(caption, parent);
  // Enter in a box never presses a button of this window.
  b->setAutoDefault(false);
  b->setDefault(false);
  TestWindow::SetButtonBack(b, kCommandBack);
  TestWindow::PlaceTw(b, left, top, width, height);
  return b;
}

void frmPreferences::placeOnTab(QWidget* child, int left, int top, int width, int height) {
  // The rectangle is only stored here; relayoutTabs turns it into pixels.
  child->setProperty(kTabRect, QRect(left, top, width, height));
  // Each page is registered once and filtered, so its Show, Move and Resize events trigger a new
  // layout.
  if (QWidget* page = child->parentWidget(); page && !pages_.contains(page)) {
    pages_.append(page);
    page->installEventFilter(this);
  }
  // Laid out at once so the control has a geometry even before its page is first shown.
  relayoutTabs();
}

void frmPreferences::relayoutTabs() {
  // Nothing can be mapped until the tab control exists.
  if (!sstPreference) return;
  for (QWidget* page : std::as_const(pages_)) {
    // Twips count from the tab control's corner, the tab strip included.
    const QPoint off = page->isVisible()
                           ? page->mapTo(sstPreference, QPoint(0, 0))
                           : QPoint(2, sstPreference->tabBar()->sizeHint().height() + 2);
    for (QObject* o : page->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w) continue;
      const QVariant v = w->property(kTabRect);
      if (!v.isValid()) continue;
      const QRect tw = v.toRect();
      // Both edges are converted on their own and the size is taken as their difference, so
      // neighbouring rectangles meet at the same pixel without rounding gaps.
      const int x = twips::ToPx(tw.left()), y = twips::ToPx(tw.top());
      w->setGeometry(x - off.x(), y - off.y(), twips::ToPx(tw.left() + tw.width()) - x,
                     twips::ToPx(tw.top() + tw.height()) - y);
    }
  }
}

void frmPreferences::build() {
  sstPreference = new TabControl(this);
  sstPreference->setObjectName(QStringLiteral("sstPreference"));
  sstPreference->tabBar()->setFont(fonts::WidgetFont(kFaceName, 8.25, true));
  TestWindow::PlaceTw(sstPreference, 120, 120, 8055, 3975);
  // The page is made without a parent; addTab reparents it into the tab control's page stack.
  auto addPage = [this](const QString& caption) {
    auto* page = new QWidget;
    page->setFont(font());
    sstPreference->addTab(page, caption);
    return page;
  };
  QWidget* head = addPage(QStringLiteral("Head Logo and Name"));
  QWidget* cover = addPage(QStringLiteral("Cover Logo and Name"));
  QWidget* person = addPage(QStringLiteral("Personnel Name"));
  // The pages' stack is placed when the tab control is laid out.
  stack_ = head->parentWidget();
  if (stack_) stack_->installEventFilter(this);

  buildHeadTab(head);
  buildCoverTab(cover);
  buildPersonTab(person);

  // Sits on the dialog itself, below the tabs, and stays hidden until a picture is chosen.
  txtLogo = new QLineEdit(this);
  txtLogo->setObjectName(QStringLiteral("txtLogo"));
  // It shows the chosen picture; the picture is chosen with "...".
  txtLogo->setReadOnly(true);
  SetTextColor(txtLogo, QPalette::Base, kPathBack);
  TestWindow::PlaceTw(txtLogo, 120, 4320, 6015, 285);
  txtLogo->hide();

  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setAutoDefault(false);
  cmdClose->setFont(fonts::WidgetFont(kFaceName, 9.75, true));
  TestWindow::SetButtonBack(cmdClose, kCloseBack);
  TestWindow::PlaceTw(cmdClose, 6240, 4200, 1935, 495);
  connect(cmdClose, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { reject(); }, this); });

  // The buttons named here are created by buildHeadTab and buildCoverTab, so this table must come
  // after those calls.
  const struct {
    Slot slot;
    QPushButton* open;
    QPushButton* change;
  } wiring[] = {{Slot::Institute, cmdOpen, cmdLogo1},
                {Slot::Department, cmdOpen1, cmdLogo2},
                {Slot::Cover, cmdOpen2, cmdLogo3}};
  for (const auto& w : wiring) {
    const Slot slot = w.slot;
    slotOf(slot).open = w.open;
    slotOf(slot).change = w.change;
    // Disabled until chooseLogo has a picture for this slot.
    w.change->setEnabled(false);
    connect(w.open, &QPushButton::clicked, this,
            [this, slot] { RunGuarded([this, slot] { chooseLogo(slot); }, this); });
    connect(w.change, &QPushButton::clicked, this,
            [this, slot] { RunGuarded([this, slot] { changeLogo(slot); }, this); });
  }
  slotOf(Slot::Institute).box = picIns;
  slotOf(Slot::Department).box = picDep;
  slotOf(Slot::Cover).box = picCover;
  // All three Change Name buttons store all five names together.
  for (QPushButton* b : {cmdName1, cmdName2, cmdName3})
    connect(b, &QPushButton::clicked, this, [this] { RunGuarded([this] { changeName(); }, this); });
}

void frmPreferences::buildHeadTab(QWidget* page) {
  struct Row {
    const char* frame;
    QString caption;
    int top;
    const char* label;
    const char* box;
    const char* name;
    const char* logo;
    const char* open;
    const char* side;
    const char* pic;
  };
  const Row rows[] = {
      {"Frame1", QStringLiteral("Institute"), 480, "Label1", "txtIsName", "cmdName1", "cmdLogo1",
       "cmdOpen", "Frame2", "picIns"},
      {"Frame3", QStringLiteral("Testing Department"), 2160, "Label2", "txtDname", "cmdName2",
       "cmdLogo2", "cmdOpen1", "Frame4", "picDep"},
  };
  // The two rows differ only in their top position, their caption and their object names.
  for (int i = 0; i < 2; ++i) {
    const Row& r = rows[i];
    auto* frame = new CaptionFrame(r.caption, page);
    frame->setObjectName(QString::fromLatin1(r.frame));
    frame->setCaptionColor(kCaptionBlue);
    // The frame is placed relative to the tab control through placeOnTab, while the controls
    // inside it are placed relative to the frame with PlaceTw.
    placeOnTab(frame, 240, r.top, 6135, 1575);

    auto* label = new QLabel(QStringLiteral("Name"), frame);
    label->setObjectName(QString::fromLatin1(r.label));
    SetTextColor(label, QPalette::WindowText, kLabelPurple);
    TestWindow::PlaceTw(label, 480, 510, 420, 195);

    auto* box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(r.box));
    SetTextColor(box, QPalette::Text, kCaptionBlue);
    TestWindow::PlaceTw(box, 1080, 480, 4815, 285);
    label->setBuddy(box);

    QPushButton* name = makeButton(frame, QStringLiteral("Change Name"), 2640, 960, 1335, 375);
    name->setObjectName(QString::fromLatin1(r.name));
    QPushButton* logo = makeButton(frame, QStringLiteral("Change Logo"), 4080, 960, 1335, 375);
    logo->setObjectName(QString::fromLatin1(r.logo));
    QPushButton* open = makeButton(frame, QStringLiteral("..."), 5520, 960, 375, 375);
    open->setObjectName(QString::fromLatin1(r.open));
    open->setFont(fonts::WidgetFont(kFaceName, 8.25, true));

    auto* side = new QGroupBox(page);
    side->setObjectName(QString::fromLatin1(r.side));
    placeOnTab(side, 6360, r.top, 1455, 1575);
    auto* pic = new LogoBox(1215, 1215, side);
    pic->setObjectName(QString::fromLatin1(r.pic));
    TestWindow::PlaceTw(pic, 120, 230, 1215, 1215);

    // Assigns all eight members of the row at once.
    if (i == 0) {
      std::tie(Frame1, Label1, txtIsName, cmdName1, cmdLogo1, cmdOpen, Frame2, picIns) =
          std::tie(frame, label, box, name, logo, open, side, pic);
    } else {
      std::tie(Frame3, Label2, txtDname, cmdName2, cmdLogo2, cmdOpen1, Frame4, picDep) =
          std::tie(frame, label, box, name, logo, open, side, pic);
    }
  }
}

void frmPreferences::buildCoverTab(QWidget* page) {
  Frame6 = new CaptionFrame(QStringLiteral("Information"), page);
  Frame6->setObjectName(QStringLiteral("Frame6"));
  Frame6->setCaptionColor(kCaptionBlue);
  placeOnTab(Frame6, 240, 720, 5535, 2775);

  Label3 = new QLabel(QStringLiteral("Name of Reporter"), Frame6);
  Label3->setObjectName(QStringLiteral("Label3"));
  SetTextColor(Label3, QPalette::WindowText, kLabelPurple);
  TestWindow::PlaceTw(Label3, 360, 480, 1380, 195);

  // Pointers to the members, so the loop can assign each new box to its field.
  QLineEdit** boxes[] = {&txtCov1, &txtCov2, &txtCov3};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QLineEdit(Frame6);
    box->setObjectName(QStringLiteral("txtCov%1").arg(i + 1));
    SetTextColor(box, QPalette::Text, kCaptionBlue);
    TestWindow::PlaceTw(box, 360, 720 + 360 * i, 4815, 285);
    *boxes[i] = box;
  }
  Label3->setBuddy(txtCov1);

  cmdName3 = makeButton(Frame6, QStringLiteral("Change Name"), 1560, 2160, 1575, 375);
  cmdName3->setObjectName(QStringLiteral("cmdName3"));
  cmdLogo3 = makeButton(Frame6, QStringLiteral("Change Logo"), 3240, 2160, 1455, 375);
  cmdLogo3->setObjectName(QStringLiteral("cmdLogo3"));
  cmdOpen2 = makeButton(Frame6, QStringLiteral("..."), 4800, 2160, 375, 375);
  cmdOpen2->setObjectName(QStringLiteral("cmdOpen2"));
  cmdOpen2->setFont(fonts::WidgetFont(kFaceName, 8.25, true));

  Frame5 = new QGroupBox(page);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  placeOnTab(Frame5, 6000, 480, 1935, 3255);
  picCover = new LogoBox(1695, 2895, Frame5);
  picCover->setObjectName(QStringLiteral("picCover"));
  TestWindow::PlaceTw(picCover, 120, 240, 1695, 2895);
}

void frmPreferences::buildPersonTab(QWidget* page) {
  Frame7 = new QGroupBox(page);
  Frame7->setObjectName(QStringLiteral("Frame7"));
  // Moving over the frame's own surface hides the editors.
  Frame7->setMouseTracking(true);
  Frame7->installEventFilter(this);
  placeOnTab(Frame7, 120, 360, 7815, 3495);

  mshPerson = new GridWidget(Frame7);
  mshPerson->setObjectName(QStringLiteral("mshPerson"));
  mshPerson->setFont(fonts::WidgetFont(kFaceName, 9.75));
  TestWindow::PlaceTw(mshPerson, 120, 210, 5895, 3180);
  GridModel* g = mshPerson->model();
  // One header row plus the 15 person rows; the header is the only fixed row and no column is
  // fixed.
  g->setRows(kPersonRows + 1);
  g->setCols(3);
  g->setFixedRows(1);
  g->setFixedCols(0);
  // The numbers are centred; names and positions read from the left.
  g->setColAlignment(0, GridModel::AlignCenter);
  g->setRowHeight(0, 550);
  for (int i = 1; i <= kPersonRows; ++i)
    g->setText(i, 0, QString::number(i) + QStringLiteral("      "));
  g->setText(0, 0, QStringLiteral("No."));
  g->setText(0, 1, QStringLiteral("Name - Surname"));
  g->setText(0, 2, QStringLiteral("Position"));
  g->setColWidth(0, 800);
  g->setColWidth(1, 3200);
  // The position column gets what is left of the 5895 twip grid after 800, 3200 and 300 twips:
  // 1595.
  g->setColWidth(2, 5895 - 800 - 3200 - 300);
  // Editing starts on the first person's name.
  g->setCurrent(1, 1);

  txtData = new QLineEdit(Frame7);
  txtData->setObjectName(QStringLiteral("txtData"));
  TestWindow::PlaceTw(txtData, 6120, 240, 1575, 285);
  cboList = new QComboBox(Frame7);
  cboList->setObjectName(QStringLiteral("cboList"));
  cboList->addItems(
      {QStringLiteral("Tester"), QStringLiteral("Checker"), QStringLiteral("Approver")});
  TestWindow::PlaceTw(cboList, 6120, 600, 1575, 315);
  nameEditor = new CellEditor(txtData, mshPerson, personeditors::PersonName(), this);
  positionEditor = new CellEditor(cboList, mshPerson, personeditors::PersonPosition(), this);
  nameEditor->linkPeer(positionEditor);
  // The boxes and editors take text of any length: a name or position longer
  // than its column is refused when it is stored, with a message naming it.

  cmdClear = makeButton(Frame7, QStringLiteral("Clear All"), 6240, 2520, 1335, 375);
  cmdClear->setObjectName(QStringLiteral("cmdClear"));
  cmdPerson = makeButton(Frame7, QStringLiteral("Save"), 6240, 3000, 1335, 375);
  cmdPerson->setObjectName(QStringLiteral("cmdPerson"));
  for (CellEditor* e : {nameEditor, positionEditor})
    connect(e, &CellEditor::escapePressed, this, [this] { cmdPerson->setFocus(); });
  connect(cmdClear, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { clearPersons(); }, this); });
  connect(cmdPerson, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { savePersons(); }, this); });
}

void frmPreferences::placeWindow() {
  // Centred across the screen, a third of the free height from the top.
  const QScreen* s = parentWidget() ? parentWidget()->screen() : nullptr;
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect g = s->geometry();
  // For example, a 1080 pixel high screen and a 324 pixel high window put the top at y + 252.
  move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 3);
}

void frmPreferences::load() {
  placeWindow();

  // The three pictures, each on its own: a missing one leaves its box empty.
  for (int i = 0; i < logos::kSlotCount; ++i) {
    const Slot slot = Slot(i);
    const surface::Picture picture = surface::LoadPicture(logos::FilePath(slot));
    if (!picture.isNull()) showLogo(slot, picture, false);
  }

  QString why;
  branddb::LogoNames names;
  // namesLoaded_ later decides whether changeName may write and whether changeLogo stores the
  // names after copying.
  namesLoaded_ = branddb::ReadLogoNames(&names, &why);
  if (namesLoaded_) {
    txtIsName->setText(names.ins);
    txtDname->setText(names.dep);
    txtCov1->setText(names.cov1);
    txtCov2->setText(names.cov2);
    txtCov3->setText(names.cov3);
    // Shown from the start, as the boxes are filled in order.
    for (QLineEdit* b : {txtIsName, txtDname, txtCov1, txtCov2, txtCov3}) b->setCursorPosition(0);
  } else {
    // All three name buttons write the same record, so all are disabled together.
    for (QPushButton* b : {cmdName1, cmdName2, cmdName3}) {
      b->setEnabled(false);
      b->setToolTip(LoadFailure(why));
    }
  }

  why.clear();
  QVector<branddb::Person> persons;
  personsLoaded_ = branddb::ReadPersons(&persons, &why);
  if (personsLoaded_) {
    GridModel* g = mshPerson->model();
    // Bounded by both 15 and the rows read, so a shorter list leaves the remaining rows as built.
    for (int i = 1; i <= kPersonRows && i <= persons.size(); ++i) {
      g->setText(i, 1, persons[i - 1].name);
      g->setText(i, 2, persons[i - 1].position);
    }
  } else {
    // Only Save is disabled; Clear All still works because it changes nothing stored.
    cmdPerson->setEnabled(false);
    cmdPerson->setToolTip(LoadFailure(why));
  }
}

void frmPreferences::selectTab(int tab) {
  // An out-of-range tab falls back to the first, so tab 5 opens tab 0.
  sstPreference->setCurrentIndex(tab >= 0 && tab < sstPreference->count() ? tab : 0);
}

// Keeps the picture and the rectangle it was painted in, which paintedRect reports.
void frmPreferences::showLogo(Slot slot, const surface::Picture& picture, bool clearFirst) {
  LogoSlot& s = slotOf(slot);
  s.image = picture;
  if (clearFirst) s.box->clear();
  s.painted = s.box->paintFitted(picture);
}

void frmPreferences::chooseLogo(Slot slot) {
  // Static, so the folder is remembered across every opening of this window while the program
  // runs.
  static QString lastFolder;  // where the previous picture was chosen
  dlg::FileRequest request;
  request.title = QStringLiteral("Select Picture");
  request.filter = QStringLiteral("Picture(*.bmp;*.ico;*.jpg;*.gif) (*.bmp *.ico *.jpg *.gif)");
  request.directory = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
  const dlg::FileAnswer answer = dlg::AskFile(request, this);
  // A cancelled dialog or an empty path leaves the slot unchanged.
  if (answer.cancelled || answer.path.isEmpty()) return;

  surface::Picture picture;
  QString why;
  // The file is read before anything changes, so a picture that cannot be read leaves the slot,
  // its preview and its button as they were.
  if (!logos::ReadPictureFile(answer.path, nullptr, &picture, &why)) {
    dlg::MsgBox(QStringLiteral("This file cannot be used as a logo.\n") + why, dlg::Buttons::Ok,
                dlg::Icon::Warning, QStringLiteral("Warning"), this);
    return;
  }
  // The folder is remembered only after a picture was read successfully.
  lastFolder = QFileInfo(answer.path).absolutePath();
  LogoSlot& s = slotOf(slot);
  s.chosen = answer.path;
  txtLogo->setText(answer.path);
  txtLogo->setVisible(true);
  showLogo(slot, picture, true);
  s.change->setEnabled(true);
}

bool frmPreferences::changeLogo(Slot slot) {
  const LogoSlot& s = slotOf(slot);
  // Nothing was chosen for this slot, so nothing is copied.
  if (s.chosen.isEmpty()) return false;
  QString why;
  if (!logos::CopyLogo(s.chosen, slot, &why)) {
    dlg::MsgBox(QStringLiteral("The logo was not changed.\n") + why, dlg::Buttons::Ok,
                dlg::Icon::Critical, QStringLiteral("Error"), this);
    return false;
  }
  txtLogo->setVisible(false);
  // The names go with it, unless they could not be read at load.
  if (namesLoaded_) changeName();
  return true;
}

bool frmPreferences::changeName() {
  // Returns false with no message when the names could not be read at load.
  if (!namesLoaded_) return false;
  branddb::LogoNames names;
  names.ins = txtIsName->text();
  names.dep = txtDname->text();
  names.cov1 = txtCov1->text();
  names.cov2 = txtCov2->text();
  names.cov3 = txtCov3->text();
  QString why;
  if (!branddb::WriteLogoNames(names, &why)) {
    dlg::MsgBox(QStringLiteral("The names were not stored.\n") + why, dlg::Buttons::Ok,
                dlg::Icon::Critical, QStringLiteral("Error"), this);
    return false;
  }
  return true;
}

bool frmPreferences::savePersons() {
  if (!personsLoaded_) return false;
  const GridModel* g = mshPerson->model();
  QVector<branddb::Person> persons;
  // All 15 rows are collected, empty ones included, since WritePersons writes every row.
  for (int i = 1; i <= kPersonRows; ++i) persons.push_back({g->text(i, 1), g->text(i, 2)});
  // More than one approver is refused before anything is written.
  if (branddb::CountApprovers(persons) > 1) {
    dlg::MsgBox(QStringLiteral("Please input only one approver."), dlg::Buttons::Ok,
                dlg::Icon::Information, QStringLiteral("Inform"), this);
    return false;
  }
  QString why;
  if (!branddb::WritePersons(persons, &why)) {
    dlg::MsgBox(QStringLiteral("The personnel list was not stored.\n") + why, dlg::Buttons::Ok,
                dlg::Icon::Critical, QStringLiteral("Error"), this);
    return false;
  }
  return true;
}

void frmPreferences::clearPersons() {
  // Empties only the grid; the database changes only when Save is pressed.
  GridModel* g = mshPerson->model();
  for (int i = 1; i <= kPersonRows; ++i) {
    g->setText(i, 1, QString());
    g->setText(i, 2, QString());
  }
}

QString frmPreferences::chosenPicture(Slot slot) const { return slotOf(slot).chosen; }
QRectF frmPreferences::paintedRect(Slot slot) const { return slotOf(slot).painted; }
LogoBox* frmPreferences::logoBox(Slot slot) const { return slotOf(slot).box; }
QPushButton* frmPreferences::changeLogoButton(Slot slot) const { return slotOf(slot).change; }
QPushButton* frmPreferences::openButton(Slot slot) const { return slotOf(slot).open; }

void frmPreferences::hideEditors() {
  nameEditor->hideEditor();
  positionEditor->hideEditor();
}

bool frmPreferences::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Frame7 && event->type() == QEvent::MouseMove) {
    // Only moves over the frame's own surface arrive here: its controls take
    // their own.
    hideEditors();
    cmdPerson->setFocus(Qt::MouseFocusReason);
    // Returning false lets the frame handle the move as well.
    return false;
  }
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      // Layout events from the page stack or any registered page trigger a new layout.
      if ((stack_ && watched == stack_) ||
          std::any_of(pages_.cbegin(), pages_.cend(),
                      [watched](QWidget* p) { return p == watched; }))
        relayoutTabs();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmPreferences::keyPressEvent(QKeyEvent* event) {
  // The window has no cancel button: Escape and Enter do nothing here.
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Accepting the key stops QDialog from closing on Escape or pressing a default button on
      // Enter.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void ShowPreferences(int tab, QWidget* parent) {
  RunGuarded(
      [tab, parent] {
        // Falls back to the active window as parent. The window lives on the stack, and exec()
        // blocks until it is closed.
        frmPreferences window(parent ? parent : QApplication::activeWindow());
        window.selectTab(tab);
        window.exec();
      },
      parent);
}

void RegisterPreferencesWindow() {
  // Registers with apphooks, so the Setting menu opens this window on the requested tab.
  RegisterPreferencesOpener([](int tab) { ShowPreferences(tab); });
}
