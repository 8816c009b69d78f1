/*
 * Builds the frame shared by the test windows: title strip, General Data header, tab control,
 * action buttons, a status bar with a clock, and a save/exit toolbar. It also runs the load and
 * save steps common to the tests. Geometry is given in twips and turned into pixels by PlaceTw.
 * For controls on a tab page, the twips are kept as a property and re-applied by relayoutPage
 * whenever the page or its stack is shown, moved or resized. One event filter handles Enter-key
 * focus chains, select-all on click, button hover colours and mouse moves over the tab surface.
 * loadFrom reads HEAD and the test table into the controls, and save gathers, checks and writes
 * them back in one transaction.
 */
#include "shell/testwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "common/colors.h"
#include "common/dates.h"
#include "common/records.h"
#include "common/state.h"
#include "common/text.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/guard.h"
#include "report/preview.h"
#include "store/branddb.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

namespace {

// Property holding a page control's rectangle in twips from the tab control's corner. Its presence
// is what makes relayoutPage place the control.
constexpr char kTabRectProperty[] = "soillabTabRectTw";
// Property holding the last background given to a button, so SetButtonBack can skip a colour that
// is already set.
constexpr char kBackProperty[] = "soillabBackColor";

// Colours of the shell.
constexpr uint32_t kSoilTitleBack = 0xC00000;     // dark blue
constexpr uint32_t kHeaderFrameCaption = 0x8000;  // green
// Base colour of the client and task number boxes.
constexpr uint32_t kLightYellow = 0xC0FFFF;
// Pen colour of the edge drawn by paintEvent.
constexpr uint32_t kEdgeLine = 0xFF0000;          // blue

// Header rows inside Frame1 and the three label / box columns.
constexpr int kRowTw[3] = {240, 600, 960};
constexpr int kBoxHeightTw = 315;
// Labels are shorter than boxes, and the label lambda in buildHeader centres them with an offset
// of (315 - 255) / 2 = 30 twips.
constexpr int kLabelHeightTw = 255;

// Used after Enter moves the focus, so typing replaces the old value. A combo box without a line
// edit, and any other widget, is left as it is.
void SelectAllIn(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) le->selectAll();
  else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (cb->lineEdit()) cb->lineEdit()->selectAll();
  } else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) sb->selectAll();
}

// Pressed-state shade of a button background; Qt's darker(118) divides the brightness by 1.18.
QColor Darker(uint32_t bgr) { return vb::Color(bgr).darker(118); }

}  // namespace

// ---------------------------------------------------------------- TitleBox

TitleBox::TitleBox(QWidget* parent) : QWidget(parent), back_(kSoilTitleBack) {
  // The title is drawn in 9.75 point bold.
  setFont(TestWindow::FormFont(9.75, true));
}

void TitleBox::setText(const QString& text) {
  text_ = text;
  update();
}

void TitleBox::setBackColor(uint32_t bgr) {
  back_ = bgr;
  update();
}

void TitleBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, vb::Color(back_));
  // A sunken edge, as around any text box.
  p.setPen(vb::Color(back_).darker(160));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(vb::Color(back_).lighter(140));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  QString shown = text_;
  // "\r\n" is replaced before lone "\r". In the reverse order each CRLF would become two line
  // breaks.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar(u'\r'), QChar(u'\n'));
  p.setPen(Qt::white);
  p.setFont(font());
  // The text is centred within 6 px side margins and 2 px top and bottom margins.
  p.drawText(r.adjusted(6, 2, -6, -2), Qt::AlignCenter, shown);
}

// ------------------------------------------------------------ CaptionFrame

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void CaptionFrame::setCaptionColor(uint32_t bgr) {
  color_ = bgr;
  update();
}

void CaptionFrame::setCaptionBold(bool bold) {
  bold_ = bold;
  update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  // As QGroupBox paints itself, with the caption's own colour and weight.
  QStylePainter p(this);
  QStyleOptionGroupBox opt;
  initStyleOption(&opt);
  QFont f = font();
  f.setBold(bold_);
  p.setFont(f);
  // The metrics match the bolded font, so the style reserves caption space for the text as drawn.
  opt.fontMetrics = QFontMetrics(f);
  opt.palette.setColor(QPalette::WindowText, vb::Color(color_));
  opt.textColor = vb::Color(color_);
  p.drawComplexControl(QStyle::CC_GroupBox, opt);
}

// ------------------------------------------------------------ StatusPanels

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
  auto make = [this] {
    auto* l = new QLabel(this);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(4);
    l->setFont(TestWindow::FormFont());
    return l;
  };
  p1_ = make();
  p2_ = make();
  p2_->setAlignment(Qt::AlignCenter);
  // Plain text format, so a status text such as a file path is shown literally and never read as
  // rich text.
  p1_->setTextFormat(Qt::PlainText);
  p2_->setTextFormat(Qt::PlainText);
  layoutPanels();
}

// Panels are numbered 1 and 2. Any other number gives null, so panelText returns an empty string
// and setPanelText does nothing.
QLabel* StatusPanels::panel(int panel) const {
  return panel == 1 ? p1_ : panel == 2 ? p2_ : nullptr;
}

QString StatusPanels::panelText(int panel) const {
  QLabel* l = this->panel(panel);
  return l ? l->text() : QString();
}

void StatusPanels::setPanelText(int panel, const QString& text) {
  if (QLabel* l = this->panel(panel)) l->setText(text);
}

// Widths are in twips, and the panels are laid out again at once.
void StatusPanels::setPanelWidthTw(int panel, int tw) {
  if (panel == 1) w1Tw_ = tw;
  else if (panel == 2) w2Tw_ = tw;
  layoutPanels();
}

void StatusPanels::resizeEvent(QResizeEvent*) { layoutPanels(); }

void StatusPanels::layoutPanels() {
  const int h = height();
  const int w1 = twips::ToPx(w1Tw_), w2 = twips::ToPx(w2Tw_);
  p1_->setGeometry(0, 0, w1, h);
  // Panel 2 starts 2 px to the right of panel 1; both fill the widget's height.
  p2_->setGeometry(w1 + 2, 0, w2, h);
}

// -------------------------------------------------------------- TestWindow

TestWindow::TestWindow(QWidget* parent) : QWidget(parent) {
  // Closing the window also deletes it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(FormFont());
  setAutoFillBackground(true);
  // Tracking delivers moves with no button held, which mouseMoveEvent needs to reset hover
  // colours.
  setMouseTracking(true);
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));
  // buildHeader creates its boxes inside Frame1, which buildShell makes. The load steps below use
  // DTPDate and the combos from buildHeader and Timer1 from buildShell, so this order is required.
  buildShell();
  buildHeader();

  // Load: today's date, the person lists, the clock.
  DTPDate->setDate(QDate::currentDate());
  fillPersonLists();
  // Called once before the timer starts, so the clock panel shows the time straight away rather
  // than after the first second.
  refreshClock();
  Timer1->start();
}

TestWindow::~TestWindow() = default;

QFont TestWindow::FormFont(double points, bool bold) {
  QFont f;
  // The form face; Thai letters come from the Thai faces behind it.
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Loma"),
                 QStringLiteral("DejaVu Sans")});
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// Both edges are converted, not the width. Controls whose twip edges meet then also meet in
// pixels. Example: left 120 and width 1050 give edges 120 and 1170, each rounded on its own.
void TestWindow::PlaceTw(QWidget* w, int left, int top, int width, int height) {
  const int x = twips::ToPx(left), y = twips::ToPx(top);
  w->setGeometry(x, y, twips::ToPx(left + width) - x, twips::ToPx(top + height) - y);
}

CaptionFrame* TestWindow::MakeFrame(QWidget* parent, const QString& caption, uint32_t captionColor,
                                    int left, int top, int width, int height) {
  auto* f = new CaptionFrame(caption, parent);
  f->setCaptionColor(captionColor);
  PlaceTw(f, left, top, width, height);
  return f;
}

QLabel* TestWindow::MakeLabel(QWidget* parent, const QString& text, int left, int top, int width,
                              int height) {
  auto* l = new QLabel(text, parent);
  l->setFont(FormFont());
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(pal);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceTw(l, left, top, width, height);
  return l;
}

QLineEdit* TestWindow::MakeBox(QWidget* parent, const char* name) {
  auto* le = new QLineEdit(parent);
  le->setObjectName(QString::fromLatin1(name));
  le->setFont(FormFont());
  return le;
}

// Editable, with NoInsert so typed text is never added to the list. Index -1 and an empty edit
// text make the box start blank.
QComboBox* TestWindow::MakeCombo(QWidget* parent, const char* name, const QStringList& items) {
  auto* cb = new QComboBox(parent);
  cb->setObjectName(QString::fromLatin1(name));
  cb->setEditable(true);
  cb->setInsertPolicy(QComboBox::NoInsert);
  cb->setFont(FormFont());
  cb->addItems(items);
  cb->setCurrentIndex(-1);
  cb->setEditText(QString());
  return cb;
}

// All three text roles are set, so the same call colours a label, a box or a button.
void TestWindow::SetTextColor(QWidget* w, uint32_t bgr) {
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, vb::Color(bgr));
  w->setPalette(pal);
}

// Base colours edit fields and Window colours the other widgets.
void TestWindow::SetBackColor(QWidget* w, uint32_t bgr) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, vb::Color(bgr));
  pal.setColor(QPalette::Window, vb::Color(bgr));
  w->setPalette(pal);
}

// Drawn on each call onto a transparent 24×24 pixmap. WindingFill and simplified() merge the
// overlapping shapes into one outline, so no inner seams are stroked.
QIcon TestWindow::HandIcon() {
  // A hand pointing right: the index finger out, three fingers folded.
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor skin(255, 221, 180), edge(110, 70, 40);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(2.5, 8.5, 10, 12), 3, 3);     // palm
  hand.addRoundedRect(QRectF(9.5, 8.5, 13, 4), 2, 2);      // index finger
  hand.addRoundedRect(QRectF(10.5, 12.5, 5, 3), 1.5, 1.5);  // folded fingers
  hand.addRoundedRect(QRectF(10.5, 15.0, 4.5, 3), 1.5, 1.5);
  hand.addRoundedRect(QRectF(10.0, 17.5, 4, 3), 1.5, 1.5);
  hand.addRoundedRect(QRectF(5.5, 4.5, 3.5, 6), 1.5, 1.5);  // thumb
  hand.setFillRule(Qt::WindingFill);
  p.setPen(QPen(edge, 1));
  p.setBrush(skin);
  p.drawPath(hand.simplified());
  p.setPen(QPen(edge, 0.8));
  // Creases between the folded fingers, at the top edges of their rectangles.
  p.drawLine(QPointF(10.5, 12.5), QPointF(15, 12.5));
  p.drawLine(QPointF(10.5, 15.2), QPointF(14.5, 15.2));
  p.drawLine(QPointF(10.5, 17.7), QPointF(14, 17.7));
  p.end();
  return QIcon(pm);
}

QCursor TestWindow::HandCursor() {
  // The hot spot (22, 10) lies at the tip of the index finger, whose rectangle spans x 9.5–22.5
  // and y 8.5–12.5.
  return QCursor(HandIcon().pixmap(24, 24), 22, 10);
}

void TestWindow::SetButtonBack(QPushButton* button, uint32_t bgr) {
  if (!button) return;
  const QVariant was = button->property(kBackProperty);
  // Repeated Enter events over the same button do not re-apply the style sheet.
  if (was.isValid() && was.toUInt() == bgr) return;
  button->setProperty(kBackProperty, uint(bgr));
  const QString back = vb::CssColor(bgr);
  // The style sheet uses a darker shade for the pressed state and lighter(106) for the disabled
  // state, both derived from the background.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: %1; border: 1px solid #8a8a8a; border-radius: 3px;"
      " padding: 2px 6px; color: black; }"
      "QPushButton:pressed { background-color: %2; }"
      "QPushButton:focus { border: 1px solid #3c78c8; }"
      "QPushButton:disabled { color: #8c8c8c; background-color: %3; }")
                            .arg(back, Darker(bgr).name(), vb::Color(bgr).lighter(106).name()));
}

uint32_t TestWindow::ButtonBack(const QPushButton* button) {
  // Returns 0 for null and for a button never passed to SetButtonBack, since an invalid QVariant
  // converts to 0.
  return button ? button->property(kBackProperty).toUInt() : 0;
}

void TestWindow::buildShell() {
  txtLabName = new TitleBox(this);
  txtLabName->setObjectName(QStringLiteral("txtLabName"));
  PlaceTw(txtLabName, 120, 120, 11775, 615);

  Frame1 = MakeFrame(this, QStringLiteral("General Data"), kHeaderFrameCaption, 120, 840, 11775, 1455);
  Frame1->setObjectName(QStringLiteral("Frame1"));

  SSTData = new QTabWidget(this);
  SSTData->setObjectName(QStringLiteral("SSTData"));
  SSTData->tabBar()->setFont(FormFont(8.25, true));
  SSTData->setMouseTracking(true);
  // The filter on the tab control, its tab bar and each page raises tabSurfaceMouseMove.
  SSTData->installEventFilter(this);
  // The page captions are the tab control's own surface too.
  SSTData->tabBar()->setMouseTracking(true);
  SSTData->tabBar()->installEventFilter(this);
  PlaceTw(SSTData, 120, 2400, 9735, 5415);
  connect(SSTData, &QTabWidget::currentChanged, this, [this](int) {
    // The newly shown page is placed again, because its controls may have been placed while it was
    // hidden, with an estimated offset.
    if (auto* page = SSTData->currentWidget()) relayoutPage(page);
  });
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the window,
  // a cell editor included (the workspace would take them for switching
  // windows otherwise).
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this, this, [this] { turnPage(1); },
                Qt::WidgetWithChildrenShortcut);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this, this,
                [this] { turnPage(-1); }, Qt::WidgetWithChildrenShortcut);

  // Each action button is 1920 × 495 twips at left 9960, has the hand icon and cursor, starts with
  // kButtonBack and takes the hover colour.
  auto makeAction = [this](const QString& caption, int top) {
    auto* b = new QPushButton(HandIcon(), caption, this);
    b->setIconSize(QSize(24, 24));
    b->setFont(FormFont(8.25, true));
    b->setCursor(HandCursor());
    SetButtonBack(b, kButtonBack);
    PlaceTw(b, 9960, top, 1920, 495);
    addHoverButton(b);
    return b;
  };
  cmdCal = makeAction(QStringLiteral("Calculate"), 6720);
  cmdCal->setObjectName(QStringLiteral("cmdCal"));
  cmdView = makeAction(QStringLiteral("Print Preview"), 7300);
  cmdView->setObjectName(QStringLiteral("cmdView"));
  cmdView->setEnabled(false);
  connect(cmdView, &QPushButton::clicked, this, &TestWindow::previewRequested);

  auto* frame2 = new QFrame(this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  PlaceTw(frame2, 120, 7800, 11775, 615);
  // The status panels and the toolbar are placed in Frame2's coordinates, so their twips count
  // from Frame2's corner.
  Frame2 = frame2;

  stbDes = new StatusPanels(Frame2);
  stbDes->setObjectName(QStringLiteral("stbDes"));
  PlaceTw(stbDes, 120, 150, 9735, 375);

  tblMenu = new QToolBar(Frame2);
  tblMenu->setObjectName(QStringLiteral("tblMenu"));
  tblMenu->setIconSize(QSize(16, 16));
  tblMenu->setMovable(false);
  tblMenu->setFloatable(false);
  tblMenu->setCursor(HandCursor());
  tblMenu->setStyleSheet(QStringLiteral("QToolBar { border: none; background: transparent; spacing: 1px; }"));
  tblSave = tblMenu->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"));
  tblSave->setToolTip(QStringLiteral("Save File"));
  tblExit = tblMenu->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"));
  tblExit->setToolTip(QStringLiteral("Exit Screen"));
  PlaceTw(tblMenu, 10440, 150, 855, 390);
  connect(tblSave, &QAction::triggered, this, &TestWindow::saveRequested);
  // The toolbar's Save and any other sender of saveRequested reach save() the same way, through
  // RunGuarded.
  connect(this, &TestWindow::saveRequested, this, [this] { RunGuarded([this] { save(); }, this); });
  connect(this, &TestWindow::previewRequested, this,
          [this] { RunGuarded([this] { showPreview(); }, this); });
  connect(tblExit, &QAction::triggered, this, &TestWindow::closeWindow);

  Timer1 = new QTimer(this);
  // Ticks once a second to refresh the clock panel.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TestWindow::refreshClock);
}

void TestWindow::buildHeader() {
  // Every header text box made here selects its whole text on a left click.
  auto box = [this](const char* name, int left, int top, int width) {
    auto* le = new QLineEdit(Frame1);
    le->setObjectName(QString::fromLatin1(name));
    le->setFont(FormFont());
    PlaceTw(le, left, top, width, kBoxHeightTw);
    addSelectAllOnClick(le);
    return le;
  };
  // Unlike MakeCombo this adds no items; fillPersonLists fills the names afterwards.
  auto combo = [this](const char* name, int left, int top, int width) {
    auto* cb = new QComboBox(Frame1);
    cb->setObjectName(QString::fromLatin1(name));
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setFont(FormFont());
    PlaceTw(cb, left, top, width, kBoxHeightTw);
    return cb;
  };
  auto label = [this](const QString& text, int left, int top, int width) {
    return MakeLabel(Frame1, text, left, top + (kBoxHeightTw - kLabelHeightTw) / 2, width,
                     kLabelHeightTw);
  };

  // Left column: client, project, location.
  lblClient = label(QStringLiteral("Client Name"), 120, kRowTw[0], 1050);
  txtClient = box("txtClient", 1200, kRowTw[0], 4795);
  lblProject = label(QStringLiteral("Project Name"), 120, kRowTw[1], 1050);
  txtProject = box("txtProject", 1200, kRowTw[1], 4795);
  lblLocation = label(QStringLiteral("Location"), 120, kRowTw[2], 1050);
  txtLocation = box("txtLocation", 1200, kRowTw[2], 4795);
  // Middle column: the sample (rows 1 and 2 are left to the test's own fields).
  lblSoil = label(QStringLiteral("Sample"), 6120, kRowTw[2], 760);
  txtSoil = box("txtSoil", 6900, kRowTw[2], 1570);
  // Right column: task number, tester, checker.
  lblID = label(QStringLiteral("Task No."), 8640, kRowTw[0], 940);
  txtID = box("txtID", 9600, kRowTw[0], 2055);
  lblTest = label(QStringLiteral("Tested by"), 8640, kRowTw[1], 940);
  cboTest = combo("cboTest", 9600, kRowTw[1], 2055);
  lblCheck = label(QStringLiteral("Checked by"), 8640, kRowTw[2], 940);
  cboCheck = combo("cboCheck", 9600, kRowTw[2], 2055);

  // Client name and task number get the light yellow base.
  for (QLineEdit* le : {txtClient, txtID}) {
    QPalette pal = le->palette();
    pal.setColor(QPalette::Base, vb::Color(kLightYellow));
    le->setPalette(pal);
  }

  // The test date stands in the right-hand column below the header.
  lblDate = MakeLabel(this, QStringLiteral("Date of Test"), 9960, 3180, 1920, kLabelHeightTw);
  DTPDate = new QDateEdit(this);
  DTPDate->setObjectName(QStringLiteral("DTPDate"));
  // An English locale with the full month name, so the month reads the same whatever the system
  // language is.
  DTPDate->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  DTPDate->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  DTPDate->setCalendarPopup(true);
  DTPDate->setFont(FormFont());
  PlaceTw(DTPDate, 9960, 3480, 1920, kBoxHeightTw);

  // Enter moves through the header in this order. cboCheck, the last entry, has no successor, so
  // Enter there is not taken.
  setEnterChain({txtClient, txtID, txtProject, txtLocation, txtSoil, cboTest, cboCheck});
  // Tab follows the same order as the Enter chain.
  setTabOrder(txtClient, txtID);
  setTabOrder(txtID, txtProject);
  setTabOrder(txtProject, txtLocation);
  setTabOrder(txtLocation, txtSoil);
  setTabOrder(txtSoil, cboTest);
  setTabOrder(cboTest, cboCheck);
}

void TestWindow::setTitle(const QString& text, uint32_t backColor) {
  txtLabName->setText(text);
  txtLabName->setBackColor(backColor);
}

void TestWindow::setStatusText(const QString& text) { stbDes->setPanelText(1, text); }
QString TestWindow::statusText() const { return stbDes->panelText(1); }

// The page has no parent until addTab, which puts it into the tab control's page stack. The filter
// is installed on that stack only once, marked by a property, so a stack's show or resize relays
// out every page.
QWidget* TestWindow::addPage(const QString& caption) {
  auto* page = new QWidget;
  page->setMouseTracking(true);
  page->setFont(FormFont());
  page->installEventFilter(this);
  SSTData->addTab(page, caption);
  pages_.append(page);
  // The tab control places its page stack when it is shown or resized.
  if (QWidget* stack = page->parentWidget(); stack && !stack->property("soillabWatched").toBool()) {
    stack->setProperty("soillabWatched", true);
    stack->installEventFilter(this);
  }
  return page;
}

// The child must already have its page as parent. The rectangle is stored and applied now, and
// again each time the page or stack moves or resizes.
void TestWindow::placeOnPage(QWidget* child, int left, int top, int width, int height) {
  QWidget* page = child->parentWidget();
  if (!page || !pages_.contains(page)) {
    // Not on a page of SSTData: plain twips inside its parent.
    PlaceTw(child, left, top, width, height);
    return;
  }
  child->setProperty(kTabRectProperty, QRect(left, top, width, height));
  relayoutPage(page);
}

void TestWindow::relayoutPage(QWidget* page) {
  // Page coordinates start below the tab strip; the twips given are from
  // the tab control's corner.
  const QPoint off = page->isVisible() ? page->mapTo(SSTData, QPoint(0, 0))
                                       : QPoint(2, SSTData->tabBar()->sizeHint().height() + 2);
  for (QObject* o : page->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    const QVariant v = w->property(kTabRectProperty);
    if (!v.isValid()) continue;
    const QRect tw = v.toRect();
    const int x = twips::ToPx(tw.left()), y = twips::ToPx(tw.top());
    // Each control moves up and left by the page's offset, so twips measured from the tab
    // control's corner land in the right place inside the page.
    w->setGeometry(x - off.x(), y - off.y(), twips::ToPx(tw.left() + tw.width()) - x,
                   twips::ToPx(tw.top() + tw.height()) - y);
  }
}

void TestWindow::setEnterChain(const QList<QWidget*>& chain) {
  // Every widget of the earlier chains loses this window's filter before the new chain is set.
  for (auto it = enterNext_.begin(); it != enterNext_.end(); ++it)
    if (it.key()) it.key()->removeEventFilter(this);
  enterNext_.clear();
  addEnterChain(chain);
}

void TestWindow::addEnterChain(const QList<QWidget*>& chain) {
  // Each widget maps to the one after it. A null entry is never a source, and a null successor is
  // ignored by eventFilter. A widget listed again takes its later successor, because QHash::insert
  // replaces.
  for (int i = 0; i + 1 < chain.size(); ++i) {
    QWidget* from = chain[i];
    if (!from) continue;
    enterNext_.insert(from, chain[i + 1]);
    from->installEventFilter(this);
    // An editable combo box may pass keys through its line edit.
    if (auto* cb = qobject_cast<QComboBox*>(from); cb && cb->lineEdit()) {
      enterNext_.insert(cb->lineEdit(), chain[i + 1]);
      cb->lineEdit()->installEventFilter(this);
    }
  }
}

void TestWindow::addSelectAllOnClick(QLineEdit* box) {
  if (!box) return;
  // The property marks the box; eventFilter acts on the left button's release.
  box->setProperty("soillabSelectAllOnClick", true);
  box->installEventFilter(this);
}

void TestWindow::addHoverButton(QPushButton* button) {
  if (!button) return;
  hoverButtons_.append(button);
  button->installEventFilter(this);
}

void TestWindow::removeHoverButton(QPushButton* button) {
  hoverButtons_.removeAll(button);
  if (button) {
    // A removed button gets its normal colour back, so it is not left in the hover colour.
    SetButtonBack(button, kButtonBack);
    button->removeEventFilter(this);
  }
}

void TestWindow::resetButtonColors() {
  // Only Calculate and Print Preview are reset here, not other hover buttons.
  for (QPushButton* b : {cmdCal, cmdView}) SetButtonBack(b, kButtonBack);
}

void TestWindow::fillPersonLists() {
  // Refilling the list clears the box. The typed name is kept, and restored after index -1
  // deselects every item.
  auto fill = [](QComboBox* cb, const QStringList& names) {
    const QString keep = cb->currentText();
    cb->clear();
    cb->addItems(names);
    cb->setCurrentIndex(-1);
    cb->setEditText(keep);
  };
  fill(cboTest, branddb::TesterNames());
  fill(cboCheck, branddb::CheckerNames());
}

void TestWindow::refreshClock() { stbDes->setPanelText(2, dates::ClockText(QTime::currentTime())); }

void TestWindow::focusFirstField() {
  if (txtClient) txtClient->setFocus(Qt::ActiveWindowFocusReason);
}

// Used with steps 1 and -1. With 4 pages on page 3, step 1 gives (3 + 1 + 4) % 4 = 0, and step -1
// from page 0 gives 3. At most count - 1 pages are tried, so the current page is never picked
// again. With no other enabled page, or 0 or 1 pages, nothing changes.
void TestWindow::turnPage(int step) {
  // The next enabled page that way, round the end.
  const int count = SSTData->count();
  int page = SSTData->currentIndex();
  for (int pass = 1; pass < count; ++pass) {
    page = (page + step + count) % count;
    if (SSTData->isTabEnabled(page)) {
      SSTData->setCurrentIndex(page);
      return;
    }
  }
}

void TestWindow::closeWindow() {
  // Set before the signal, so the preview's refresh callback stops building reports for this
  // window.
  closing_ = true;
  emit closeRequested();
  // Inside the workspace, the sub window is closed instead of the widget.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

bool TestWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      // Only Return and Enter are handled; every other key goes on to the widget.
      if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) break;
      const auto it = enterNext_.constFind(watched);
      if (it == enterNext_.constEnd() || !it.value()) break;
      QWidget* next = it.value();
      next->setFocus(Qt::TabFocusReason);
      SelectAllIn(next);
      // Returning true keeps the Enter key from reaching the widget that had the focus.
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* le = qobject_cast<QLineEdit*>(watched);
      if (le && le->property("soillabSelectAllOnClick").toBool() &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // After the box has finished with the click, which places the caret.
        QMetaObject::invokeMethod(le, &QLineEdit::selectAll, Qt::QueuedConnection);
      }
      break;
    }
    case QEvent::Enter: {
      auto* b = qobject_cast<QPushButton*>(watched);
      // A disabled button takes no mouse: the window's background lies under it.
      if (b && hoverButtons_.contains(b)) {
        // An enabled hover button takes the hover colour. A disabled one is treated as background
        // and resets both action buttons.
        if (b->isEnabled()) SetButtonBack(b, kButtonHoverBack);
        else resetButtonColors();
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      auto* w = qobject_cast<QWidget*>(watched);
      const bool strip = w && SSTData && w == SSTData->tabBar();
      if (w == SSTData || strip || pages_.contains(w)) {
        // Only the surface itself, not a control on a page.
        if (!w->childAt(me->position().toPoint()) || w == SSTData || strip)
          emit tabSurfaceMouseMove();
      }
      break;
    }
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (auto* w = qobject_cast<QWidget*>(watched)) {
        if (pages_.contains(w)) {
          relayoutPage(w);
        } else if (w->property("soillabWatched").toBool()) {
          for (const auto& page : pages_)
            if (page) relayoutPage(page);
        }
      }
      break;
    default:
      break;
  }
  // The event always continues to its widget here; only the Enter case above stops it.
  return QWidget::eventFilter(watched, event);
}

void TestWindow::mouseMoveEvent(QMouseEvent* event) {
  // Over the window's own background the action buttons lose their hover
  // colour; over a control (moves that bubbled up from it) nothing changes.
  QWidget* under = childAt(event->position().toPoint());
  // A disabled hover button counts as background, since it takes no mouse moves of its own.
  if (!under || (!under->isEnabled() && hoverButtons_.contains(qobject_cast<QPushButton*>(under))))
    resetButtonColors();
  QWidget::mouseMoveEvent(event);
}

void TestWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter p(this);
  // A blue edge two pixels wide along the right and the bottom.
  p.setPen(QPen(vb::Color(kEdgeLine), 2));
  // The lines lie at 12010 twips across and 8520 twips down. That is beyond the right edge of the
  // full-width frames (120 + 11775 = 11895) and below Frame2's bottom (7800 + 615 = 8415).
  const double x = twips::ToPxF(12010), y = twips::ToPxF(8520);
  p.drawLine(QPointF(x, 0), QPointF(x, height()));
  p.drawLine(QPointF(0, y), QPointF(width(), y));
}

void TestWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only a top-level window reacts to activation here. A window inside the workspace is handled by
  // watchSubWindow.
  if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) focusFirstField();
  if (event->type() == QEvent::ParentChange) watchSubWindow();
}

void TestWindow::watchSubWindow() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // The guard keeps the same sub window from being connected twice when the parent changes again.
  if (!sub || sub == watchedSubWindow_) return;
  watchedSubWindow_ = sub;
  // Each activation of the workspace child puts the focus on txtClient.
  connect(sub, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates was, Qt::WindowStates now) {
            // Only a change from inactive to active moves the focus, not every state change.
            if ((now & Qt::WindowActive) && !(was & Qt::WindowActive)) focusFirstField();
          });
}

// ------------------------------------------------------------- frame steps

void TestWindow::showMessage(const QString& title, const QString& text, bool critical) {
  dlg::MsgBox(text, dlg::Buttons::Ok, critical ? dlg::Icon::Critical : dlg::Icon::Information,
              title, this);
}

void TestWindow::setStorage(std::unique_ptr<shell::StorageTable> storage) {
  storage_ = std::move(storage);
}

void TestWindow::resetForLoad() {
  // Each load starts on the first page, with today's date until a stored date replaces it.
  SSTData->setCurrentIndex(0);
  DTPDate->setDate(QDate::currentDate());
}

// Accepts any rows and leaves the error untouched.
bool TestWindow::afterLoad(const db::Recordset&, QString*) { return true; }

// Without report data, reportBody returns null and showPreview does nothing.
std::shared_ptr<report::ReportData> TestWindow::makeReportData() const { return nullptr; }

void TestWindow::previewClosed() { resetButtonColors(); }

void TestWindow::openFor(const catalogue::TestEntry& entry) {
  // loadFrom reads entry_'s table and prefix, so the entry is given before the load.
  setEntry(entry);
  setTitle(entry.title, entry.titleColor);
  setStatusText(QStringLiteral("Database File is ") + gCurrentFile);
  tblSave->setEnabled(true);
  gTestCode = entry.code;
  gMaterial = entry.material;
  QString error, warning;
  // A failed load shows only the error; the warning is shown only after a successful load.
  if (!loadFrom(gCurrentFile, &error, &warning)) {
    showMessage(QStringLiteral("Error"),
                QStringLiteral("The readings could not be loaded from the project file.\n") + error,
                true);
    return;
  }
  if (!warning.isEmpty())
    dlg::MsgBox(warning, dlg::Buttons::Ok, dlg::Icon::Warning, QStringLiteral("Warning"), this);
}

bool TestWindow::loadFrom(const QString& path, QString* error, QString* warning) {
  // An empty table name means no entry was given, and nothing is reset or read.
  if (entry_.table.isEmpty()) {
    if (error) *error = QStringLiteral("The window was opened for no test.");
    return false;
  }
  resetForLoad();

  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  db::Recordset head;
  if (!projectdb::ReadTable(conn, QStringLiteral("HEAD"), &head, error)) return false;
  // The project header, as stored.
  txtClient->setText(head.value(0, QStringLiteral("project_client")));
  txtProject->setText(head.value(0, QStringLiteral("project_name")));
  txtLocation->setText(head.value(0, QStringLiteral("project_location")));
  txtID->setText(head.value(0, QStringLiteral("project_number")));

  db::Recordset rs;
  if (!projectdb::ReadTable(conn, entry_.table, &rs, error)) return false;
  conn.close();
  const QString& p = entry_.prefix;
  // Record 1: the sample, the names and the test date.
  txtSoil->setText(rs.value(0, p + QStringLiteral("soil")));
  cboTest->setEditText(rs.value(0, p + QStringLiteral("test")));
  cboCheck->setEditText(rs.value(0, p + QStringLiteral("check")));
  const QString stored = rs.value(0, p + QStringLiteral("date"));
  // A blank date, such as a never-saved value of blanks, shows today with no warning. Text that
  // dates::FromStored cannot read shows today with a warning naming the table and the text.
  if (TrimBlanks(stored).isEmpty()) {
    DTPDate->setDate(QDate::currentDate());
  } else if (const QDate d = dates::FromStored(stored); d.isValid()) {
    DTPDate->setDate(d);
  } else {
    DTPDate->setDate(QDate::currentDate());
    if (warning)
      *warning = QStringLiteral("The test date stored in %1 (\"%2\") is not a date in the form "
                                "dd/mm/yyyy; today's date is shown instead.")
                     .arg(entry_.table, stored);
  }
  if (storage_) storage_->load(rs, p);
  // afterLoad runs last, so it sees the controls already filled by the storage table.
  return afterLoad(rs, error);
}

bool TestWindow::recordsToSave(QVector<QVector<projectdb::FieldValue>>* records, QString*) const {
  *records = storage_ ? storage_->values(entry_.prefix) : QVector<QVector<projectdb::FieldValue>>{};
  return true;
}

bool TestWindow::save() {
  QString error;
  // Every failure below shows saveFailureTitle_ with the reason and returns false.
  auto fail = [&] {
    showMessage(saveFailureTitle_, QStringLiteral("The data were not saved.\n") + error, true);
    return false;
  };
  const projectdb::TableDef* table = projectdb::FindTable(entry_.table);
  if (!table) {
    error = QStringLiteral("The window was opened for no test.");
    return fail();
  }
  QVector<QVector<projectdb::FieldValue>> records;
  if (!recordsToSave(&records, &error)) return fail();
  // The sample, the names and the test date go into every record (or the
  // first headerRecords_).
  const QString& p = entry_.prefix;
  const QVector<projectdb::FieldValue> common = {
      {p + QStringLiteral("date"), dates::ToStored(DTPDate->date()), QStringLiteral("Date of Test")},
      {p + QStringLiteral("soil"), txtSoil->text(), QStringLiteral("Sample")},
      {p + QStringLiteral("test"), cboTest->currentText(), QStringLiteral("Tested by")},
      {p + QStringLiteral("check"), cboCheck->currentText(), QStringLiteral("Checked by")},
  };
  // A headerRecords_ of 0 or less puts the common fields into every record. A positive value
  // limits them to the first ones; with headerRecords_ = 1 and three records, only record 1 gets
  // them.
  for (int i = 0; i < records.size(); ++i)
    if (headerRecords_ <= 0 || i < headerRecords_) records[i] = common + records[i];
  const projectdb::HeadFields head{txtClient->text(), txtProject->text(), txtLocation->text(),
                                   txtID->text()};

  // Every value is checked before anything is written.
  auto headField = [](const char* column, const QString& value) {
    const QString c = QString::fromLatin1(column);
    return projectdb::FieldValue{c, value, projectdb::HeadCaption(c)};
  };
  // The HEAD values are checked against HEAD's definition first, then each record against the test
  // table. The first error found ends the checks.
  error = projectdb::CheckSizes(*projectdb::FindTable(QStringLiteral("HEAD")),
                                {headField("project_client", head.client),
                                 headField("project_name", head.name),
                                 headField("project_location", head.location),
                                 headField("project_number", head.number)});
  for (const auto& r : records) {
    if (!error.isEmpty()) break;
    error = projectdb::CheckSizes(*table, r);
  }
  if (!error.isEmpty()) return fail();

  db::Connection conn;
  if (!OpenProjectDb(conn, gCurrentFile, &error)) return fail();
  db::Transaction tx(conn);
  if (!tx.begin(&error)) return fail();
  if (!projectdb::WriteHead(conn, head, &error)) return fail();
  // Record i is written as row i + 1; a failing row ends the save before commit.
  for (int i = 0; i < records.size(); ++i)
    if (!projectdb::UpdateRow(conn, *table, i + 1, records[i], &error)) return fail();
  if (!tx.commit(&error)) return fail();
  return true;
}

bool TestWindow::writeSummary(const QVector<projectdb::FieldValue>& values) {
  QString error;
  // A record number of 0 or less, or an unknown test code, refuses the write.
  const int record = catalogue::SummaryRecord(entry_.material);
  const catalogue::TestInfo* test = catalogue::Find(entry_.code);
  bool ok = record > 0 && test;
  if (!ok) error = QStringLiteral("The window was opened for no test.");
  for (const projectdb::FieldValue& v : values)
    if (ok && !test->summaryColumns.contains(v.column, Qt::CaseInsensitive)) {
      ok = false;
      error = QStringLiteral("%1 is no summary column of this test.").arg(v.column);
    }
  if (ok) {
    db::Connection conn;
    ok = OpenProjectDb(conn, gCurrentFile, &error);
    if (ok) {
      db::Transaction tx(conn);
      // Begin, update and commit run in order, and each runs only if the one before succeeded.
      ok = tx.begin(&error) &&
           projectdb::UpdateRecord(conn, QStringLiteral("SUMMARY"), record, values, &error) &&
           tx.commit(&error);
    }
  }
  if (!ok)
    showMessage(QStringLiteral("Error"),
                QStringLiteral("The results could not be written into the summary record.\n") + error,
                true);
  return ok;
}

report::HeaderSnapshot TestWindow::headerSnapshot() const {
  report::HeaderSnapshot h;
  h.labName = txtLabName->text();
  h.statusPath = statusText();
  h.client = txtClient->text();
  h.reportNo = txtID->text();
  h.project = txtProject->text();
  h.location = txtLocation->text();
  h.soil = txtSoil->text();
  h.testDate = DTPDate->date();
  h.tester = cboTest->currentText();
  h.checker = cboCheck->currentText();
  return h;
}

std::shared_ptr<const report::ReportBody> TestWindow::reportBody() const {
  std::shared_ptr<report::ReportData> data = makeReportData();
  if (!data) return nullptr;
  data->testCode = entry_.code;
  data->material = entry_.material;
  // position comes from makeReportData and survives the header being replaced from the window's
  // controls.
  const QString position = data->header.position;  // a window's own header field
  data->header = headerSnapshot();
  data->header.position = position;
  return report::MakeReportBody(std::move(data));
}

void TestWindow::showPreview() {
  std::shared_ptr<const report::ReportBody> body = reportBody();
  if (!body) return;  // a test without a report
  // A guarded pointer, so callbacks that arrive after the window is deleted do nothing.
  QPointer<TestWindow> self(this);
  report::ShowPreview(
      std::move(body),
      [self] {
        if (self) self->previewClosed();
      },
      [self]() -> std::shared_ptr<const report::ReportBody> {
        // The refresh callback returns null once the window is gone or closing, and a fresh body
        // otherwise.
        if (!self || self->closing_) return nullptr;
        return self->reportBody();
      });
}
