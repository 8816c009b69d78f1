/*
 * Builds the fixed-size modal About dialog as two halves side by side. The left half is a coloured
 * column with the logo, the name and a Close button that accepts the dialog. The right half is a
 * frame that stacks a banner, a version line, a sunken rule, a picture of the tests and three
 * coloured credit labels. Sizes are given in twips and turned into pixels. The dialog is finally
 * placed on the primary screen, centred across it and a third of the free height from the top.
 */
#include "app/aboutdialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/artwork.h"
#include "common/colors.h"
#include "common/twips.h"

namespace {
// Sizes of the window and of the left column in twips, converted with twips::ToPx where they are
// used.
constexpr int kWidthTw = 7920, kHeightTw = 4185;
constexpr int kColumnWidthTw = 1335;
constexpr uint32_t kColumnColor = 0xC00000;   // dark blue
constexpr uint32_t kCloseColor = 0xFFFFC0;    // pale cyan
constexpr uint32_t kNameColor = 0x0000C0;     // dark red
constexpr uint32_t kPlaceColor = 0xC00000;    // blue

// Sets the text colour through the WindowText palette role, which a QLabel paints its text with.
// The label is created with its parent, so the parent owns it.
QLabel* ColouredLabel(const QString& text, uint32_t color, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, vb::Color(color));
  label->setPalette(p);
  if (bold) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  return label;
}
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About"));
  // Removes the title bar's context help button.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  // A fixed size keeps the layout below from ever stretching the window.
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));

  auto* row = new QHBoxLayout(this);
  // No margins or spacing, so the column's colour reaches the window's edges.
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // Left: the blue column with the logo, the name and "Close".
  auto* column = new QWidget(this);
  column->setObjectName(QStringLiteral("picColumn"));
  column->setFixedWidth(twips::ToPx(kColumnWidthTw));
  QPalette cp = column->palette();
  cp.setColor(QPalette::Window, vb::Color(kColumnColor));
  column->setPalette(cp);
  // Without auto fill, a plain QWidget does not paint its Window colour and the column would show
  // the dialog's background.
  column->setAutoFillBackground(true);
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(3, 8, 3, 10);
  auto* logo = new QLabel(column);
  logo->setPixmap(artwork::Logo(83));
  logo->setAlignment(Qt::AlignHCenter);
  columnLayout->addWidget(logo);
  auto* name = ColouredLabel(QStringLiteral("Terrakinex"), 0xFFFFFF, column, true);
  name->setAlignment(Qt::AlignHCenter);
  columnLayout->addWidget(name);
  // The stretch pushes the Close button to the bottom of the column.
  columnLayout->addStretch(1);
  auto* cmdClose = new QPushButton(QStringLiteral("Close"), column);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  QFont bold = cmdClose->font();
  bold.setBold(true);
  cmdClose->setFont(bold);
  QPalette bp = cmdClose->palette();
  bp.setColor(QPalette::Button, vb::Color(kCloseColor));
  cmdClose->setPalette(bp);
  cmdClose->setMinimumHeight(30);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  columnLayout->addWidget(cmdClose);
  row->addWidget(column);

  // Right: banner, version, rule, the tests, credits.
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* right = new QVBoxLayout(frame);
  right->setContentsMargins(12, 10, 12, 10);
  right->setSpacing(5);
  auto* banner = new QLabel(frame);
  banner->setPixmap(artwork::AboutBanner());
  right->addWidget(banner);
  auto* version = new QLabel(QStringLiteral("Version 1.0   (2024)"), frame);
  right->addWidget(version);
  auto* rule = new QFrame(frame);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  right->addWidget(rule);
  auto* tests = new QLabel(frame);
  tests->setPixmap(artwork::AboutTestsPicture());
  right->addWidget(tests);
  right->addWidget(ColouredLabel(QStringLiteral("พัฒนาโดย คณะผู้พัฒนาโปรแกรมเทอร์ราไคเน็กซ์"), kNameColor, frame, true));
  right->addWidget(ColouredLabel(QStringLiteral("ห้องปฏิบัติการทดสอบดินและวัสดุงานทาง"), kPlaceColor, frame));
  right->addWidget(ColouredLabel(QStringLiteral("สำหรับการทดสอบดินและหินคลุกในงานก่อสร้างทาง"), kPlaceColor, frame));
  right->addStretch(1);
  // Stretch factor 1 gives the frame all the width left after the column's fixed width.
  row->addWidget(frame, 1);

  // With no primary screen the dialog keeps its default position.
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    // For example, a screen 1080 pixels high and a dialog 279 high put the top at (1080 - 279) / 3
    // = 267.
    move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 3);
  }
}
