// The test toolbar, its entries and the open test windows.

#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "common/catalogue.h"
#include "shell/testselection.h"
#include "shell/testwindow.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class TestSelectionTest : public ShellTest {
 protected:
  ~TestSelectionTest() override {
    // Every catalogue test is given an empty factory again, so factories set in one test do not
    // carry over.
    for (const catalogue::TestInfo& t : catalogue::Tests()) shell::RegisterTestWindow(t.code, {});
  }
  // A factory that counts its windows.
  static shell::WindowFactory Counting(int* calls) {
    // Each call counts once and returns a plain TestWindow.
    return [calls] {
      ++*calls;
      return new TestWindow;
    };
  }
  void openAProject() {
    openMain();
    openProject(makeProject("TALU_Bridge.mdb"));
  }
};

TEST_F(TestSelectionTest, ToolbarHasSevenTestsEachForSoilAndCrushedRock) {
  openMain();
  const struct {
    const char* key;
    const char* caption;
    const char* soil;
    const char* crushed;
  } buttons[] = {
      {"mnuAtt", "Atterberg Limits", "mnuAtt1", "mnuAtt2"},
      {"mnuSei", "Sieve Analysis", "mnuSie1", "mnuSie2"},
      {"mnuSpe", "Specific Gravity", "mnuSpe1", "mnuSpe2"},
      {"mnuStd", "Std. Compaction", "mnuStd1", "mnuStd2"},
      {"mnuMod", "Mod. Compaction", "mnuMod1", "mnuMod2"},
      {"mnuCBR", "CBR", "mnuCBR1", "mnuCBR2"},
      {"mnuDen", "Field Density", "mnuDen1", "mnuDen2"},
  };
  const QToolBar* toolbar = main->findChild<QToolBar*>("tbrLab");
  // Only direct children count, so entries inside the menus are left out, and the mnu names keep
  // toolbar order.
  const QList<QToolButton*> found = toolbar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
  QStringList order;
  for (const QToolButton* b : found)
    if (!b->objectName().isEmpty() && b->objectName().startsWith("mnu")) order << b->objectName();
  EXPECT_EQ(order, (QStringList{"mnuAtt", "mnuSei", "mnuSpe", "mnuStd", "mnuMod", "mnuCBR", "mnuDen"}));

  for (const auto& b : buttons) {
    const QToolButton* button = toolbar->findChild<QToolButton*>(b.key);
    ASSERT_NE(button, nullptr) << b.key;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_TRUE(button->icon().isNull()) << b.key << ": the buttons carry no pictures";
    ASSERT_NE(button->menu(), nullptr) << b.key;
    const QList<QAction*> entries = button->menu()->actions();
    // Each button's menu has exactly two entries, Soil first, then Crushed Rock.
    ASSERT_EQ(entries.size(), 2) << b.key;
    EXPECT_EQ(entries[0]->text(), "Soil");
    EXPECT_EQ(entries[0]->objectName(), b.soil);
    EXPECT_EQ(entries[1]->text(), "Crushed Rock");
    EXPECT_EQ(entries[1]->objectName(), b.crushed);
  }
}

TEST_F(TestSelectionTest, AnEntryClosesTheOpenTestWindowsThenOpensItsWindow) {
  openAProject();
  QPointer<QWidget> previous = openTestWindow("frmCBR");
  int calls = 0;
  bool closedFirst = false;
  shell::RegisterTestWindow("StdSoil", [&] {
    ++calls;
    // The factory checks, at the moment it is called, that the earlier frmCBR window is already
    // gone. This proves the closing comes before the new window is made.
    closedFirst = previous.isNull() && testwindows::Find("frmCBR") == nullptr;
    return new TestWindow;
  });
  // The crushed-rock entry still uses the factory registered under StdSoil. The material then
  // picks Crush and the STDCRUSH table.
  trigger("mnuStd2");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(closedFirst);
  QWidget* opened = testwindows::Find("frmCompaction");
  ASSERT_NE(opened, nullptr);
  // The window's subwindow sits at the workspace origin with no frame.
  EXPECT_EQ(opened->parentWidget()->pos(), QPoint(0, 0));
  EXPECT_TRUE(opened->parentWidget()->windowFlags() & Qt::FramelessWindowHint);
  // Opened for its entry: title, colour, status, save button, test and material.
  auto* w = qobject_cast<TestWindow*>(opened);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->testCode(), "StdSoil");
  EXPECT_EQ(w->material(), "Crush");
  EXPECT_EQ(w->table(), "STDCRUSH");
  EXPECT_EQ(w->txtLabName->text(),
            QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test"));
  EXPECT_EQ(w->txtLabName->backColor(), 0x800080u);
  EXPECT_EQ(w->statusText(), "Database File is " + gCurrentFile);
  EXPECT_TRUE(w->tblSave->isEnabled());
  EXPECT_EQ(gTestCode, "StdSoil");
  EXPECT_EQ(gMaterial, "Crush");

  // The same entry again: a fresh window in place of the old one.
  QPointer<QWidget> first = opened;
  // The same entry again destroys the first window and leaves one subwindow.
  trigger("mnuStd2");
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(testwindows::Find("frmCompaction"), nullptr);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
}

TEST_F(TestSelectionTest, AnEntryWithoutAWindowDoesNothing) {
  openAProject();
  // An empty factory means no window. The open frmDensity window stays and no message shows.
  shell::RegisterTestWindow("AttSoil", {});  // a test that has no window
  QPointer<QWidget> open = openTestWindow("frmDensity");
  trigger("mnuAtt1");
  EXPECT_FALSE(open.isNull());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TestSelectionTest, TheButtonFaceDoesNothing) {
  openAProject();
  int calls = 0;
  shell::RegisterTestWindow("StdSoil", Counting(&calls));
  QToolButton* button = main->findChild<QToolButton*>("mnuStd");
  // The click lands 10 pixels in on the button face, not on the menu arrow, so no popup opens and
  // no factory runs.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, button->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TestSelectionTest, EntriesCannotBeChosenBeforeAProjectIsOpen) {
  openMain();
  int calls = 0;
  shell::RegisterTestWindow("DenSoil", Counting(&calls));
  QToolButton* button = main->findChild<QToolButton*>("mnuDen");
  EXPECT_FALSE(button->isEnabled());
  // While the button is disabled, triggering its entry calls no factory.
  trigger("mnuDen1");
  EXPECT_EQ(calls, 0);
  openProject(makeProject("TALU_Bridge.mdb"));
  EXPECT_TRUE(button->isEnabled());
  trigger("mnuDen1");
  EXPECT_EQ(calls, 1);
}

TEST_F(TestSelectionTest, ClosingAllTestWindowsLeavesTheProjectDialog) {
  openMain();
  // The file dialog's answer lets mnuNew create Bridge.mdb, which puts the project dialog in the
  // workspace.
  dialogs.choose(folder.file("Bridge.mdb"));
  trigger("mnuNew");
  for (const QString& name : testwindows::Names()) openTestWindow(name);
  ASSERT_EQ(main->workspace()->subWindowList().size(), 7);
  testwindows::CloseAll();
  // Only the project dialog remains after every test window is closed.
  ASSERT_EQ(main->workspace()->subWindowList().size(), 1);
  EXPECT_EQ(main->workspace()->subWindowList()[0]->widget(), main->projectDialog());
}

}  // namespace
}  // namespace shelltest
