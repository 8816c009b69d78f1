/*
 * Runs the single report preview window. Construction draws page 1 onto an image surface measured
 * in twips, then shows a smoothly scaled copy: picView holds the surface's image at full size,
 * picPreview the zoomed copy, and zoomed_ tells shown() which is live. Every zoom, page switch,
 * resize and scroll ends in placeShownPicture, which centres a small picture or turns its excess
 * over the viewport into a scroll range in twips. The placing_ flag keeps range and value changes
 * made there from coming back through the scroll handlers.
 */
#include "report/preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "common/artwork.h"
#include "common/colors.h"
#include "platform/dialogs/guard.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fonts/fontmap.h"
#include "report/report_pages.h"

namespace report {
namespace {

// Tracks the open window. A QPointer becomes null by itself once the window is deleted, and
// closeEvent clears it earlier, at close.
QPointer<frmPreview> gPreview;

// The viewport's background: the inactive-caption grey-blue.
constexpr uint32_t kViewportColor = 0xDBCDBF;
constexpr uint32_t kBannerColor = 0x0000C0;
constexpr uint32_t kScaleCaptionColor = 0xC00000;

// Scroll steps in twips. The wheel handler moves three page steps per notch, so one notch is 3 x
// 150 = 450 twips.
constexpr int kArrowStepTwips = 10;
constexpr int kPageStepTwips = 150;

// Both Next captions lead to page 2, because cmdNext_Click tests only for the Back caption. The
// one without a space marks a return from page 2.
const QString kNextCaption = QStringLiteral("Next >>");
const QString kNextAgainCaption = QStringLiteral("Next>>");
const QString kBackCaption = QStringLiteral("<<Back");

// The toolbar's pictures, 20 x 20.
QIcon PrintIcon() {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 1.5, 9, 6));  // paper in
  p.setBrush(QColor(150, 150, 160));
  p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);  // body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 12.5, 9, 6));  // paper out
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(QPointF(7, 15), QPointF(13, 15));
  p.drawLine(QPointF(7, 17), QPointF(12, 17));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 60));
  p.drawEllipse(QPointF(15.5, 10), 1.2, 1.2);
  return QIcon(pm);
}

QIcon CloseIcon() {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(140, 20, 20), 1));
  p.setBrush(QColor(215, 50, 40));
  p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
  p.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
  return QIcon(pm);
}

}  // namespace

// --- PageImage --------------------------------------------------------------

PageImage::PageImage(QWidget* parent) : QWidget(parent) {
  // paintEvent covers the whole widget, with the image or with white, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageImage::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PageImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image is stretched to the widget's rectangle. It may hold devicePixelRatio times as many
  // pixels as the widget, so smooth filtering is used.
  p.drawImage(rect(), image_);
}

// Example: a 400-pixel picture in a 600-pixel viewport gets offset 100 and range 0, and an
// 800-pixel one gets offset 0 and range 200. Equal sizes give 0 and 0.
AxisPlacement PlaceOnAxis(int picturePx, int viewportPx) {
  AxisPlacement a;
  if (picturePx < viewportPx) a.offset = (viewportPx - picturePx) / 2;
  else a.scrollRange = picturePx - viewportPx;
  return a;
}

// --- frmPreview --------------------------------------------------------------

frmPreview::frmPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed,
                       ReportSource source)
    : body_(std::move(body)), source_(std::move(source)), onClosed_(std::move(onClosed)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("Report Preview"));
  // The page is kept at the screen's density (twice it on a high-density
  // screen), so the copy at 100 % shows it pixel for pixel.
  const double dpr = std::max(1.0, qApp->devicePixelRatio());
  // drawPage sizes the picture from the surface's width and height as they stand after drawing,
  // not from this starting size. If a pixel is 15 twips and dpr is 2, each image pixel covers 7.5
  // twips.
  page_ = std::make_unique<surface::ImageSurface>(QSizeF(1, 1), twipsPerPixel() / dpr, dpr);
  // The preview does not keep the program running once the main window
  // has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The controls must exist before Form_Load, which hides, sizes and selects them.
  buildControls();
  Form_Load();
}

void frmPreview::Form_Load() {
  // Page 1 is drawn once, then shown at full size.
  picPreview->hide();
  // The page switch shows only for a report of more than one page; a null body hides it.
  cmdNext->setVisible(body_ && body_->pageCount() > 1);
  drawPage(1);
  // Shows the 100 % copy. The scale box is then set in code, because showCopy leaves it alone, and
  // setCurrentIndex does not emit activated, so nothing is drawn twice.
  ShowRenderedPage();
  cboScale->setCurrentIndex(cboScale->findText(QStringLiteral("100%")));
}

frmPreview::~frmPreview() = default;

double frmPreview::twipsPerPixel() const { return twips::PerPixel(); }

void frmPreview::buildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(twips::ToPx(600), 0, twips::ToPx(465), twips::ToPx(120));
  outer->setSpacing(twips::ToPx(60));

  // Tool band: emblem, banner, and the cool bar with the toolbar and the
  // scale box.
  auto* band = new QHBoxLayout();
  band->setSpacing(twips::ToPx(120));
  Image3 = new QLabel(this);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setPixmap(artwork::Logo(57));
  Image3->setFixedSize(57, 57);
  band->addWidget(Image3);

  Label1 = new QLabel(QStringLiteral("Terrakinex 1.0   Soil Laboratory Test Recorder"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(fonts::WidgetFont(QStringLiteral("DilleniaUPC"), 27.75, true, true));
  QPalette lp = Label1->palette();
  lp.setColor(QPalette::WindowText, vb::Color(kBannerColor));
  Label1->setPalette(lp);
  band->addWidget(Label1, 1);

  CoolBar1 = new QFrame(this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  CoolBar1->setFrameShape(QFrame::StyledPanel);
  CoolBar1->setFrameShadow(QFrame::Raised);
  auto* cool = new QHBoxLayout(CoolBar1);
  cool->setContentsMargins(6, 3, 6, 3);
  cool->setSpacing(0);
  Toolbar1 = new QToolBar(CoolBar1);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setIconSize(QSize(20, 20));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Toolbar1->setMovable(false);
  Toolbar1->setFloatable(false);
  // The hand pointer over the toolbar.
  Toolbar1->setCursor(Qt::PointingHandCursor);
  struct Button {
    const char* key;
    const char* caption;
    QIcon (*icon)();
  };
  // Each action carries its key as object name and hands it to Toolbar1_ButtonClick, which
  // dispatches on the key rather than the caption.
  for (const Button& b : {Button{"mn2", "Print", PrintIcon}, Button{"mn3", "Close", CloseIcon}}) {
    QAction* a = Toolbar1->addAction(b.icon(), QString::fromLatin1(b.caption));
    a->setObjectName(QString::fromLatin1(b.key));
    const QString key = QString::fromLatin1(b.key);
    connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
  }
  cool->addWidget(Toolbar1);
  cool->addSpacing(twips::ToPx(300));

  txtScaleList = new QLineEdit(QStringLiteral("Preview Scale"), CoolBar1);
  txtScaleList->setObjectName(QStringLiteral("txtScaleList"));
  txtScaleList->setReadOnly(true);
  txtScaleList->setFocusPolicy(Qt::NoFocus);
  txtScaleList->setFrame(false);
  txtScaleList->setFixedWidth(twips::ToPx(1215));
  QPalette tp = txtScaleList->palette();
  tp.setColor(QPalette::Text, vb::Color(kScaleCaptionColor));
  tp.setColor(QPalette::Base, vb::Color(vb::kButtonFace));
  txtScaleList->setPalette(tp);
  cool->addWidget(txtScaleList);
  cool->addSpacing(twips::ToPx(100));

  // The scale box lists the zooms; it takes no typing, so its text always
  // names a zoom or is empty.
  cboScale = new QComboBox(CoolBar1);
  cboScale->setObjectName(QStringLiteral("cboScale"));
  cboScale->addItems({QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")});
  cboScale->setCurrentIndex(-1);
  cboScale->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // activated fires only on a user's pick, so index changes made in code never call
  // cboScale_Click.
  connect(cboScale, &QComboBox::activated, this,
          [this](int index) { RunGuarded([&] { cboScale_Click(index); }, this); });
  cool->addWidget(cboScale);
  band->addWidget(CoolBar1, 0, Qt::AlignVCenter);
  outer->addLayout(band);

  // The viewport with its scroll bars, in a frame.
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  Frame1->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(Frame1);
  grid->setContentsMargins(twips::ToPx(120), twips::ToPx(120), twips::ToPx(120), twips::ToPx(120));
  grid->setSpacing(0);
  Picture1 = new QWidget(Frame1);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  QPalette vp = Picture1->palette();
  vp.setColor(QPalette::Window, vb::Color(kViewportColor));
  Picture1->setPalette(vp);
  Picture1->setMinimumSize(120, 120);
  // The filter re-places the picture and the page switch whenever the viewport is resized, moved
  // or shown, and turns wheel turns into scrolling.
  Picture1->installEventFilter(this);
  // Both pictures are children of the viewport and are placed by move(), not by a layout. Only one
  // is visible at a time.
  picView = new PageImage(Picture1);
  picView->setObjectName(QStringLiteral("picView"));
  picPreview = new PageImage(Picture1);
  picPreview->setObjectName(QStringLiteral("picPreview"));
  VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  HScroll1 = new QScrollBar(Qt::Horizontal, Frame1);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  // Values count twips: an arrow moves the page by 10, a click beside the
  // thumb by 150.
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    bar->setRange(0, 0);
    bar->setSingleStep(kArrowStepTwips);
    bar->setPageStep(kPageStepTwips);
  }
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { HScroll1_Change(v); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { VScroll1_Change(v); });
  grid->addWidget(Picture1, 0, 0);
  grid->addWidget(VScroll1, 0, 1);
  grid->addWidget(HScroll1, 1, 0);
  outer->addWidget(Frame1, 1);

  // The page switch lies over the viewport's lower right corner.
  cmdNext = new QPushButton(kNextCaption, this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  cmdNext->setFixedSize(twips::ToPx(735), twips::ToPx(375));
  connect(cmdNext, &QPushButton::clicked, this,
          [this] { RunGuarded([&] { cmdNext_Click(); }, this); });

  // Restored size and place, for a window taken out of its maximized state.
  setGeometry(twips::ToPx(2655), twips::ToPx(2220), twips::ToPx(6810), twips::ToPx(5475));
}

PageImage* frmPreview::shown() const { return zoomed_ ? picPreview : picView; }

void frmPreview::showDirect() {
  picPreview->hide();
  picView->show();
  zoomed_ = false;
  // The full-size surface is not one of the listed zooms, so the scale box shows nothing.
  cboScale->setCurrentIndex(-1);
}

void frmPreview::drawPage(int page) {
  // Drawing always ends in the direct view: after a page switch, the page shows at full size,
  // unzoomed.
  showDirect();
  shownPage_ = page;
  DrawPreviewPage(*page_, body_.get(), page);
  picView->setImage(page_->image());
  picView->resize(twips::ToPx(page_->width()), twips::ToPx(page_->height()));
  placeShownPicture();
}

void frmPreview::placeShownPicture() {
  PageImage* pic = shown();
  const double tpp = twipsPerPixel();
  const AxisPlacement ax = PlaceOnAxis(pic->width(), Picture1->width());
  const AxisPlacement ay = PlaceOnAxis(pic->height(), Picture1->height());
  // setRange can clamp a bar's value and emit valueChanged; placing_ keeps that from re-entering
  // this method through the scroll handlers.
  placing_ = true;
  // Scroll values count twips; a range is the picture's excess over the viewport.
  HScroll1->setRange(0, int(std::lround(ax.scrollRange * tpp)));
  VScroll1->setRange(0, int(std::lround(ay.scrollRange * tpp)));
  placing_ = false;
  // A centred picture keeps its offset. A scrolled one moves left or up by the bar value in
  // pixels, capped at the range: value 1500 at 15 twips per pixel puts it at -100.
  auto offset = [tpp](const AxisPlacement& a, const QScrollBar* bar) {
    if (a.scrollRange == 0) return a.offset;
    return -std::min(a.scrollRange, int(std::lround(bar->value() / tpp)));
  };
  pic->move(offset(ax, HScroll1), offset(ay, VScroll1));
}

void frmPreview::ShowRenderedPage() { showCopy(100); }

void frmPreview::cboScale_Click(int index) {
  if (index < 0 || index >= cboScale->count()) return;
  const QString item = cboScale->itemText(index);
  // Drops the percent sign, so "75%" gives "75" and then 75.
  const double percent = item.left(item.size() - 1).toDouble();
  // A failed conversion gives 0, and the negated test also rejects NaN.
  if (!(percent > 0)) return;
  showCopy(percent);
  cboScale->setCurrentIndex(index);
}

void frmPreview::showCopy(double percent) {
  picView->hide();
  placing_ = true;
  // Each new copy starts at the top left. The guard stops these value changes from placing the old
  // picture.
  HScroll1->setValue(0);
  VScroll1->setValue(0);
  placing_ = false;
  zoomed_ = true;

  // The copy's size follows the page surface's own shape, so a page drawn
  // on its side gives a copy on its side.
  const double wTw = std::nearbyint(page_->width() * percent / 100);
  const double hTw = std::nearbyint(page_->height() * percent / 100);
  const int wPx = std::max(1, twips::ToPx(wTw)), hPx = std::max(1, twips::ToPx(hTw));
  const double dpr = std::max(1.0, qApp->devicePixelRatio());
  const QImage& full = page_->image();
  // The image gets devicePixelRatio times the widget's pixels, so the copy stays sharp on a
  // high-density screen. Both sides are scaled by the same percentage.
  picPreview->setImage(full.scaled(int(std::lround(wPx * dpr)), int(std::lround(hPx * dpr)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  picPreview->resize(wPx, hPx);
  picPreview->show();
  placeShownPicture();
}

void frmPreview::refreshBody() {
  // There is nothing to refresh without a source, and a null body stays null.
  if (!source_ || !body_) return;
  std::shared_ptr<const ReportBody> fresh = source_();
  if (!fresh) return;  // the window is gone: the last copy stands
  const ReportData& now = fresh->data();
  // A test window now holding another test or material would give a different report, so the
  // preview keeps its own.
  if (now.testCode != body_->testCode() || now.material != body_->data().material) return;
  body_ = std::move(fresh);
}

void frmPreview::cmdNext_Click() {
  // Refreshed before drawing, so the page switched to shows the test window's current values.
  refreshBody();
  // Only the Back caption returns to page 1; either Next caption goes to page 2.
  if (cmdNext->text() == kBackCaption) {
    cmdNext->setText(kNextAgainCaption);
    drawPage(1);
    return;
  }
  drawPage(2);
  cmdNext->setText(kBackCaption);
}

void frmPreview::HScroll1_Change(int) {
  if (!placing_) placeShownPicture();
}

void frmPreview::VScroll1_Change(int) {
  if (!placing_) placeShownPicture();
}

void frmPreview::Toolbar1_ButtonClick(const QString& key) {
  if (key == QLatin1String("mn2")) RunGuarded([this] { printCommand(); }, this);
  else if (key == QLatin1String("mn3")) close();
}

void frmPreview::printCommand() {
  refreshBody();
  RunPrintCommand(
      this,
      [this](const dlg::PrinterAnswer& where, QString* error) {
        // With no body, nothing is printed and the run counts as done.
        return body_ ? PrintReportTo(where, *body_, error) : true;
      },
      QStringLiteral("The report could not be printed."));
}

void frmPreview::Form_Unload() {
  // The test window puts its button colours back.
  if (onClosed_) RunGuarded(onClosed_, this);
}

void frmPreview::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
  // Closed means gone: the next showing makes a fresh window, even before
  // this one has been deleted.
  if (gPreview == this) gPreview.clear();
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture1) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Show: {
        // The page switch is pinned 8 pixels inside the viewport's lower right corner and raised
        // above its siblings so the viewport's frame does not cover it.
        placeShownPicture();
        const QPoint corner = Picture1->mapTo(this, QPoint(Picture1->width(), Picture1->height()));
        cmdNext->move(corner - QPoint(cmdNext->width() + 8, cmdNext->height() + 8));
        cmdNext->raise();
        break;
      }
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = (wheel->modifiers() & Qt::ShiftModifier) ? HScroll1 : VScroll1;
        // angleDelta counts 120 per notch, so finer deltas below 120 give 0 steps and are
        // swallowed. One notch down, -120, adds 450 twips to the bar, which clamps to its range.
        const int steps = wheel->angleDelta().y() / 120;
        if (steps != 0) bar->setValue(bar->value() - steps * 3 * kPageStepTwips);
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

frmPreview* PreviewWindow() { return gPreview.data(); }

void OpenPreviewWindow(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed,
                       ReportSource source) {
  // The body and source passed here are dropped. A minimized window comes back maximized.
  if (gPreview) {
    // Open already: brought to the front, nothing redrawn. The closing step
    // now belongs to the window that asked last.
    gPreview->setOnClosed(std::move(onClosed));
    if (gPreview->isMinimized()) gPreview->showMaximized();
    gPreview->raise();
    gPreview->activateWindow();
    return;
  }
  gPreview = new frmPreview(std::move(body), std::move(onClosed), std::move(source));
  gPreview->showMaximized();
  gPreview->raise();
  gPreview->activateWindow();
}

}  // namespace report
