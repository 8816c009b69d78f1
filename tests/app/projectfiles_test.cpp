// The File menu's project commands: New File, Open File, the recent entry,
// Save File As... and Save File To...

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/projectfiles.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

// ---- File names -------------------------------------------------------------

TEST(ProjectFileNames, TargetGetsThePrefixAndAnExtension) {
  const struct {
    const char* chosen;
    const char* target;
  } cases[] = {
      {"/lab/Bridge.mdb", "/lab/TALU_Bridge.mdb"},
      {"/lab/TALU_Bridge.mdb", "/lab/TALU_TALU_Bridge.mdb"},  // the prefix is always added
      {"/lab/Bridge", "/lab/TALU_Bridge.mdb"},
      {"/lab/Bridge.", "/lab/TALU_Bridge.mdb"},
      {"/lab/Road.v2", "/lab/TALU_Road.v2"},  // an extension of its own stays
      {"/lab/งานถนน.mdb", "/lab/TALU_งานถนน.mdb"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(projectfiles::TargetPath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.target)) << c.chosen;
}

// SameFile resolves both paths before comparing: "sub/../TALU_A.mdb" and a link to the file both
// count as the same file, while a name that was never written does not. The folder "sub" is
// created so that the path through it exists on disk.
TEST(ProjectFileNames, SameFileSeesThroughDotsAndLinks) {
  QTemporaryDir dir;
  const QString file = dir.filePath("TALU_A.mdb");
  WriteBytes(file, "x");
  ASSERT_TRUE(QDir().mkdir(dir.filePath("sub")));
  EXPECT_TRUE(projectfiles::SameFile(file, dir.filePath("sub/../TALU_A.mdb")));
  // ASSERT rather than EXPECT, so the link comparison below never runs against a link that was not
  // made.
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.mdb")));
  EXPECT_TRUE(projectfiles::SameFile(file, dir.filePath("link.mdb")));
  EXPECT_FALSE(projectfiles::SameFile(file, dir.filePath("TALU_B.mdb")));
}

// "./TALU_A.mdb" spells the source differently, so only a check on the resolved file can see that
// source and target are one. The copy must fail, fill in the error text and leave the original
// bytes untouched.
TEST(ProjectFileCopy, RefusesACopyOntoItselfAndKeepsTheFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("TALU_A.mdb");
  WriteBytes(file, "project bytes");
  QString error;
  EXPECT_FALSE(projectfiles::CopyProjectFile(file, dir.filePath("./TALU_A.mdb"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadBytes(file), "project bytes");
}

// The source does not exist, so the copy fails. The old target keeps its bytes, and the folder
// listing must hold only TALU_B.mdb, so any temporary file the copy made has to be gone.
TEST(ProjectFileCopy, AFailedCopyLeavesTheTargetAndNoLeftovers) {
  QTemporaryDir dir;
  const QString target = dir.filePath("TALU_B.mdb");
  WriteBytes(target, "old copy");
  QString error;
  EXPECT_FALSE(projectfiles::CopyProjectFile(dir.filePath("missing.mdb"), target, &error));
  EXPECT_EQ(ReadBytes(target), "old copy");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TALU_B.mdb"});
}

// ---- Open File and the recent entry ----------------------------------------

TEST_F(ShellTest, OpenFileMakesAProjectCurrentAndClosesTheTestWindows) {
  // Opening a valid project makes it current, turns the indicator lime green, enables the toolbar
  // and shows the recent entry pointing at it. It also closes the test window opened beforehand.
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  QPointer<QWidget> window = openTestWindow("frmCompaction");
  // choose() queues the answer for the next file dialog, so it must come before the trigger.
  dialogs.choose(project);
  trigger("mnuOpen");

  // Exactly one file dialog is expected, an open dialog rather than a save dialog, filtered to
  // TALU*.mdb.
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "Open File");
  EXPECT_FALSE(dialogs.fileRequests[0].save);
  EXPECT_TRUE(dialogs.fileRequests[0].filter.contains("TALU*.mdb"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(gCurrentFile, project);
  EXPECT_EQ(indicator(), LimeGreen());
  EXPECT_TRUE(toolbarEnabled());
  EXPECT_TRUE(recentShown());
  EXPECT_EQ(main->recentPath(), project);
  // The QPointer turns null once the window is deleted, so a null pointer shows the command closed
  // the window.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(testwindows::Find("frmCompaction"), nullptr);
}

// A missing file leaves content as a null QByteArray. An "Empty" case uses QByteArray(""), which
// is empty but not null, so a zero-byte file is still written.
struct RefusedFile {
  const char* name;
  QByteArray content;  // nothing written when null
};
// Lets gtest print a parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }


class OpenRefusedTest : public ShellTest, public ::testing::WithParamInterface<RefusedFile> {};

// A missing file, a zero-byte file and a text file are each refused with the same information box.
// Nothing changes: the current file stays empty, the indicator stays red, the recent entry keeps
// the earlier record and the test window stays open.
TEST_P(OpenRefusedTest, FileNotFoundAndNothingChanges) {
  // The record is written before openMain so the main window reads it at load. It uses a CRLF line
  // ending.
  setRecord("/old/TALU_Old.mdb\r\n");
  openMain();
  const QString path = folder.file(QStringLiteral("TALU_") + GetParam().name + ".mdb");
  if (!GetParam().content.isNull()) WriteBytes(path, GetParam().content);
  QPointer<QWidget> window = openTestWindow("frmDensity");

  dialogs.choose(path);
  trigger("mnuOpen");

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "File Not Found");
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Information);
  EXPECT_TRUE(gCurrentFile.isEmpty());
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
  EXPECT_EQ(main->recentPath(), "/old/TALU_Old.mdb");
  EXPECT_FALSE(window.isNull());
  // When the file existed, opening it must leave its bytes as they were. Otherwise the path must
  // still not exist afterwards.
  if (!GetParam().content.isNull()) {
    EXPECT_EQ(ReadBytes(path), GetParam().content);
  }
  else EXPECT_FALSE(QFileInfo::exists(path)) << "opening never creates a file";
}

// The name generator uses param.name, so the instances run as
// Files/OpenRefusedTest.FileNotFoundAndNothingChanges/Missing, /Empty and /Text.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenRefusedTest,
    ::testing::Values(RefusedFile{"Missing", QByteArray()}, RefusedFile{"Empty", QByteArray("")},
                      RefusedFile{"Text", QByteArray("client list\r\nnot a database\r\n")}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

// A cancelled Open File is silent. With no record set, the recent entry stays hidden.
TEST_F(ShellTest, OpenFileCancelledChangesNothing) {
  openMain();
  dialogs.cancel();
  trigger("mnuOpen");
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(gCurrentFile.isEmpty());
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(recentShown());
}

// The recorded project is not opened at start: the indicator is still red until the recent entry
// is triggered, which then opens it like Open File and closes the test windows.
TEST_F(ShellTest, RecentEntryOpensTheRecordedProject) {
  const QString project = makeProject("TALU_Bridge.mdb");
  setRecord(project.toUtf8() + "\r\n");
  openMain();
  EXPECT_EQ(indicator(), Red());
  QPointer<QWidget> window = openTestWindow("frmSieve");
  trigger("mnuRecent");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(gCurrentFile, project);
  EXPECT_EQ(indicator(), LimeGreen());
  EXPECT_TRUE(toolbarEnabled());
  EXPECT_TRUE(window.isNull());
}

// The recent entry of a deleted file reports it as not found but stays shown. The failed attempt
// neither creates the file nor drops it from the record.
TEST_F(ShellTest, RecentEntryOfADeletedFileSaysFileNotFoundAndKeepsTheRecord) {
  setRecord(folder.file("TALU_Gone.mdb").toUtf8() + "\r\n");
  openMain();
  QPointer<QWidget> window = openTestWindow("frmCBR");
  trigger("mnuRecent");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "File Not Found");
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(gCurrentFile.isEmpty());
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
  EXPECT_TRUE(recentShown());
  EXPECT_FALSE(window.isNull());
  EXPECT_FALSE(QFileInfo::exists(folder.file("TALU_Gone.mdb")));
  // Exit is triggered so that the record is checked after the program's shutdown path. It must
  // still hold the same path, with its CRLF.
  trigger("mnuExit");
  EXPECT_EQ(record(), folder.file("TALU_Gone.mdb").toUtf8() + "\r\n");
}

// ---- New File -------------------------------------------------------------

TEST_F(ShellTest, NewFileCreatesTheProjectAndOpensTheInformationDialog) {
  openMain();
  QPointer<QWidget> window = openTestWindow("frmAtterberg");
  // "Bridge.mdb" is the name typed in the dialog. The created file is folder/TALU_Bridge.mdb, as
  // TargetPath gives.
  dialogs.choose(folder.file("Bridge.mdb"));
  trigger("mnuNew");

  const QString created = folder.file("TALU_Bridge.mdb");
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "New File");
  EXPECT_TRUE(dialogs.fileRequests[0].save);
  EXPECT_TRUE(dialogs.messages.empty());
  // A nullptr error pointer is passed because only the yes/no result is checked.
  EXPECT_TRUE(projectdb::CheckProjectFile(created, nullptr));
  EXPECT_EQ(gCurrentFile, created);
  EXPECT_EQ(main->recentPath(), created);
  EXPECT_TRUE(recentShown());
  // New File opens the project information dialog for the new file and closes the earlier test
  // window.
  ASSERT_NE(main->projectDialog(), nullptr);
  EXPECT_TRUE(main->projectDialog()->isVisible());
  EXPECT_TRUE(window.isNull());
  // Not open until its header is accepted.
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
}

// A New File that was killed part way left its hidden temporary file and
// journal; New File of the same name again removes them (and only them).
TEST_F(ShellTest, NewFileRemovesWhatAKilledNewFileOfTheSameNameLeft) {
  openMain();
  // Leftovers are named after the target: a dot, the target's file name, a random-looking part,
  // then ".tmp" and its "-journal".
  const QStringList left = {".TALU_Bridge.mdb.AbCdEf.tmp", ".TALU_Bridge.mdb.AbCdEf.tmp-journal"};
  WriteBytes(folder.file(left[0]), QByteArray());
  WriteBytes(folder.file(left[1]), QByteArray(512, '\0'));
  // This leftover belongs to another target, so it must survive New File of TALU_Bridge.mdb.
  const QString otherProject = folder.file(".TALU_Road.mdb.GhIjKl.tmp");
  WriteBytes(otherProject, QByteArray());
  dialogs.choose(folder.file("Bridge.mdb"));
  trigger("mnuNew");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(projectdb::CheckProjectFile(folder.file("TALU_Bridge.mdb"), nullptr));
  for (const QString& name : left) EXPECT_FALSE(QFileInfo::exists(folder.file(name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(otherProject));
}

// Both cases run in one window. The second shows that a name already starting with TALU_ still
// gets the prefix, giving TALU_TALU_Road.mdb.
TEST_F(ShellTest, NewFileNamesTheFileAsChosen) {
  openMain();
  const struct {
    const char* chosen;
    const char* created;
  } cases[] = {{"Road", "TALU_Road.mdb"}, {"TALU_Road.mdb", "TALU_TALU_Road.mdb"}};
  for (const auto& c : cases) {
    dialogs.choose(folder.file(c.chosen));
    trigger("mnuNew");
    EXPECT_EQ(gCurrentFile, folder.file(c.created)) << c.chosen;
    EXPECT_TRUE(projectdb::CheckProjectFile(folder.file(c.created), nullptr)) << c.chosen;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

// The chosen "Bridge.mdb" maps onto the existing TALU_Bridge.mdb. That is a critical error: the
// existing bytes stay, the previous project stays current and recent, and no project dialog or
// window closing happens.
TEST_F(ShellTest, NewFileOverAnExistingProjectIsAnErrorAndTheOldProjectStaysCurrent) {
  openMain();
  const QString current = makeProject("TALU_Current.mdb");
  openProject(current);
  const QString existing = makeProject("TALU_Bridge.mdb");
  const QByteArray before = ReadBytes(existing);
  QPointer<QWidget> window = openTestWindow("frmSpecific");

  dialogs.choose(folder.file("Bridge.mdb"));
  trigger("mnuNew");

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Critical);
  EXPECT_EQ(ReadBytes(existing), before);
  EXPECT_EQ(gCurrentFile, current);
  EXPECT_EQ(main->recentPath(), current);
  EXPECT_EQ(main->projectDialog(), nullptr);
  EXPECT_FALSE(window.isNull());
}

// The target's folder does not exist, so creation fails with a non-empty error text and the
// previous project stays current.
TEST_F(ShellTest, NewFileInAFolderThatCannotHoldItKeepsThePreviousProject) {
  openMain();
  const QString current = makeProject("TALU_Current.mdb");
  openProject(current);
  dialogs.choose(folder.file("no such folder/Bridge.mdb"));
  trigger("mnuNew");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_FALSE(dialogs.messages[0].text.isEmpty());
  EXPECT_EQ(gCurrentFile, current);
  EXPECT_EQ(main->projectDialog(), nullptr);
}

// Unlike a cancelled Open File, a cancelled New File shows a critical error box. No .mdb file may
// appear in the program folder.
TEST_F(ShellTest, NewFileCancelledShowsTheErrorBoxAndCreatesNothing) {
  openMain();
  dialogs.cancel();
  trigger("mnuNew");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Critical);
  EXPECT_TRUE(gCurrentFile.isEmpty());
  EXPECT_EQ(main->projectDialog(), nullptr);
  EXPECT_EQ(QDir(folder.path()).entryList({"*.mdb"}, QDir::Files), QStringList{});
}

// ---- Save File As... / Save File To... -------------------------------------

TEST_F(ShellTest, SaveFileAsCopiesAndSwitchesToTheCopy) {
  // "copies" is created first, since a target in a missing folder fails. The copy gets the prefix
  // (copies/TALU_Copy.mdb), holds identical bytes and becomes the current and recent file.
  // Switching to it closes the test window.
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  QPointer<QWidget> window = openTestWindow("frmCompaction");
  ASSERT_TRUE(QDir().mkdir(folder.file("copies")));
  dialogs.choose(folder.file("copies/Copy.mdb"));
  trigger("mnuAs");

  const QString copy = folder.file("copies/TALU_Copy.mdb");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.fileRequests.back().title, "Save File As...");
  EXPECT_TRUE(dialogs.fileRequests.back().save);
  EXPECT_EQ(ReadBytes(copy), ReadBytes(project));
  EXPECT_EQ(gCurrentFile, copy);
  EXPECT_EQ(main->recentPath(), copy);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(indicator(), LimeGreen());
}

// A name without extension, "Backup", becomes TALU_Backup.mdb. Save File To leaves the current
// project, the recent entry and the test windows as they were.
TEST_F(ShellTest, SaveFileToCopiesAndStaysWithTheCurrentProject) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  QPointer<QWidget> window = openTestWindow("frmCompaction");
  dialogs.choose(folder.file("Backup"));
  trigger("mnuTo");

  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.fileRequests.back().title, "Save File To...");
  EXPECT_EQ(ReadBytes(folder.file("TALU_Backup.mdb")), ReadBytes(project));
  EXPECT_EQ(gCurrentFile, project);
  EXPECT_EQ(main->recentPath(), project);
  EXPECT_FALSE(window.isNull());
}

// The overwrite question is a Yes/No box naming the full target path. After No, both the target
// and the current file are untouched. After Yes, the copy replaces the target and becomes current.
TEST_F(ShellTest, CopyOverAnExistingFileAsksFirst) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  const QString target = folder.file("TALU_Copy.mdb");
  WriteBytes(target, "an older copy");

  dialogs.answer = dlg::Answer::No;
  dialogs.choose(folder.file("Copy.mdb"));
  trigger("mnuAs");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].buttons, dlg::Buttons::YesNo);
  EXPECT_TRUE(dialogs.messages[0].text.contains(target));
  EXPECT_EQ(ReadBytes(target), "an older copy");
  EXPECT_EQ(gCurrentFile, project);

  dialogs.answer = dlg::Answer::Yes;
  dialogs.choose(folder.file("Copy.mdb"));
  trigger("mnuAs");
  // messages is not cleared between the two runs, so 2 means the second run added only its own
  // question.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(ReadBytes(target), ReadBytes(project));
  EXPECT_EQ(gCurrentFile, target);
}

// Both commands are refused with a plain Ok box when the target resolves to the open project
// itself. This holds even though the scripted answer would be Yes, and the project file stays
// valid and unchanged.
TEST_F(ShellTest, CopyOntoItselfIsRefusedAndTheProjectIsKept) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  const QByteArray before = ReadBytes(project);
  for (const char* command : {"mnuAs", "mnuTo"}) {
    dialogs.messages.clear();
    dialogs.answer = dlg::Answer::Yes;  // were it asked, it would agree
    dialogs.choose(folder.file("Bridge.mdb"));  // names TALU_Bridge.mdb itself
    trigger(command);
    ASSERT_EQ(dialogs.messages.size(), 1u) << command;
    EXPECT_EQ(dialogs.messages[0].buttons, dlg::Buttons::Ok) << command;
    EXPECT_EQ(ReadBytes(project), before) << command;
    EXPECT_TRUE(projectdb::CheckProjectFile(project, nullptr)) << command;
    EXPECT_EQ(gCurrentFile, project) << command;
  }
}

// Without a current project, each copy command only warns and never opens a file dialog.
TEST_F(ShellTest, CopyCommandsNeedAProjectFirst) {
  openMain();
  for (const char* command : {"mnuAs", "mnuTo"}) {
    dialogs.messages.clear();
    trigger(command);
    ASSERT_EQ(dialogs.messages.size(), 1u) << command;
    EXPECT_EQ(dialogs.messages[0].text, "Please select menu of New File or Open File before.");
    EXPECT_EQ(dialogs.messages[0].title, "Warning");
    EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Information);
  }
  EXPECT_TRUE(dialogs.fileRequests.empty());
}

// A cancelled copy command ends with no message and no new .mdb file; only the original project
// remains.
TEST_F(ShellTest, CopyCommandsCancelledEndSilently) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  for (const char* command : {"mnuAs", "mnuTo"}) {
    dialogs.cancel();
    trigger(command);
  }
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(gCurrentFile, project);
  EXPECT_EQ(QDir(folder.path()).entryList({"*.mdb"}, QDir::Files), QStringList{"TALU_Bridge.mdb"});
}

// Right after start, gCurrentFile already holds the recorded path with its trailing blanks
// trimmed. Save File To copies that file while the indicator stays red and the toolbar stays
// disabled.
TEST_F(ShellTest, SaveFileToRightAfterStartCopiesTheRecordedFileWithoutOpeningIt) {
  const QString project = makeProject("TALU_Bridge.mdb");
  // Blanks after the recorded path are not part of it.
  setRecord(project.toUtf8() + "  \r\n");
  openMain();
  dialogs.choose(folder.file("Copy.mdb"));
  trigger("mnuTo");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(ReadBytes(folder.file("TALU_Copy.mdb")), ReadBytes(project));
  EXPECT_EQ(gCurrentFile, project);
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
}

// All four file dialogs share one remembered choice. Request 0 (New) starts empty. Request 1 (Save
// To) starts in "lab" with the typed "Bridge.mdb", not the created TALU_ name. The cancelled Open
// and Save As both start with "copies/Copy.mdb", so a cancel does not change the remembered
// choice.
TEST_F(ShellTest, FileDialogsStartWithTheNameLastChosenInAnyOfThem) {
  openMain();
  ASSERT_TRUE(QDir().mkdir(folder.file("lab")));
  ASSERT_TRUE(QDir().mkdir(folder.file("copies")));
  dialogs.choose(folder.file("lab/Bridge.mdb"));
  trigger("mnuNew");
  ASSERT_EQ(gCurrentFile, folder.file("lab/TALU_Bridge.mdb"));
  dialogs.choose(folder.file("copies/Copy.mdb"));
  trigger("mnuTo");
  dialogs.cancel();
  trigger("mnuOpen");
  dialogs.cancel();
  trigger("mnuAs");

  ASSERT_EQ(dialogs.fileRequests.size(), 4u);
  EXPECT_TRUE(dialogs.fileRequests[0].fileName.isEmpty()) << "nothing chosen before the first";
  const struct {
    size_t request;
    const char* folder;
    const char* name;
  } expected[] = {{1, "lab", "Bridge.mdb"}, {2, "copies", "Copy.mdb"}, {3, "copies", "Copy.mdb"}};
  for (const auto& e : expected) {
    const dlg::FileRequest& r = dialogs.fileRequests[e.request];
    // The paths are compared in canonical form, so that different spellings of the same folder
    // still count as equal.
    EXPECT_EQ(QFileInfo(r.directory).canonicalFilePath(),
              QFileInfo(folder.file(e.folder)).canonicalFilePath())
        << r.title.toStdString();
    EXPECT_EQ(r.fileName, e.name) << r.title.toStdString();
  }
}

}  // namespace
}  // namespace shelltest
