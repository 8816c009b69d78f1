// The main window's start, its menus, the recent-file record and Exit.

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include "app/apphooks.h"
#include "app/mainwindow.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

// ---- Start ----------------------------------------------------------------

struct StartCase {
  const char* name;
  bool recordExists;
  QByteArray record;
  QString shownText;    // recent entry caption; "" = hidden
  QString path;         // the path behind the entry
  QByteArray afterLoad; // the record once the window has loaded
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }


class StartTest : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, ShowsTheRecordedPathButNoProjectIsCurrent) {
  const StartCase& c = GetParam();
  // Only cases that carry a record write one, so the "Missing" case opens the window with no
  // record file at all.
  if (c.recordExists) setRecord(c.record);
  openMain();

  // The record as loading leaves it: a missing, empty or blank record comes back as a single
  // "\r\n", while a record holding a path keeps every byte, including a trailing "left over" line
  // and a bare line-feed ending.
  EXPECT_EQ(record(), c.afterLoad);
  EXPECT_EQ(recentShown(), !c.shownText.isEmpty());
  // The "mnuDot" entry is shown and hidden together with the recent entry, so both follow whether
  // shownText is empty.
  EXPECT_EQ(action("mnuDot")->isVisible(), !c.shownText.isEmpty());
  if (!c.shownText.isEmpty()) {
    EXPECT_EQ(recentText(), c.shownText);
    EXPECT_EQ(main->recentPath(), c.path);
  }
  // Whatever the record holds, the recorded path is only offered: the indicator stays red, the
  // toolbar disabled and no current file is set.
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
  EXPECT_TRUE(gCurrentFile.isEmpty());
}

// The lambda names each instance after its case, so a failure reads as, for example,
// ".../Ampersand" rather than an index.
INSTANTIATE_TEST_SUITE_P(
    Records, StartTest,
    ::testing::Values(
        StartCase{"Missing", false, {}, {}, {}, "\r\n"},
        StartCase{"ZeroBytes", true, "", {}, {}, "\r\n"},
        StartCase{"EmptyLine", true, "\r\n", {}, {}, "\r\n"},
        StartCase{"Path", true, "/data/lab/TALU_Bridge.mdb\r\nleft over\r\n",
                  "/data/lab/TALU_Bridge.mdb", "/data/lab/TALU_Bridge.mdb",
                  "/data/lab/TALU_Bridge.mdb\r\nleft over\r\n"},
        StartCase{"PathEndedByLineFeed", true, "/data/TALU_A.mdb\n", "/data/TALU_A.mdb",
                  "/data/TALU_A.mdb", "/data/TALU_A.mdb\n"},
        // "&" would be taken for a menu accelerator unless doubled.
        StartCase{"Ampersand", true, "/data/R&D/TALU_A.mdb\r\n", "/data/R&&D/TALU_A.mdb",
                  "/data/R&D/TALU_A.mdb", "/data/R&D/TALU_A.mdb\r\n"},
        StartCase{"ThaiPath", true, QStringLiteral("/งาน/TALU_ถนน.mdb\r\n").toUtf8(),
                  QStringLiteral("/งาน/TALU_ถนน.mdb"), QStringLiteral("/งาน/TALU_ถนน.mdb"),
                  QStringLiteral("/งาน/TALU_ถนน.mdb\r\n").toUtf8()}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// ---- Menus ----------------------------------------------------------------

TEST_F(ShellTest, MenusHoldTheirEntriesInOrder) {
  openMain();
  // Each entry becomes its caption or "-" for a separator; a missing menu fails the EXPECT and
  // yields an empty list, so the comparison fails instead of dereferencing null.
  auto entries = [this](const char* menuName) {
    QStringList out;
    const QMenu* menu = main->findChild<QMenu*>(QString::fromLatin1(menuName));
    EXPECT_NE(menu, nullptr) << menuName;
    if (!menu) return out;
    for (const QAction* a : menu->actions())
      out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  };
  EXPECT_EQ(main->menuBar()->actions().size(), 3);
  // The blank caption between the last two separators of File is an entry with empty text in this
  // start, since no record was set.
  EXPECT_EQ(entries("mnuFile"), (QStringList{"New File", "Open File", "-", "Save File As...",
                                             "Save File To...", "-", "Overall Results", "-", "",
                                             "-", "Exit"}));
  EXPECT_EQ(entries("mnuData"), (QStringList{"Head Logo and Name", "Cover Logo and Name", "-",
                                             "Personnel Name"}));
  EXPECT_EQ(entries("mnuUtility"), (QStringList{"User's Guide", "-", "About Terrakinex"}));
  // The menus' object names differ from their titles: "mnuData" is titled "Setting" and
  // "mnuUtility" is titled "Help".
  EXPECT_EQ(main->findChild<QMenu*>("mnuFile")->title(), "File");
  EXPECT_EQ(main->findChild<QMenu*>("mnuData")->title(), "Setting");
  EXPECT_EQ(main->findChild<QMenu*>("mnuUtility")->title(), "Help");
}

// ---- Exit and the record --------------------------------------------------

TEST_F(ShellTest, ExitAfterOpeningAProjectRecordsItsPath) {
  // A stale record is written first so that Exit can be seen to replace it, not append to it.
  setRecord("/old/TALU_Old.mdb\r\n");
  openMain();
  const QString project = makeProject(QStringLiteral("TALU_Bridge.mdb"));
  openProject(project);
  trigger("mnuExit");
  EXPECT_FALSE(main->isVisible());
  // The record becomes the opened project's path followed by "\r\n", and nothing is reported.
  EXPECT_EQ(record(), project.toUtf8() + "\r\n");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShellTest, ExitWithoutAProjectKeepsTheRecordedPath) {
  setRecord("/old/TALU_Old.mdb\r\n");
  openMain();
  trigger("mnuExit");
  EXPECT_FALSE(main->isVisible());
  // With no project opened, Exit leaves the old record byte for byte.
  EXPECT_EQ(record(), "/old/TALU_Old.mdb\r\n");
}

TEST_F(ShellTest, AFailedRecordWriteIsReportedAndTheProgramStillCloses) {
  openMain();
  const QString project = makeProject(QStringLiteral("TALU_Bridge.mdb"));
  openProject(project);
  // A folder where the record should be: it cannot be written.
  QFile::remove(RecentFilePath());
  // A directory with the record's name makes the record file impossible to write.
  ASSERT_TRUE(QDir().mkdir(RecentFilePath()));

  trigger("mnuExit");
  // Exactly one message is expected: titled "Error", with only an Ok button, naming
  // "FileRecent.txt", and the window still closes afterwards.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].buttons, dlg::Buttons::Ok);
  EXPECT_TRUE(dialogs.messages[0].text.contains("FileRecent.txt"));
  EXPECT_FALSE(main->isVisible());
}

// ---- Help, Setting and Overall Results ------------------------------------

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls the handler by its slot name "open", so this must stay a slot; each URL
  // it receives is kept in urls.
  void open(const QUrl& url) { urls << url; }
};

TEST_F(ShellTest, UsersGuideOpensThePdfBesideTheProgram) {
  openMain();
  UrlRecorder recorder;
  // File URLs go to the recorder, so no outside viewer is started.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  trigger("mnuManual");
  // With no guide file present, the command neither reports anything nor asks to open a URL.
  EXPECT_TRUE(dialogs.messages.empty()) << "a missing guide ends the command quietly";
  EXPECT_TRUE(recorder.urls.isEmpty());

  ASSERT_TRUE(QDir().mkpath(BrandFolder()));
  WriteBytes(BrandFolder() + "/UserGuide.pdf", "%PDF-1.4\n");
  trigger("mnuManual");
  // The handler is removed before the ASSERT, so a failing ASSERT that returns early cannot leave
  // it pointing at the destroyed recorder.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(recorder.urls.size(), 1);
  // Canonical paths are compared so that differences in how the two paths are written do not
  // matter.
  EXPECT_EQ(QFileInfo(recorder.urls[0].toLocalFile()).canonicalFilePath(),
            QFileInfo(BrandFolder() + "/UserGuide.pdf").canonicalFilePath());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShellTest, SettingEntriesOpenThePreferencesOnTheirTab) {
  openMain();
  trigger("mnuLogoT");  // nothing registered yet: nothing happens
  EXPECT_TRUE(dialogs.messages.empty());

  std::vector<int> tabs;
  // Tabs are recorded in trigger order: mnuLogoT, mnuLogoC and mnuOpr must open tabs 0, 1 and 2.
  RegisterPreferencesOpener([&tabs](int tab) { tabs.push_back(tab); });
  trigger("mnuLogoT");
  trigger("mnuLogoC");
  trigger("mnuOpr");
  // The opener is cleared so that no later trigger calls a lambda holding a reference to the local
  // tabs.
  RegisterPreferencesOpener(nullptr);
  EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2}));
}

TEST_F(ShellTest, OverallResultsRunsTheSummaryHookWithTheRecentPath) {
  setRecord("/data/TALU_Road.mdb\r\n");
  openMain();
  trigger("mnuSum");  // no summary window yet: nothing visible happens
  EXPECT_TRUE(dialogs.messages.empty());

  QString seen;
  // The hook reads recentPath, which comes from the record even though no project has been opened.
  RegisterSummaryOpener([this, &seen] { seen = MainWindow()->recentPath(); });
  trigger("mnuSum");
  RegisterSummaryOpener(nullptr);
  EXPECT_EQ(seen, "/data/TALU_Road.mdb");
}

TEST_F(ShellTest, AboutBoxIsModalAndCloses) {
  openMain();
  QString title;
  bool modal = false;
  // The About box blocks inside trigger, so this zero-delay timer runs within its modal loop,
  // records its title and modality, and then clicks its Close button.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    // A failing ASSERT here returns only from the lambda, not from the test.
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    modal = box->isModal();
    box->findChild<QAbstractButton*>(QStringLiteral("cmdClose"))->click();
  });
  trigger("mnuAbout");
  EXPECT_EQ(title, "About");
  EXPECT_TRUE(modal);
  // Once closed, no modal widget remains.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShellTest, AnUnexpectedFailureInAHandlerIsReportedAndTheWindowGoesOn) {
  openMain();
  // An exception thrown from a hook is caught, shown as one critical "Error" message carrying its
  // text, and the window stays open.
  RegisterSummaryOpener([] { throw std::runtime_error("summary table damaged"); });
  trigger("mnuSum");
  RegisterSummaryOpener(nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Critical);
  EXPECT_TRUE(dialogs.messages[0].text.contains("summary table damaged"));
  EXPECT_TRUE(main->isVisible());
}

}  // namespace
}  // namespace shelltest

#include "mainwindow_test.moc"
