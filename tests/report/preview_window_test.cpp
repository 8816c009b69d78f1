// The preview window driven as a user would: it opens on page 1 at 100 %,
// zooms, scrolls to every edge of the page, prints through the printer
// dialog's seam, and runs the test window's closing step when it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <cmath>

#include "../platform/surface/filesizelimit.h"
#include "../platform/surface/pdftools.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "report/preview.h"
#include "report/preview_window.h"
#include "report_fixture.h"
#include "support/dialog_script.h"
#include "support/testsupport.h"

namespace {

using report::frmPreview;

void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class PreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::WriteBrand();
    dlg::SetMessageHandler([this](const dlg::MessageCall& m) {
      messages_.push_back(m);
      return dlg::Answer::Ok;
    });
  }
  void TearDown() override {
    if (frmPreview* w = report::PreviewWindow()) w->close();
    DeleteClosedWindows();
    dlg::SetMessageHandler(nullptr);
    dlg::SetPrinterHandler(nullptr);
  }

  // Opens the preview and gives it a known size.
  frmPreview* open(std::shared_ptr<const report::ReportBody> body, QSize size = QSize(1000, 800),
                   std::function<void()> onClosed = {}, report::ReportSource source = {}) {
    report::ShowPreview(std::move(body), std::move(onClosed), std::move(source));
    frmPreview* w = report::PreviewWindow();
    if (!w) return nullptr;
    w->showNormal();
    w->resize(size);
    QCoreApplication::processEvents();
    return w;
  }

  static void pick(frmPreview* w, const QString& item) {
    const int index = w->cboScale->findText(item);
    ASSERT_GE(index, 0);
    emit w->cboScale->activated(index);  // what a pick in the list sends
  }

  static QAction* action(frmPreview* w, const char* key) {
    return w->Toolbar1->findChild<QAction*>(QString::fromLatin1(key));
  }

  testsupport::ProgramFolderFixture folder_;
  std::vector<dlg::MessageCall> messages_;
};

// The page's size in screen pixels at a zoom.
QSize CopySize(double percent) {
  const surface::PageGeometry a4 = surface::PageGeometry::A4();
  return QSize(twips::ToPx(std::nearbyint(a4.sheet.width() * percent / 100)),
               twips::ToPx(std::nearbyint(a4.sheet.height() * percent / 100)));
}

TEST_F(PreviewTest, OpensOnPage1AtFullSize) {
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  testsupport::KeepPicture(w->grab().toImage(), QStringLiteral("preview_window.png"));
  EXPECT_TRUE(report::PreviewIsOpen());
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_EQ(w->windowTitle(), "Report Preview");
  EXPECT_EQ(w->cboScale->currentText(), "100%");
  EXPECT_EQ(w->txtScaleList->text(), "Preview Scale");
  ASSERT_TRUE(action(w, "mn2") && action(w, "mn3"));
  EXPECT_EQ(action(w, "mn2")->text(), "Print");
  EXPECT_EQ(action(w, "mn3")->text(), "Close");
  EXPECT_TRUE(w->cmdNext->isHidden());
  EXPECT_TRUE(w->zoomed());
  EXPECT_TRUE(w->picPreview->isVisible());
  EXPECT_FALSE(w->picView->isVisible());
  EXPECT_EQ(w->picPreview->size(), CopySize(100));
  // The page surface is the A4 sheet with the printer's scale.
  EXPECT_EQ(w->pageSurface().width(), surface::PageGeometry::A4().sheet.width());
  EXPECT_EQ(w->pageSurface().scaleWidth(), surface::PageGeometry::A4().scaleWidth());
}

TEST_F(PreviewTest, OpensMaximizedAndShowingAgainOnlyBringsItToTheFront) {
  report::ShowPreview(fixture::Report());
  frmPreview* w = report::PreviewWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  const qint64 drawn = w->picPreview->image().cacheKey();
  pick(w, QStringLiteral("50%"));
  const qint64 zoomed = w->picPreview->image().cacheKey();
  EXPECT_NE(zoomed, drawn);

  report::ShowPreview(fixture::Report(QStringLiteral("ModSoil")));
  EXPECT_EQ(report::PreviewWindow(), w);
  ASSERT_TRUE(w->body());
  EXPECT_EQ(w->body()->testCode(), "StdSoil");
  EXPECT_EQ(w->picPreview->image().cacheKey(), zoomed);  // nothing redrawn
  EXPECT_EQ(w->cboScale->currentText(), "50%");
}

// Each zoom sizes the copy from the page and places it by one rule per
// direction: smaller than the viewport, centred without a scroll range;
// larger, at the edge with the excess as its range.
TEST_F(PreviewTest, ZoomChangesTheView) {
  for (QSize windowSize : {QSize(700, 500), QSize(1300, 1400)}) {
    frmPreview* w = open(fixture::Report(), windowSize);
    ASSERT_TRUE(w);
    QSize previous;
    for (const char* item : {"50%", "75%", "100%"}) {
      SCOPED_TRACE(std::string(item) + " in " + std::to_string(windowSize.width()) + "x" +
                   std::to_string(windowSize.height()));
      pick(w, QString::fromLatin1(item));
      const double percent = QString::fromLatin1(item).chopped(1).toDouble();
      EXPECT_EQ(w->cboScale->currentText(), QString::fromLatin1(item));
      EXPECT_TRUE(w->picPreview->isVisible());
      const QSize copy = w->picPreview->size();
      EXPECT_EQ(copy, CopySize(percent));
      EXPECT_NE(copy, previous);
      previous = copy;
      const QSize view = w->Picture1->size();
      const QPoint at = w->picPreview->pos();
      const double tpp = twips::PerPixel();
      if (copy.width() < view.width()) {
        EXPECT_EQ(at.x(), (view.width() - copy.width()) / 2);
        EXPECT_EQ(w->HScroll1->maximum(), 0);
      } else {
        EXPECT_EQ(at.x(), 0);
        EXPECT_EQ(w->HScroll1->maximum(), std::lround((copy.width() - view.width()) * tpp));
      }
      if (copy.height() < view.height()) {
        EXPECT_EQ(at.y(), (view.height() - copy.height()) / 2);
        EXPECT_EQ(w->VScroll1->maximum(), 0);
      } else {
        EXPECT_EQ(at.y(), 0);
        EXPECT_EQ(w->VScroll1->maximum(), std::lround((copy.height() - view.height()) * tpp));
      }
      // The copy is the page: the title band's dark rules near its top.
      const QImage& img = w->picPreview->image();
      int dark = 0;
      for (int y = 0; y < img.height() / 6; ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
      EXPECT_GT(dark, img.width());
    }
    w->close();
    DeleteClosedWindows();
  }
}

// At every zoom, the scroll bars bring each edge of the page into the
// viewport: at their minimum the page's left or top edge, at their maximum
// its right or bottom edge.
TEST_F(PreviewTest, ScrollingReachesEveryEdge) {
  frmPreview* w = open(fixture::Report(), QSize(600, 450));
  ASSERT_TRUE(w);
  for (const char* item : {"50%", "75%", "100%"}) {
    SCOPED_TRACE(item);
    pick(w, QString::fromLatin1(item));
    const QSize view = w->Picture1->size();
    auto page = [&] { return w->picPreview->geometry(); };
    // 50 % of A4 is taller than this viewport; 75 % and 100 % are larger
    // both ways.
    ASSERT_GT(page().height(), view.height());
    for (QScrollBar* bar : {w->HScroll1, w->VScroll1}) {
      const bool across = bar == w->HScroll1;
      const int pageSize = across ? page().width() : page().height();
      const int viewSize = across ? view.width() : view.height();
      if (pageSize <= viewSize) {
        // Fits: the whole extent is in view, nothing to scroll.
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_GE(across ? page().left() : page().top(), 0);
        EXPECT_LE(across ? page().right() : page().bottom(), viewSize - 1);
        continue;
      }
      bar->setValue(bar->maximum());
      EXPECT_EQ(across ? page().right() : page().bottom(), viewSize - 1);
      bar->setValue(bar->maximum() / 2);
      EXPECT_LT(across ? page().left() : page().top(), 0);
      EXPECT_GT(across ? page().right() : page().bottom(), viewSize - 1);
      bar->setValue(bar->minimum());
      EXPECT_EQ(across ? page().left() : page().top(), 0);
    }
  }
  // The mouse wheel over the viewport scrolls the page down.
  pick(w, QStringLiteral("100%"));
  QWheelEvent wheel(QPointF(50, 50), w->Picture1->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w->Picture1, &wheel);
  EXPECT_GT(w->VScroll1->value(), 0);
  EXPECT_LT(w->picPreview->y(), 0);
}

// An arrow of a scroll bar moves the page by 10 twips, a click beside the
// thumb by 150.
TEST_F(PreviewTest, ScrollStepsInTwips) {
  frmPreview* w = open(fixture::Report(), QSize(600, 450));
  ASSERT_TRUE(w);
  pick(w, QStringLiteral("100%"));
  for (QScrollBar* bar : {w->HScroll1, w->VScroll1}) {
    EXPECT_EQ(bar->singleStep(), 10);
    EXPECT_EQ(bar->pageStep(), 150);
  }
  // The page at 100 % is taller than the viewport.
  QScrollBar* bar = w->VScroll1;
  ASSERT_GT(bar->maximum(), 200);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 10);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 160);
  EXPECT_EQ(w->picPreview->y(), -std::lround(160 / twips::PerPixel()));
}

// The viewport follows the window: a larger window gives smaller ranges.
TEST_F(PreviewTest, ScrollRangesFollowTheWindowSize) {
  frmPreview* w = open(fixture::Report(), QSize(600, 450));
  ASSERT_TRUE(w);
  const int before = w->VScroll1->maximum();
  w->resize(900, 900);
  QCoreApplication::processEvents();
  EXPECT_LT(w->VScroll1->maximum(), before);
  EXPECT_EQ(w->VScroll1->maximum(),
            std::lround((w->picPreview->height() - w->Picture1->height()) * twips::PerPixel()));
}

TEST_F(PreviewTest, PrintWritesCoverAndReportPage) {
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
  int asked = 0;
  dlg::SetPrinterHandler([&] {
    ++asked;
    return testsupport::PdfAnswer(pdf);
  });
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  pick(w, QStringLiteral("75%"));
  action(w, "mn2")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages_.empty());
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(pdftools::PageCount(pdf), 2);
  EXPECT_TRUE(pdftools::Text(pdf, 2).contains(QStringLiteral("Report No.")));
  // The preview stays as it was.
  EXPECT_TRUE(report::PreviewIsOpen());
  EXPECT_EQ(w->cboScale->currentText(), "75%");
}

TEST_F(PreviewTest, CancelledDialogPrintsNothing) {
  dlg::SetPrinterHandler([] { return dlg::PrinterAnswer{}; });  // cancelled
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  const QStringList before = QDir(folder_.path()).entryList(QDir::Files);
  action(w, "mn2")->trigger();
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), before);
}

TEST_F(PreviewTest, FailedPrintShowsErrorAndLeavesNoFile) {
  const QString pdf = folder_.file(QStringLiteral("missing folder/printed.pdf"));
  dlg::SetPrinterHandler([&] { return testsupport::PdfAnswer(pdf); });
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  action(w, "mn2")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].title, "Error");
  EXPECT_EQ(messages_[0].icon, dlg::Icon::Critical);
  EXPECT_FALSE(messages_[0].text.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(report::PreviewIsOpen());
}

// The disk fills up while the report is written: "Error" with the cause,
// and the report printed earlier under that name is still there, whole.
TEST_F(PreviewTest, PrintOntoAFullDiskShowsErrorAndKeepsTheEarlierFile) {
  const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
  dlg::SetPrinterHandler([&] { return testsupport::PdfAnswer(pdf); });
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier report" : "new file");
    messages_.clear();
    const QByteArray before = "%PDF-1.4\n% the report printed last week\n";
    if (earlier) {
      QFile f(pdf);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(before);
    }
    const QStringList namesBefore =
        QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    {
      testsupport::FileSizeLimit full(16 * 1024);
      if (!full.ok()) GTEST_SKIP() << "no file-size limit can be set here";
      action(w, "mn2")->trigger();
    }
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].title, "Error");
    EXPECT_EQ(messages_[0].icon, dlg::Icon::Critical);
    EXPECT_TRUE(messages_[0].text.contains(pdf)) << messages_[0].text.toStdString();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), namesBefore);
    if (earlier) {
      QFile f(pdf);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), before);
    } else {
      EXPECT_FALSE(QFile::exists(pdf));
    }
  }
  EXPECT_TRUE(report::PreviewIsOpen());
}

// The preview keeps the report it opened with: asking for another one while
// it is open (another test chosen) changes neither the page nor the print.
TEST_F(PreviewTest, KeepsItsReport) {
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  frmPreview* w = open(fixture::Report());
  ASSERT_TRUE(w);
  auto other = fixture::Data(QStringLiteral("CBRSoil"));
  other->header.client = QStringLiteral("Somebody Else");
  report::ShowPreview(std::make_shared<fixture::SampleBody>(other));
  ASSERT_TRUE(w->body());
  EXPECT_EQ(w->body()->testCode(), "StdSoil");

  const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
  dlg::SetPrinterHandler([&] { return testsupport::PdfAnswer(pdf); });
  action(w, "mn2")->trigger();
  const QString page = pdftools::Text(pdf, 2);
  EXPECT_TRUE(page.contains(QStringLiteral("Department of Rural Roads")));
  EXPECT_FALSE(page.contains(QStringLiteral("Somebody Else")));
}

TEST_F(PreviewTest, ClosingRunsTheClosingStep) {
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "Close button" : "window's close box");
    int closed = 0;
    frmPreview* w = open(fixture::Report(), QSize(800, 600), [&] { ++closed; });
    ASSERT_TRUE(w);
    if (byButton) action(w, "mn3")->trigger();
    else w->close();
    EXPECT_FALSE(report::PreviewIsOpen());
    DeleteClosedWindows();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(report::PreviewIsOpen());
    EXPECT_EQ(report::PreviewWindow(), nullptr);
  }
  // The next showing opens a fresh window.
  frmPreview* again = open(fixture::Report());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->cboScale->currentText(), "100%");
}

// A failing closing step is reported and the window still closes.
TEST_F(PreviewTest, FailingClosingStepIsReported) {
  frmPreview* w = open(fixture::Report(), QSize(800, 600),
                       [] { throw std::runtime_error("window gone"); });
  ASSERT_TRUE(w);
  w->close();
  DeleteClosedWindows();
  EXPECT_FALSE(report::PreviewIsOpen());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].title, "Error");
}

// The two-page reports get the page switch; it shows the page surface
// itself, with an empty scale box, and Back returns to page 1.
TEST_F(PreviewTest, PageSwitchOfTwoPageReports) {
  frmPreview* w = open(fixture::Report(QStringLiteral("CBRSoil"), 2), QSize(700, 500));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->cmdNext->isHidden());
  EXPECT_EQ(w->cmdNext->text(), "Next >>");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  EXPECT_EQ(w->cmdNext->text(), "<<Back");
  EXPECT_FALSE(w->zoomed());
  EXPECT_TRUE(w->picView->isVisible());
  EXPECT_FALSE(w->picPreview->isVisible());
  EXPECT_EQ(w->cboScale->currentText(), "");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  EXPECT_EQ(w->cmdNext->text(), "Next>>");
  EXPECT_TRUE(w->picView->isVisible());
  // The scroll bars now move the page surface.
  w->VScroll1->setValue(w->VScroll1->maximum());
  EXPECT_EQ(w->picView->geometry().bottom(), w->Picture1->height() - 1);
  // A zoom works on the page the surface holds.
  pick(w, QStringLiteral("50%"));
  EXPECT_TRUE(w->zoomed());
  EXPECT_EQ(w->picPreview->size(), CopySize(50));
  EXPECT_EQ(w->cmdNext->text(), "Next>>");
}

// The page switch and the print read the test window afresh while it is
// open; once it is gone, or holds another test, the last copy stands.
TEST_F(PreviewTest, PageSwitchAndPrintTakeTheWindowsValuesAtThatMoment) {
  QString client = QStringLiteral("First Client");
  QString code = QStringLiteral("CBRSoil");
  bool windowOpen = true;
  int asked = 0;
  auto report = [&] {
    auto d = fixture::Data(code);
    d->pages = 2;
    d->header.client = client;
    return std::make_shared<fixture::SampleBody>(d);
  };
  frmPreview* w = open(report(), QSize(700, 500), {},
                       [&]() -> std::shared_ptr<const report::ReportBody> {
                         ++asked;
                         if (!windowOpen) return nullptr;
                         return report();
                       });
  ASSERT_TRUE(w);
  EXPECT_EQ(asked, 0);  // opening draws the copy it was handed

  client = QStringLiteral("Changed Next");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  EXPECT_EQ(w->body()->header().client, "Changed Next");
  client = QStringLiteral("Changed Back");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  EXPECT_EQ(w->body()->header().client, "Changed Back");
  EXPECT_EQ(asked, 2);

  // Showing the open preview again only brings it to the front.
  client = QStringLiteral("Not Taken");
  report::ShowPreview(report());
  EXPECT_EQ(w->body()->header().client, "Changed Back");

  // Another test in the window: the preview stays on its own.
  code = QStringLiteral("SieSoil");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  EXPECT_EQ(w->body()->testCode(), "CBRSoil");
  EXPECT_EQ(w->body()->header().client, "Changed Back");

  code = QStringLiteral("CBRSoil");
  client = QStringLiteral("Printed Client");
  const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
  dlg::SetPrinterHandler([&] { return testsupport::PdfAnswer(pdf); });
  action(w, "mn2")->trigger();
  EXPECT_EQ(w->body()->header().client, "Printed Client");
  if (pdftools::Available()) {
    EXPECT_TRUE(pdftools::Text(pdf, 2).contains("Printed Client"));
  }

  // The window closed: the last copy is drawn and printed, never a blank one.
  windowOpen = false;
  client = QStringLiteral("Gone");
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  ASSERT_TRUE(w->body());
  EXPECT_EQ(w->body()->header().client, "Printed Client");
  QFile::remove(pdf);
  action(w, "mn2")->trigger();
  EXPECT_TRUE(messages_.empty());
  if (pdftools::Available()) {
    EXPECT_TRUE(pdftools::Text(pdf, 2).contains("Printed Client"));
  }
}

}  // namespace
