/*
 * Builds the General Data dialog and runs its Accept step. The constructor lays out a framed panel
 * of four captioned line edits and a bold Accept button from twip coordinates, and shrinks the
 * dialog's font until the widest caption fits the label column. accept() checks each box's length
 * against the size of its HEAD column, then writes the four texts into the current project file's
 * header. Only after that write succeeds does it emit projectAccepted, close the CBR test window
 * and close the dialog or its MDI subwindow for deletion. showEvent defers focusing the Task No.
 * box to the event loop.
 */
#include "app/projectdialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "store/projectdb.h"
#include "shell/testwindows.h"
#include "common/colors.h"
#include "platform/dialogs/guard.h"
#include "common/state.h"
#include "common/twips.h"
#include "platform/db/schema.h"
#include "platform/dialogs/dialogs.h"

namespace {
// All sizes here are twips; they become pixels through twips::ToPx only where a geometry is set.
constexpr int kWidthTw = 8910, kHeightTw = 2895;
constexpr int kFrameLeftTw = 120, kFrameTopTw = 120, kFrameWidthTw = 8655, kFrameHeightTw = 2055;
constexpr int kLabelLeftTw = 120, kLabelWidthTw = 1050;
constexpr int kBoxLeftTw = 1200, kBoxHeightTw = 315;
constexpr int kOkLeftTw = 7320, kOkTopTw = 2280, kOkWidthTw = 1455, kOkHeightTw = 495;
}  // namespace

frmProject::frmProject(QMdiArea* workspace) : m_workspace(workspace) {
  setObjectName(QStringLiteral("frmProject"));
  setWindowTitle(QStringLiteral("General Data"));
  setFixedSize(twips::ToPx(kWidthTw), twips::ToPx(kHeightTw));
  setAutoFillBackground(true);
  // A face of the width the dialog's label column was laid out for; it is
  // made smaller should a caption still not fit.
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPointSizeF(9);
  const QStringList captions = {QStringLiteral("Task No."), QStringLiteral("Client Name"),
                                QStringLiteral("Project Name"), QStringLiteral("Location")};
  // Gives the largest horizontal advance among the four captions in font f, measuring again for
  // each trial size.
  auto widest = [&captions](const QFont& f) {
    int w = 0;
    for (const QString& c : captions) w = qMax(w, QFontMetrics(f).horizontalAdvance(c));
    return w;
  };
  // Steps down a quarter point at a time and stops at 7 points even if a caption is still too
  // wide, so from 9 points there are at most 8 steps; the 2-pixel margin keeps the text off the
  // label's edge.
  while (face.pointSizeF() > 7 && widest(face) > twips::ToPx(kLabelWidthTw) - 2)
    face.setPointSizeF(face.pointSizeF() - 0.25);
  setFont(face);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setFrameShadow(QFrame::Sunken);
  Frame1->setGeometry(twips::ToPx(kFrameLeftTw), twips::ToPx(kFrameTopTw), twips::ToPx(kFrameWidthTw),
                      twips::ToPx(kFrameHeightTw));

  // Labels and boxes are children of Frame1, so their positions are relative to the frame; rows
  // sit 360 twips apart (360, 720, 1080, 1440), and Task No. is narrower than the other three
  // boxes.
  txtID = addBox("txtID", QStringLiteral("Task No."), 0x000080, 360, 1335, 0xC0FFFF);
  txtClient = addBox("txtClient", QStringLiteral("Client Name"), 0x0000C0, 720, 7185, 0xC0FFFF);
  txtProject = addBox("txtProject", QStringLiteral("Project Name"), 0xC00000, 1080, 7185, 0xFFFFFF);
  txtLocation = addBox("txtLocation", QStringLiteral("Location"), 0xC00000, 1440, 7185,
                       vb::kWindowBackground);
  // The boxes take text of any length; "Accept" refuses a value longer than
  // its column, naming the field, so nothing is cut off unseen.
  setTabOrder(txtID, txtClient);
  // With the call above and the one after the button, the tab chain runs top to bottom: Task No.,
  // Client, Project, Location, Accept.
  setTabOrder(txtClient, txtProject);
  setTabOrder(txtProject, txtLocation);

  cmdOK = new QPushButton(QStringLiteral("Accept"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(twips::ToPx(kOkLeftTw), twips::ToPx(kOkTopTw), twips::ToPx(kOkWidthTw),
                     twips::ToPx(kOkHeightTw));
  QFont bold = cmdOK->font();
  bold.setPointSizeF(9.75);
  bold.setBold(true);
  cmdOK->setFont(bold);
  QPalette pal = cmdOK->palette();
  pal.setColor(QPalette::Button, vb::Color(0xE0E0E0));
  cmdOK->setPalette(pal);
  setTabOrder(txtLocation, cmdOK);
  // The bool from accept() is dropped here because a refusal has already shown its own message and
  // left the dialog open.
  connect(cmdOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { accept(); }, this); });
}

// The label's object name is "lbl" plus the box name without its first three characters, so
// "txtClient" gives "lblClient"; setBuddy ties the label to its box.
QLineEdit* frmProject::addBox(const char* name, const QString& caption, uint32_t captionColor,
                              int topTw, int widthTw, uint32_t backColor) {
  auto* label = new QLabel(caption, Frame1);
  label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name).mid(3));
  label->setGeometry(twips::ToPx(kLabelLeftTw), twips::ToPx(topTw), twips::ToPx(kLabelWidthTw),
                     twips::ToPx(kBoxHeightTw));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette lp = label->palette();
  lp.setColor(QPalette::WindowText, vb::Color(captionColor));
  label->setPalette(lp);

  auto* box = new QLineEdit(Frame1);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(twips::ToPx(kBoxLeftTw), twips::ToPx(topTw), twips::ToPx(widthTw),
                   twips::ToPx(kBoxHeightTw));
  QPalette bp = box->palette();
  bp.setColor(QPalette::Base, vb::Color(backColor));
  box->setPalette(bp);
  label->setBuddy(box);
  return box;
}

// Searches HEAD's column list without regard to case and returns that column's text size; the
// fallback is used when HEAD or the column is not in the table list.
int frmProject::columnSize(const char* column, int fallback) const {
  if (const projectdb::TableDef* head = projectdb::FindTable(QStringLiteral("HEAD"))) {
    for (const projectdb::Column& c : head->columns)
      if (c.name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return c.size;
  }
  return fallback;
}

// Example: screen 1920 px, viewport 1200 px, dialog 594 px wide gives x = (1200 - 594) / 2 = 303;
// x is clamped at 0, and y is half the dialog's own height.
QPoint frmProject::placement() const {
  // Centred across the screen; a workspace narrower than the screen (a main
  // window that is not maximised) centres it in the workspace instead.
  int screenWidth = twips::ToPx(kWidthTw) * 2;
  // The dialog's own screen is used, or the primary screen when it has none; with neither, the
  // default of twice the dialog width puts x at half the dialog width.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    screenWidth = s->geometry().width();
  // A viewport whose width is still zero is ignored.
  if (m_workspace && m_workspace->viewport()->width() > 0)
    screenWidth = qMin(screenWidth, m_workspace->viewport()->width());
  return QPoint(qMax(0, (screenWidth - width()) / 2), height() / 2);
}

void frmProject::focusFirstBox() { txtID->setFocus(Qt::ActiveWindowFocusReason); }

void frmProject::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // The zero-length timer runs the focus call on the next pass of the event loop, after showing
  // has finished.
  QTimer::singleShot(0, this, [this] { focusFirstBox(); });
}

// All four lengths are checked before anything is written, so a refusal leaves the file untouched.
bool frmProject::accept() {
  struct Field {
    const QLineEdit* box;
    const char* caption;
  };
  const Field fields[] = {{txtID, "Task No."},
                          {txtClient, "Client Name"},
                          {txtProject, "Project Name"},
                          {txtLocation, "Location"}};
  // These two arrays line up with fields by index: Task No. maps to project_number with a fallback
  // of 10 characters, Location to project_location with 150.
  const char* columns[] = {"project_number", "project_client", "project_name", "project_location"};
  const int fallbacks[] = {10, 100, 100, 150};
  // Stops at the first box that is too long. A 12-character Task No. against a size of 10 shows
  // "Task No. is too long: it takes at most 10 characters." and puts focus on that box; the boxes
  // after it are not checked.
  for (int i = 0; i < 4; ++i) {
    const int size = columnSize(columns[i], fallbacks[i]);
    // Characters as the column counts them (an emoji is one, not two).
    if (db::TextLength(fields[i].box->text()) > size) {
      dlg::MsgBox(QStringLiteral("%1 is too long: it takes at most %2 characters.")
                      .arg(QString::fromLatin1(fields[i].caption))
                      .arg(size),
                  dlg::Buttons::Ok, dlg::Icon::Information, QStringLiteral("Warning"), this);
      const_cast<QLineEdit*>(fields[i].box)->setFocus();
      return false;
    }
  }

  // The box-to-field mapping does not follow the screen order: Task No. goes into number.
  projectdb::HeadFields head;
  head.client = txtClient->text();
  head.name = txtProject->text();
  head.location = txtLocation->text();
  head.number = txtID->text();
  QString error;
  // The header is written to gCurrentFile from the shared state. When WriteHead fails without
  // giving a reason, a generic text is used so the message box is never blank.
  if (!projectdb::WriteHead(gCurrentFile, head, &error)) {
    if (error.isEmpty()) error = QStringLiteral("The project header could not be written.");
    dlg::MsgBox(error, dlg::Buttons::Ok, dlg::Icon::Critical, QStringLiteral("Error"), this);
    return false;
  }

  // The signal is sent before the CBR window and the dialog close, so its receivers still see the
  // dialog open.
  emit projectAccepted();
  testwindows::Close(QStringLiteral("frmCBR"));
  // Closed and destroyed once this click has been handled.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->close();
  } else {
    setAttribute(Qt::WA_DeleteOnClose);
    close();
  }
  return true;
}
