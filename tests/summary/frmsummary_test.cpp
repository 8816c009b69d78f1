// The summary window: filled from a project file, its controls where the
// window has them, a project that cannot be read reported with its cause,
// and Print through the printer dialog (cancel, a PDF, a failed print).
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is saved there as
// summary_window.png.

#include "summary/frmsummary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../platform/surface/pdftools.h"
#include "common/colors.h"
#include "common/twips.h"
#include "platform/grid/gridwidget.h"
#include "shell/testwindow.h"
#include "summary_fixture.h"
#include "support/dialog_script.h"
#include "support/testsupport.h"

namespace {

using testsupport::DialogScript;

// Texts of column c from the first result row to the last, the part compared with the fixture's
// expected cells.
QStringList Column(const GridWidget* g, int c) {
  QStringList out;
  for (int r = summary::kFirstResultRow; r < g->rows(); ++r) out << g->text(r, c);
  return out;
}

// Converts each edge from twips separately and takes the size as the difference, which can differ
// from converting the size on its own when ToPx rounds; the Print button, for example, spans
// ToPx(6960) to ToPx(8415).
QRect TwipsRect(int left, int top, int width, int height) {
  const int x = twips::ToPx(left), y = twips::ToPx(top);
  return QRect(x, y, twips::ToPx(left + width) - x, twips::ToPx(top + height) - y);
}

// The printer dialog answered with a PDF file, or cancelled.
struct PrinterScript {
  int asked = 0;
  QString pdf;
  // Installs a printer-dialog handler that counts each call and answers cancelled when pdf is
  // empty, otherwise with the PDF path to print to; the destructor clears the handler again.
  explicit PrinterScript(QString pdfPath) : pdf(std::move(pdfPath)) {
    dlg::SetPrinterHandler([this] {
      ++asked;
      dlg::PrinterAnswer a;
      a.cancelled = pdf.isEmpty();
      a.pdfPath = pdf;
      return a;
    });
  }
  ~PrinterScript() { dlg::SetPrinterHandler(nullptr); }
};

// loaded() runs Form_Load on the fixture project and fails the test, without stopping it, if
// loading reports an error. The window is the last member, so it is destroyed before the dialog
// script and the project.
class SummaryWindow : public ::testing::Test {
 protected:
  frmSummary& loaded() {
    QString error;
    EXPECT_TRUE(window.Form_Load(project.path, &error)) << error.toStdString();
    return window;
  }
  sumtest::Project project;
  DialogScript dialogs;
  frmSummary window;
};

// The title, modality, size in twips, both header boxes and both result columns come from the
// project, and loading shows no message.
TEST_F(SummaryWindow, FilledFromTheProjectFile) {
  frmSummary& w = loaded();
  EXPECT_EQ(w.windowTitle(), "Overall Report");
  EXPECT_TRUE(w.isModal());
  EXPECT_EQ(w.size(), QSize(twips::ToPx(8535), twips::ToPx(6120)));
  EXPECT_EQ(w.txtProject->text(), project.name);
  EXPECT_EQ(w.txtLocation->text(), project.location);
  EXPECT_EQ(Column(w.mshSum, summary::kSoilCol), sumtest::kSoilCells);
  EXPECT_EQ(Column(w.mshSum, summary::kCrushCol), sumtest::kCrushCells);
  EXPECT_EQ(w.mshSum->text(1, 3), "Crushed Rock");
  EXPECT_EQ(w.mshSum->text(17, 0), "Field Density by Sand Cone");
  EXPECT_TRUE(dialogs.messages.empty());
}

// Every control's place is given in twips through TwipsRect; the grid sits inside Frame1, so its
// rectangle is relative to the frame.
TEST_F(SummaryWindow, ControlsWhereTheWindowHasThem) {
  frmSummary& w = loaded();
  EXPECT_EQ(w.txtProject->geometry(), TwipsRect(1200, 130, 7180, 315));
  EXPECT_EQ(w.txtLocation->geometry(), TwipsRect(1200, 480, 7180, 315));
  EXPECT_EQ(w.Frame1->geometry(), TwipsRect(120, 960, 6735, 4695));
  EXPECT_EQ(w.Frame1->title(), "Overall Testing Results ");
  EXPECT_EQ(w.Frame1->captionColor(), 0x008000u);
  EXPECT_EQ(w.mshSum->parentWidget(), w.Frame1);
  EXPECT_EQ(w.mshSum->geometry(), TwipsRect(120, 240, 6480, 4335));
  EXPECT_EQ(w.cmdPrint->geometry(), TwipsRect(6960, 4560, 1455, 495));
  EXPECT_EQ(w.cmdClose->geometry(), TwipsRect(6960, 5160, 1455, 495));
  EXPECT_EQ(w.cmdPrint->text(), "Print");
  EXPECT_EQ(w.cmdClose->text(), "Close");
  EXPECT_EQ(TestWindow::ButtonBack(w.cmdPrint), 0xE0E0E0u);
  EXPECT_TRUE(w.cmdClose->font().bold());
  EXPECT_FALSE(w.imgLogo->isVisible());
  // The four columns fill the grid: no scroll bar, every row in view.
  int width = 0, height = 0;
  for (int c = 0; c < 4; ++c) width += w.mshSum->columnPixels(c);
  for (int r = 0; r < 18; ++r) height += w.mshSum->rowPixels(r);
  EXPECT_LE(width, w.mshSum->width());
  EXPECT_LE(height, w.mshSum->height());
  const QLabel* remark = w.findChild<QLabel*>("lblRemark");
  ASSERT_NE(remark, nullptr);
  EXPECT_EQ(remark->text(), summary::RemarkText());
  EXPECT_EQ(remark->palette().color(QPalette::WindowText), vb::Color(0x0000C0));
  EXPECT_LE(remark->geometry().right(), w.width());
  // Each caption shows its whole text, left of its box.
  for (const char* name : {"lblProject", "lblLocation", "lblRemark"}) {
    const QLabel* l = w.findChild<QLabel*>(name);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_GE(l->width(), l->sizeHint().width()) << name;
  }
  EXPECT_LT(w.findChild<QLabel*>("lblProject")->geometry().right(), w.txtProject->x());
}

// Once shown, the window gives Close the focus, and clicking it hides the window with Accepted as
// its result.
TEST_F(SummaryWindow, ShownWithTheFocusOnClose) {
  frmSummary& w = loaded();
  w.show();
  QApplication::setActiveWindow(&w);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w.cmdClose);

  testsupport::KeepPicture(w.grab().toImage(), QStringLiteral("summary_window.png"));
  QTest::mouseClick(w.cmdClose, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The project file is first overwritten with text, so the third case meets a file that exists but
// is no database. Each case must give exactly one critical Error message with the common sentence
// and its own cause.
TEST_F(SummaryWindow, ProjectThatCannotBeReadIsReportedAndNoWindowShown) {
  QFile f(project.path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("not a project");
  f.close();
  const struct {
    QString path;
    const char* cause;
  } cases[] = {{"", "No project file is open"},
               {"   ", "No project file is open"},
               {project.path, "is not a database file"},
               {project.path + ".gone", "does not exist"}};
  for (const auto& c : cases) {
    dialogs.messages.clear();
    // Queued before ShowSummary so that, if a modal window opens anyway, the event loop closes it
    // and the test fails on the message count instead of hanging.
    QTimer::singleShot(0, [] {
      // A window shown in spite of the failure would wait here: close it.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    ShowSummary(c.path);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.cause;
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains("The overall results cannot be shown."));
    EXPECT_TRUE(dialogs.messages[0].text.contains(c.cause))
        << dialogs.messages[0].text.toStdString();
  }
  // The missing path is not created by the attempt.
  EXPECT_FALSE(QFile::exists(project.path + ".gone"));
}

// A cancelled printer dialog is asked once, shows no message and leaves the window's text as
// loaded.
TEST_F(SummaryWindow, PrintCancelledPrintsNothing) {
  frmSummary& w = loaded();
  PrinterScript printer{QString()};
  QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
  EXPECT_EQ(printer.asked, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w.txtProject->text(), project.name);
}

// What the boxes hold when Print is pressed goes on paper; the file keeps
// its own header.
TEST_F(SummaryWindow, PrintsTheWindowAsItStands) {
  // Skipped where the PDF tools are missing, because the text is read back from page 1 of the PDF.
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  frmSummary& w = loaded();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("overall.pdf");
  PrinterScript printer{pdf};
  w.txtProject->setText("Rural road 2031 (edited)");
  QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = pdftools::Text(pdf, 1);
  EXPECT_TRUE(text.contains("Rural road 2031 (edited)")) << text.toStdString();
  EXPECT_TRUE(text.contains(project.location));
  EXPECT_TRUE(text.contains("*35.0 %"));
  // Reading the file again shows the edited project name went only to paper.
  summary::ProjectSummary stored;
  QString error;
  ASSERT_TRUE(summary::ReadProjectSummary(project.path, &stored, &error));
  EXPECT_EQ(stored.projectName, project.name);
}

// Printing into a folder that does not exist fails with one Error message, and neither the PDF nor
// any other file appears in the temporary folder.
TEST_F(SummaryWindow, FailedPrintIsReportedWithItsCause) {
  frmSummary& w = loaded();
  QTemporaryDir dir;
  PrinterScript printer{dir.filePath("no such folder/overall.pdf")};
  QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_FALSE(dialogs.messages[0].text.isEmpty());
  EXPECT_FALSE(QFile::exists(printer.pdf));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
