// The test toolbar, its entries and the open test windows.

#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/testselection.h"
#include "common/colors.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class TestSelectionTest : public ShellTest {
 protected:
  ~TestSelectionTest() override {
    for (const TestEntry& e : TestEntries()) RegisterTestWindowOpener(e.key, nullptr);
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
    ASSERT_EQ(entries.size(), 2) << b.key;
    EXPECT_EQ(entries[0]->text(), "Soil");
    EXPECT_EQ(entries[0]->objectName(), b.soil);
    EXPECT_EQ(entries[1]->text(), "Crushed Rock");
    EXPECT_EQ(entries[1]->objectName(), b.crushed);
  }
}

TEST_F(TestSelectionTest, AnEntryClosesTheOpenTestWindowsThenRunsItsOpener) {
  openAProject();
  QPointer<QWidget> previous = openTestWindow("frmCBR");
  int calls = 0;
  bool closedFirst = false;
  RegisterTestWindowOpener("mnuStd2", [&] {
    ++calls;
    closedFirst = previous.isNull() && testwindows::Find("frmCBR") == nullptr;
    auto* w = new QWidget;
    w->resize(300, 200);
    testwindows::Show(FindTestEntry("mnuStd2")->window, w);
  });
  trigger("mnuStd2");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(closedFirst);
  QWidget* opened = testwindows::Find("frmCompaction");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->parentWidget()->pos(), QPoint(0, 0));
  EXPECT_TRUE(opened->parentWidget()->windowFlags() & Qt::FramelessWindowHint);

  // The same entry again: a fresh window in place of the old one.
  QPointer<QWidget> first = opened;
  trigger("mnuStd2");
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(testwindows::Find("frmCompaction"), nullptr);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
}

TEST_F(TestSelectionTest, AnEntryWithoutAWindowDoesNothing) {
  openAProject();
  QPointer<QWidget> open = openTestWindow("frmDensity");
  trigger("mnuAtt1");
  EXPECT_FALSE(open.isNull());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TestSelectionTest, TheButtonFaceDoesNothing) {
  openAProject();
  int calls = 0;
  RegisterTestWindowOpener("mnuStd1", [&] { ++calls; });
  RegisterTestWindowOpener("mnuStd2", [&] { ++calls; });
  QToolButton* button = main->findChild<QToolButton*>("mnuStd");
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, button->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TestSelectionTest, EntriesCannotBeChosenBeforeAProjectIsOpen) {
  openMain();
  int calls = 0;
  RegisterTestWindowOpener("mnuDen1", [&] { ++calls; });
  QToolButton* button = main->findChild<QToolButton*>("mnuDen");
  EXPECT_FALSE(button->isEnabled());
  trigger("mnuDen1");
  EXPECT_EQ(calls, 0);
  openProject(makeProject("TALU_Bridge.mdb"));
  EXPECT_TRUE(button->isEnabled());
  trigger("mnuDen1");
  EXPECT_EQ(calls, 1);
}

TEST_F(TestSelectionTest, EntriesTellTheirTestMaterialAndTitle) {
  const TestEntry* std2 = FindTestEntry("mnuStd2");
  ASSERT_NE(std2, nullptr);
  EXPECT_EQ(std2->window, "frmCompaction");
  EXPECT_EQ(std2->testCode, "StdSoil");
  EXPECT_EQ(std2->material, "Crush");
  EXPECT_EQ(std2->titleColor, vb::kCrushTitle);
  EXPECT_EQ(TestWindowTitle(*std2), QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test"));

  const TestEntry* cbr1 = FindTestEntry("mnuCBR1");
  ASSERT_NE(cbr1, nullptr);
  EXPECT_EQ(cbr1->testCode, "CBRSoil");
  EXPECT_EQ(cbr1->material, "Soil");
  EXPECT_EQ(cbr1->titleColor, vb::kSoilTitle);
  EXPECT_EQ(TestWindowTitle(*cbr1), QStringLiteral("การทดสอบหาค่า ซี.บี.อาร์.\r\nCalifornia Bearing Ratio Test"));

  EXPECT_EQ(FindTestEntry("mnuSei1"), nullptr) << "entry keys of the sieve test begin mnuSie";
  EXPECT_EQ(TestEntries().size(), 14);
}

TEST_F(TestSelectionTest, ClosingAllTestWindowsLeavesTheProjectDialog) {
  openMain();
  dialogs.choose(folder.file("Bridge.mdb"));
  trigger("mnuNew");
  for (const QString& name : testwindows::Names()) openTestWindow(name);
  ASSERT_EQ(main->workspace()->subWindowList().size(), 7);
  testwindows::CloseAll();
  ASSERT_EQ(main->workspace()->subWindowList().size(), 1);
  EXPECT_EQ(main->workspace()->subWindowList()[0]->widget(), main->projectDialog());
}

}  // namespace
}  // namespace shelltest
