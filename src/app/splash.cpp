/*
 * Shows the start-up splash: a frameless white window, centred on the primary screen, that paints
 * the splash picture with a green border. The splash ends through end(), either when the
 * single-shot timer fires or when a key that types a character arrives on the window or through
 * the event filter on the hidden line edit that holds focus. The m_ended flag lets end() run only
 * once, so a timer tick and a key press cannot both close the splash or emit finished twice.
 */
#include "app/splash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "common/artwork.h"
#include "common/colors.h"
#include "platform/dialogs/guard.h"
#include "common/twips.h"

namespace {
constexpr int kWidthTw = 8325, kHeightTw = 5445;
constexpr int kImageLeftTw = 120, kImageTopTw = 130, kImageWidthTw = 8130, kImageHeightTw = 5175;
// The box's left edge of 8640 twips lies beyond the window's 8325-twip width.
constexpr int kLoadLeftTw = 8640, kLoadTopTw = 2280, kLoadWidthTw = 1215, kLoadHeightTw = 375;
constexpr uint32_t kFrameLineColor = 0x008000;  // dark green
constexpr int kFrameLinePx = 5;
}  // namespace

frmTitle::frmTitle(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(artwork::SplashPicture()) {
  setObjectName(QStringLiteral("frmTitle"));
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  setWindowIcon(artwork::AppIcon());

  // The box that takes the key presses lies outside the visible client area.
  txtLoad = new QLineEdit(this);
  txtLoad->setObjectName(QStringLiteral("txtLoad"));
  txtLoad->setGeometry(twips::ToPx(kLoadLeftTw), twips::ToPx(kLoadTopTw), twips::ToPx(kLoadWidthTw),
                       twips::ToPx(kLoadHeightTw));
  txtLoad->installEventFilter(this);
  // Focus given to the splash is passed to the hidden box, so key presses reach the event filter.
  setFocusProxy(txtLoad);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    // The splash is centred within the primary screen's geometry, including that screen's offset;
    // with no screen it keeps its default position.
    move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(kIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { end(); }, this); });
  Timer1->start();
}

int frmTitle::timerInterval() const { return Timer1->interval(); }

// Restarts the countdown from zero with the new interval, unless the splash has already ended, so
// an ended splash is never started again.
void frmTitle::setTimerInterval(int ms) {
  Timer1->setInterval(ms);
  if (!m_ended) Timer1->start();
}

void frmTitle::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The splash is activated so that it can receive the key presses that end it.
  activateWindow();
  txtLoad->setFocus(Qt::ActiveWindowFocusReason);
}

void frmTitle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(QRect(twips::ToPx(kImageLeftTw), twips::ToPx(kImageTopTw), twips::ToPx(kImageWidthTw),
                     twips::ToPx(kImageHeightTw)),
               m_picture);
  // The border is drawn at a fixed 5-pixel pen width; the lines sit 10 twips in from the left and
  // top, at 8290 twips on the right and at 5410 twips at the bottom.
  p.setPen(QPen(vb::Color(kFrameLineColor), kFrameLinePx));
  auto line = [&p](int x1, int y1, int x2, int y2) {
    p.drawLine(QPointF(twips::ToPxF(x1), twips::ToPxF(y1)), QPointF(twips::ToPxF(x2), twips::ToPxF(y2)));
  };
  line(10, 0, 10, 5400);
  line(8290, 0, 8290, 5400);
  line(0, 10, 8280, 10);
  line(0, 5410, 8280, 5410);
}

// Tab and Backtab are excluded even though they produce text, so tabbing does not end the splash.
bool frmTitle::endsSplash(const QKeyEvent* event) const {
  // Letters, digits, Space, Enter, Esc, Backspace: every key that types a
  // character. Shift, arrows and the like alone type nothing.
  return !event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab;
}

void frmTitle::keyPressEvent(QKeyEvent* event) {
  if (endsSplash(event)) {
    RunGuarded([this] { end(); }, this);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool frmTitle::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtLoad && event->type() == QEvent::KeyPress) {
    if (endsSplash(static_cast<QKeyEvent*>(event))) RunGuarded([this] { end(); }, this);
    // Every key press on the box is consumed, including ones that do not end the splash.
    return true;  // the hidden box never shows what is typed
  }
  return QWidget::eventFilter(watched, event);
}

// m_ended is set first, so re-entry from a handler of finished returns at once; the timer is
// stopped so that a pending tick cannot call end again.
void frmTitle::end() {
  if (m_ended) return;
  m_ended = true;
  Timer1->stop();
  close();
  emit finished();
}
