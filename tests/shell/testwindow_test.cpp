/*
 * Exercises the TestWindow shell, and the DemoWindow built on it, through real widgets and
 * synthetic QTest input. It covers the person lists read from the brand database, the opening
 * layout and clock text, the Enter-key focus chain and click-to-select boxes, hover colours on the
 * buttons, the toolbar's save and exit signals (alone and inside a QMdiArea), placing controls on
 * tab pages and reporting mouse moves over the tab surface, and how header fields reach saved
 * records. ShownShell wraps most windows: it shows and activates them so focus and mouse input
 * behave as for a user, then deletes them at scope exit. Settle runs after input so that handlers'
 * follow-up events have run before a check.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "store/branddb.h"
#include "store/projectdb.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "platform/db/connection.h"
#include "shell/storage.h"
#include "common/dates.h"
#include "common/programfolder.h"
#include "common/twips.h"
#include "demo_window.h"
#include "support/dialog_script.h"
#include "support/qt_print.h"
#include "support/testsupport.h"

namespace {

// Runs the event loop twice so that events posted by handlers during the first pass are also
// handled before the test checks the result.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// A shell shown and active; deleted at the end unless it closed itself.
struct ShownShell {
  // A QPointer becomes null when the window deletes itself (as after Exit), so the destructor's
  // delete then acts on a null pointer and does nothing.
  QPointer<TestWindow> w;
  // Activation is required for the focus, keyboard and hover tests; EXPECT is used because a
  // constructor cannot return early, so a failure is recorded and the test carries on.
  explicit ShownShell(TestWindow* window) : w(window) {
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  ~ShownShell() { delete w.data(); }
  // Lets tests write w->cboTest directly; after the window has destroyed itself this yields null.
  TestWindow* operator->() const { return w; }
};

// Writes a full set of persons, then checks that each list takes only the names whose role matches
// exactly after trimming, with the trimmed name as the item.
TEST(Shell, PersonListsComeFromTheBrandDatabase) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  // The brand database is created only when the fixture's folder lacks it, so an existing one is
  // reused and only its persons are replaced.
  if (!QFile::exists(BrandDbPath())) {
    ASSERT_TRUE(branddb::CreateBrandDb(BrandDbPath(), &error)) << error.toStdString();
  }
  // Every unused slot holds three spaces for both name and role; these trim to empty and must not
  // appear in either list.
  QVector<branddb::Person> persons(branddb::kPersonCount, {QStringLiteral("   "), QStringLiteral("   ")});
  persons[0] = {QStringLiteral("Somchai O'Neill"), QStringLiteral("Tester")};
  persons[1] = {QStringLiteral("  Anan  "), QStringLiteral("  Tester  ")};
  persons[2] = {QStringLiteral("Lower Case"), QStringLiteral("tester")};
  persons[3] = {QStringLiteral("Malee"), QStringLiteral("Checker")};
  persons[4] = {QStringLiteral("Boss"), QStringLiteral("Approver")};
  ASSERT_TRUE(branddb::WritePersons(persons, &error)) << error.toStdString();

  ShownShell w(new TestWindow);
  QStringList testers, checkers;
  for (int i = 0; i < w->cboTest->count(); ++i) testers << w->cboTest->itemText(i);
  for (int i = 0; i < w->cboCheck->count(); ++i) checkers << w->cboCheck->itemText(i);
  // "  Anan  "/"  Tester  " is trimmed into the list, "tester" in lower case is left out, and
  // "Approver" belongs to neither list.
  EXPECT_EQ(testers, QStringList({"Somchai O'Neill", "Anan"}));
  EXPECT_EQ(checkers, QStringList({"Malee"}));
  // Filling the lists leaves the boxes' text empty, and any name can be typed.
  EXPECT_EQ(w->cboTest->currentText(), "");
  EXPECT_EQ(w->cboCheck->currentText(), "");
  EXPECT_TRUE(w->cboTest->isEditable());
  // Refilling with text already typed keeps that text and does not add it as an item, so the count
  // stays at the two testers.
  w->cboTest->setEditText(QStringLiteral("Someone Else"));
  w->fillPersonLists();
  EXPECT_EQ(w->cboTest->currentText(), "Someone Else");
  EXPECT_EQ(w->cboTest->count(), 2);
}

TEST(Shell, NoBrandDatabaseGivesEmptyLists) {
  // Built with false, the fixture gives the window no brand database, and both lists come up empty
  // instead of failing.
  testsupport::ProgramFolderFixture folder(false);
  ShownShell w(new TestWindow);
  EXPECT_EQ(w->cboTest->count(), 0);
  EXPECT_EQ(w->cboCheck->count(), 0);
}

TEST(Shell, OpensWithItsSizeDateAndButtons) {
  ShownShell w(new TestWindow);
  // The window size is given in twips and converted with twips::ToPx; the tab control's rectangle
  // below is compared in pixels.
  EXPECT_EQ(w->size(), QSize(twips::ToPx(12030), twips::ToPx(8535)));
  EXPECT_FALSE(w->cmdView->isEnabled());
  EXPECT_TRUE(w->cmdCal->isEnabled());
  EXPECT_EQ(w->cmdCal->text(), "Calculate");
  EXPECT_EQ(w->cmdView->text(), "Print Preview");
  EXPECT_EQ(w->DTPDate->date(), QDate::currentDate());
  EXPECT_EQ(w->Frame1->title(), "General Data");
  EXPECT_EQ(w->tblSave->toolTip(), "Save File");
  EXPECT_EQ(w->tblExit->toolTip(), "Exit Screen");
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(w->SSTData->geometry(), QRect(8, 160, 649, 361));
  // The test date shows English month names whatever the locale.
  w->DTPDate->setDate(QDate(2026, 3, 5));
  EXPECT_EQ(w->DTPDate->text(), "05 March 2026");
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 1000);
}

TEST(Shell, ClockShowsTwoDigitFieldsWithSpacedColons) {
  ShownShell w(new TestWindow);
  w->refreshClock();
  const QRegularExpression clock(QStringLiteral("^\\d\\d : \\d\\d : \\d\\d$"));
  // Panel 2 of the status bar must read two-digit hours, minutes and seconds separated by " : ".
  EXPECT_TRUE(clock.match(w->stbDes->panelText(2)).hasMatch()) << w->stbDes->panelText(2).toStdString();
  // ClockText zero-pads each field: 9, 5 and 7 become "09 : 05 : 07".
  EXPECT_EQ(dates::ClockText(QTime(9, 5, 7)), "09 : 05 : 07");
  w->setStatusText(QStringLiteral("Database File is /data/TALU_x.mdb"));
  EXPECT_EQ(w->statusText(), "Database File is /data/TALU_x.mdb");
}

TEST(Shell, EnterWalksTheChainSelectingEachBox) {
  ShownShell w(new TestWindow);
  // Seven boxes in order; each Enter moves focus one step along this list.
  const QList<QWidget*> chain = {w->txtClient, w->txtID,   w->txtProject, w->txtLocation,
                                 w->txtSoil,   w->cboTest, w->cboCheck};
  w->txtID->setText(QStringLiteral("T-01"));
  w->txtSoil->setText(QStringLiteral("Clay"));
  w->cboTest->setEditText(QStringLiteral("Anan"));
  w->txtClient->setFocus();
  // Only six hops are checked, because the last box has no successor.
  for (int i = 0; i + 1 < chain.size(); ++i) {
    ASSERT_EQ(QApplication::focusWidget(), chain[i]) << i;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), chain[i + 1]) << i;
  }
  EXPECT_EQ(w->txtID->text(), "T-01");  // Enter added nothing
  // The box reached has its whole text selected, so typing replaces it.
  w->txtLocation->setFocus();
  QTest::keyClick(w->txtLocation, Qt::Key_Return);
  EXPECT_EQ(w->txtSoil->selectedText(), "Clay");
  QTest::keyClicks(w->txtSoil, QStringLiteral("Sand"));
  EXPECT_EQ(w->txtSoil->text(), "Sand");
  QTest::keyClick(w->txtSoil, Qt::Key_Return);
  EXPECT_EQ(w->cboTest->lineEdit()->selectedText(), "Anan");
  // The end of the chain has no Enter handling; no item is added.
  w->cboCheck->setFocus();
  QTest::keyClicks(w->cboCheck, QStringLiteral("Malee"));
  QTest::keyClick(w->cboCheck, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->cboCheck);
  EXPECT_EQ(w->cboCheck->count(), 0);
  EXPECT_EQ(w->cboCheck->currentText(), "Malee");
}

TEST(Shell, ConcreteWindowsReplaceTheChain) {
  ShownShell w(new TestWindow);
  auto* extra = new QLineEdit(w->Frame1);
  extra->show();
  // setEnterChain replaces the default chain, so txtID, which it leaves out, no longer reacts to
  // Enter; any widget, even one added later, can join.
  w->setEnterChain({w->txtClient, extra, w->txtSoil});
  // addEnterChain adds a second chain beside the first, so cboTest leads to txtProject although
  // txtProject is not in the first chain.
  w->addEnterChain({w->cboTest, w->txtProject});
  w->txtClient->setFocus();
  QTest::keyClick(w->txtClient, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), extra);
  w->txtID->setFocus();
  QTest::keyClick(w->txtID, Qt::Key_Return);  // no longer in a chain
  EXPECT_EQ(QApplication::focusWidget(), w->txtID);
  w->cboTest->setFocus();
  QTest::keyClick(w->cboTest, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->txtProject);
}

TEST(Shell, ClickSelectsTheWholeText) {
  ShownShell w(new TestWindow);
  for (QLineEdit* box : {w->txtClient, w->txtID, w->txtProject, w->txtLocation, w->txtSoil}) {
    box->setText(QStringLiteral("Old text"));
    box->deselect();
    // Clicks near the left edge at mid-height; Settle follows so that a selection made after the
    // click's own handling is in place before the check.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
    Settle();
    EXPECT_EQ(box->selectedText(), "Old text") << box->objectName().toStdString();
    QTest::keyClicks(box, QStringLiteral("New"));
    EXPECT_EQ(box->text(), "New");
  }
}

TEST(Shell, ButtonsTakeHoverColourUntilTheBackgroundResetsIt) {
  ShownShell w(new TestWindow);
  // Entering an enabled hover button gives it the hover colour.
  QTest::mouseMove(w->cmdCal, w->cmdCal->rect().center());
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0xC0E0FFu);
  // Straight onto another control: the colour stays.
  QTest::mouseMove(w->SSTData, QPoint(200, 100));
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0xC0E0FFu);
  // Over the window's own background (below the date, beside the tab control).
  QTest::mouseMove(w.w, QPoint(twips::ToPx(10500), twips::ToPx(5800)));
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);
  // Buttons carry a custom pixmap cursor, which Qt reports as Qt::BitmapCursor.
  EXPECT_EQ(w->cmdCal->cursor().shape(), Qt::BitmapCursor);
}

TEST(Shell, ADisabledPreviewButtonTakesNoHoverColour) {
  ShownShell w(new TestWindow);
  ASSERT_FALSE(w->cmdView->isEnabled());
  QTest::mouseMove(w->cmdCal, w->cmdCal->rect().center());
  Settle();
  ASSERT_EQ(TestWindow::ButtonBack(w->cmdCal), 0xC0E0FFu);
  // A disabled button is no control for the mouse: it stays as it is, and
  // the move counts as one over the window's background.
  QTest::mouseMove(w->cmdView, w->cmdView->rect().center());
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  // Once enabled it takes the hover colour like Calculate.
  w->cmdView->setEnabled(true);
  QTest::mouseMove(w.w, QPoint(twips::ToPx(10500), twips::ToPx(5800)));
  // The point is one pixel off the centre used earlier, so the cursor really moves when it comes
  // back from the background.
  QTest::mouseMove(w->cmdView, w->cmdView->rect().center() + QPoint(1, 0));
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0xC0E0FFu);
}

TEST(Shell, AButtonWithoutHoverColourKeepsItsPlainColour) {
  ShownShell w(new TestWindow);
  w->cmdView->setEnabled(true);
  // Calculate is taken off the hover list and Print Preview enabled; each is then approached from
  // the background so that neither keeps a hover colour from the previous step.
  w->removeHoverButton(w->cmdCal);
  for (QPushButton* b : {w->cmdCal, w->cmdView}) {
    QTest::mouseMove(w.w, QPoint(twips::ToPx(10500), twips::ToPx(5800)));
    QTest::mouseMove(b, b->rect().center());
    Settle();
  }
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0xC0E0FFu);
}

TEST(Shell, ToolbarSavesAndCloses) {
  // While dialogs lives, the message boxes the window shows are collected in dialogs.messages,
  // where the test reads their titles.
  testsupport::DialogScript dialogs;
  ShownShell w(new TestWindow);
  QSignalSpy save(w.w.data(), &TestWindow::saveRequested);
  QSignalSpy closing(w.w.data(), &TestWindow::closeRequested);
  // Save emits saveRequested once; with no entry set the window then reports an error in a single
  // message box.
  w->tblSave->trigger();
  EXPECT_EQ(save.count(), 1);
  // A window opened for no test has nowhere to save to, and says so.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  w->tblExit->trigger();
  EXPECT_EQ(closing.count(), 1);
  // Exit deletes the window with a deferred delete; flushing DeferredDelete events carries it out
  // so the QPointer can be checked for null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.w.isNull());  // closed and destroyed
}

TEST(Shell, ClosesItsWorkspaceChild) {
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  auto* shell = new TestWindow;
  // Inside a workspace the shell is the child of a frameless QMdiSubWindow with WA_DeleteOnClose,
  // so Exit has to close that subwindow, which then deletes both it and the shell.
  QMdiSubWindow* sub = area.addSubWindow(shell, Qt::FramelessWindowHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  QPointer<QMdiSubWindow> guard(sub);
  QPointer<TestWindow> shellGuard(shell);
  shell->tblExit->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(shellGuard.isNull());
}

TEST(Shell, ActivationFocusesClientName) {
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  QApplication::setActiveWindow(&area);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  auto* first = new TestWindow;
  auto* second = new QLineEdit;
  area.addSubWindow(first, Qt::FramelessWindowHint)->show();
  area.addSubWindow(second)->show();
  // The other subwindow is made active and given focus first, so that focus really has to move
  // when the shell's subwindow is activated again.
  area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
  second->setFocus();
  area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
  Settle();
  // Activating the shell's subwindow puts focus on the client name box.
  EXPECT_EQ(QApplication::focusWidget(), first->txtClient);
}

TEST(Shell, PreviewButtonAsksForThePreview) {
  ShownShell w(new TestWindow);
  QSignalSpy preview(w.w.data(), &TestWindow::previewRequested);
  // Print Preview starts disabled, so it is enabled before the click; one click emits
  // previewRequested once.
  w->cmdView->setEnabled(true);
  QTest::mouseClick(w->cmdView, Qt::LeftButton);
  EXPECT_EQ(preview.count(), 1);
}

TEST(Shell, PagesPlaceControlsFromTheTabControlsCorner) {
  ShownShell w(new DemoWindow);
  auto* demo = static_cast<DemoWindow*>(w.w.data());
  Settle();
  QWidget* wtFrame = demo->MSHWt->parentWidget();
  // Positions are measured from the tab control's top-left corner, not the page's, so the twip
  // offsets include the space taken by the tab captions.
  const QPoint inTab = wtFrame->mapTo(w->SSTData, QPoint(0, 0));
  EXPECT_EQ(inTab, QPoint(twips::ToPx(120), twips::ToPx(460)));
  // The second page, shown later, is placed the same way.
  auto* label = TestWindow::MakeLabel(w->SSTData->widget(1), QStringLiteral("OMC"), 0, 0, 600, 255);
  w->placeOnPage(label, 7320, 390, 600, 255);
  w->SSTData->setCurrentIndex(1);
  Settle();
  EXPECT_EQ(label->mapTo(w->SSTData, QPoint(0, 0)), QPoint(twips::ToPx(7320), twips::ToPx(390)));
}

TEST(Shell, MouseOverTheTabSurfaceIsReported) {
  ShownShell w(new DemoWindow);
  auto* demo = static_cast<DemoWindow*>(w.w.data());
  QSignalSpy surface(w.w.data(), &TestWindow::tabSurfaceMouseMove);
  // Moves over the grid's viewport are not surface moves and emit nothing.
  QTest::mouseMove(demo->MSHWt->viewport(), QPoint(50, 50));
  Settle();
  EXPECT_EQ(surface.count(), 0);
  QWidget* page = w->SSTData->widget(0);
  // A point near the page's top-right corner is bare page surface, and at least one
  // tabSurfaceMouseMove is emitted there.
  QTest::mouseMove(page, QPoint(page->width() - 2, 2));
  Settle();
  EXPECT_GE(surface.count(), 1);
  // The demo window hides its editors on it.
  QTest::mouseClick(demo->MSHWt->viewport(), Qt::LeftButton, {},
                    demo->MSHWt->cellRect(2, 2).center() - demo->MSHWt->viewport()->pos());
  Settle();
  ASSERT_TRUE(demo->txtData->isVisible());
  // A point one pixel from the earlier one makes sure that a new move event reaches the page.
  QTest::mouseMove(page, QPoint(page->width() - 3, 3));
  Settle();
  EXPECT_FALSE(demo->txtData->isVisible());
  // Pointing at a page caption counts as well.
  surface.clear();
  QTabBar* bar = w->SSTData->tabBar();
  QTest::mouseMove(bar, bar->tabRect(0).center());
  Settle();
  EXPECT_GE(surface.count(), 1);
}

TEST(Shell, Screenshot) {
  const QString dir = testsupport::ScreenshotFolder();
  // The test is skipped unless ScreenshotFolder returns a folder, so ordinary runs write no files.
  if (dir.isEmpty()) GTEST_SKIP() << "set SOILLAB_SCREENSHOTS to write the picture";
  ShownShell w(new DemoWindow);
  auto* demo = static_cast<DemoWindow*>(w.w.data());
  demo->MSHWt->setText(1, 1, "A1");
  demo->MSHWt->setText(2, 1, "145.20");
  demo->MSHWt->setText(5, 1, "12.50");
  // Opens the cell editor as in the surface test so the first picture shows the editor open; the
  // second shows page 1.
  QTest::mouseClick(demo->MSHWt->viewport(), Qt::LeftButton, {},
                    demo->MSHWt->cellRect(2, 2).center() - demo->MSHWt->viewport()->pos());
  Settle();
  w->grab().save(dir + QStringLiteral("/shell.png"));
  w->SSTData->setCurrentIndex(1);
  Settle();
  w->grab().save(dir + QStringLiteral("/shell_page1.png"));
}

}  // namespace

namespace {

// A window whose table holds, after its first records, rows of another kind
// (the CBR test's penetration readings): the header goes into the first
// records only.
class RowsWindow : public TestWindow {
 public:
  // Bound to the shared field "k", whose value is expected only in the first two saved records.
  QLineEdit* txtK = nullptr;
  explicit RowsWindow(int headerRecords) {
    txtK = new QLineEdit(this);
    // A storage table with the shared K field attached to txtK is installed; setHeaderRecords then
    // sets how many leading records get the header fields.
    auto storage = std::make_unique<shell::StorageTable>(2, QStringLiteral("column"));
    storage->shared(QStringLiteral("k"), QStringLiteral("K Constant"), txtK);
    setStorage(std::move(storage));
    setHeaderRecords(headerRecords);
  }

 protected:
  // Keeps the base records and appends three penetration records numbered 3 to 5, so the table
  // ends with five records, the last three of another kind.
  bool recordsToSave(QVector<QVector<projectdb::FieldValue>>* records, QString* error) const override {
    if (!TestWindow::recordsToSave(records, error)) return false;
    for (int i = 3; i <= 5; ++i)
      records->push_back({{QStringLiteral("cbr_pen"), QString::number(i), QStringLiteral("Penetration")}});
    return true;
  }
};

}  // namespace

TEST(Shell, HeaderGoesIntoTheFirstRecordsOnlyWhenTheWindowSaysSo) {
  testsupport::ProgramFolderFixture folder(false);
  testsupport::DialogScript dialogs;
  const QString path = folder.file(QStringLiteral("TALU_Rows.mdb"));
  QString error;
  ASSERT_TRUE(projectdb::CreateProjectFile(path, &error)) << error.toStdString();
  // Saves go to the file named by the global gCurrentFile; it is cleared at the end so later tests
  // do not write into this file.
  gCurrentFile = path;
  // The order matters: the pass with 0 writes "Clay 0" into all five records, and the pass with 2
  // rewrites only the first two, so records 2 to 4 keep "Clay 0".
  for (int headerRecords : {0, 2}) {
    SCOPED_TRACE(headerRecords);
    RowsWindow w(headerRecords);
    w.setEntry(*catalogue::FindEntry(QStringLiteral("CBRSoil"), QStringLiteral("Soil")));
    w.txtSoil->setText(QStringLiteral("Clay %1").arg(headerRecords));
    w.txtK->setText(QStringLiteral("10"));
    ASSERT_TRUE(w.save());
    EXPECT_TRUE(dialogs.messages.empty());
    db::Connection conn;
    db::Recordset rs;
    ASSERT_TRUE(conn.open(path, &error));
    ASSERT_TRUE(projectdb::ReadTable(conn, QStringLiteral("CBRSOIL"), &rs, &error));
    for (int r = 0; r < 5; ++r) {
      // With 0 every record is a header record; otherwise only records below headerRecords are.
      const bool header = headerRecords == 0 || r < headerRecords;
      EXPECT_EQ(rs.value(r, "cbr_soil"), header ? QStringLiteral("Clay %1").arg(headerRecords)
                                                 : QStringLiteral("Clay 0"))
          << r;
      // The K value reaches only the first two records; the rest read three spaces.
      EXPECT_EQ(rs.value(r, "cbr_k"), r < 2 ? "10" : "   ") << r;
    }
    // The appended records land after the first two, so the last one (record 4) holds penetration
    // 5.
    EXPECT_EQ(rs.value(4, "cbr_pen"), "5");
  }
  gCurrentFile.clear();
}

TEST(Shell, AButtonTakenOffTheHoverListKeepsItsColour) {
  ShownShell w(new TestWindow);
  // A button taken off the hover list keeps kButtonBack even when the mouse enters it directly.
  w->removeHoverButton(w->cmdCal);
  QTest::mouseMove(w->cmdCal, w->cmdCal->rect().center());
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), TestWindow::kButtonBack);
}
