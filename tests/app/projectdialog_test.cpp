// The project information dialog ("General Data") and its "Accept".

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/projectdialog.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class ProjectDialogTest : public ShellTest {
 protected:
  // "New File" for TALU_<name>.mdb; returns its path.
  QString newProject(const QString& name = QStringLiteral("Bridge")) {
    // Opens the main window only once, so a second call in the same test reuses it.
    if (!main) openMain();
    // A chosen "Bridge.mdb" turns into "TALU_Bridge.mdb"; the returned path is built the same way.
    dialogs.choose(folder.file(name + QStringLiteral(".mdb")));
    trigger("mnuNew");
    EXPECT_NE(main->projectDialog(), nullptr);
    return folder.file(QStringLiteral("TALU_%1.mdb").arg(name));
  }
  QLineEdit* box(const char* name) const {
    return main->projectDialog()->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  void type(const char* name, const QString& text) {
    QLineEdit* b = box(name);
    ASSERT_NE(b, nullptr) << name;
    b->setFocus();
    // Selecting all first makes the typed text replace whatever the box already holds.
    b->selectAll();
    bool ascii = true;
    // A single character at or above 128 makes the whole text go in by insert.
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii) QTest::keyClicks(b, text);
    else b->insert(text);  // Thai is put in as an input method would
  }
  void clickAccept() {
    QPushButton* ok = main->projectDialog()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "Accept");
    QTest::mouseClick(ok, Qt::LeftButton);
    // Lets queued work from the click run before the checks.
    QCoreApplication::processEvents();
  }
  projectdb::HeadFields head(const QString& path) {
    projectdb::HeadFields h;
    QString error;
    // A failed read is reported together with its error text, and default fields are returned.
    EXPECT_TRUE(projectdb::ReadHead(path, &h, &error)) << error.toStdString();
    return h;
  }
};

TEST_F(ProjectDialogTest, AcceptWritesTheHeaderAndOpensTheProject) {
  const QString project = newProject();
  QPointer<frmProject> dialog = main->projectDialog();
  // The dialog sits in a frameless parent window.
  EXPECT_TRUE(dialog->parentWidget()->windowFlags() & Qt::FramelessWindowHint);
  type("txtID", "T-12/2567");
  type("txtClient", QStringLiteral("กรมทางหลวง"));
  type("txtProject", "Road widening km 12+500");
  type("txtLocation", QStringLiteral("นครราชสีมา"));
  // With SOILLAB_SCREENSHOTS set, keep a picture of the dialog in the
  // main window for a look.
  if (const QString dir = testsupport::ScreenshotFolder(); !dir.isEmpty())
    main->grab().save(dir + QStringLiteral("/project_dialog.png"));
  clickAccept();

  const projectdb::HeadFields h = head(project);
  EXPECT_EQ(h.number, "T-12/2567");
  EXPECT_EQ(h.client, QStringLiteral("กรมทางหลวง"));
  EXPECT_EQ(h.name, "Road widening km 12+500");
  EXPECT_EQ(h.location, QStringLiteral("นครราชสีมา"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(indicator(), LimeGreen());
  EXPECT_TRUE(toolbarEnabled());
  // The dialog is deleted later, so pending deletions must run before the QPointer can be null.
  flushDeletes();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(main->projectDialog(), nullptr);
}

TEST_F(ProjectDialogTest, AnApostropheStoresAsTyped) {
  const QString project = newProject();
  // Apostrophes, quotes and "&" are stored exactly as typed.
  type("txtClient", "O'Brien & Sons' \"Works\"");
  type("txtLocation", "Km 5'+300");
  clickAccept();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(head(project).client, "O'Brien & Sons' \"Works\"");
  EXPECT_EQ(head(project).location, "Km 5'+300");
}

TEST_F(ProjectDialogTest, BoxesSetNoLimitOfTheirOwn) {
  const QString project = newProject();
  // Typed text is never cut off; "Accept" judges its length.
  for (const char* name : {"txtID", "txtClient", "txtProject", "txtLocation"})
    EXPECT_EQ(box(name)->maxLength(), QLineEdit().maxLength()) << name;
  type("txtID", "12345678901");
  EXPECT_EQ(box("txtID")->text(), "12345678901");
  clickAccept();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Task No.")) << dialogs.messages[0].text.toStdString();
  // An 11-character ID is refused with a message naming "Task No.", and the header keeps the three
  // spaces a fresh project holds.
  EXPECT_EQ(head(project).number, "   ");
  EXPECT_FALSE(toolbarEnabled());
}

TEST_F(ProjectDialogTest, AnOverLongValueIsRefusedAndTheDialogKeepsItsTexts) {
  const QString project = newProject();
  const projectdb::HeadFields before = head(project);
  // 101 characters is one more than the client name allows.
  const QString longClient(101, QLatin1Char('C'));
  box("txtClient")->setText(longClient);
  type("txtID", "T-1");
  type("txtProject", "Bridge");
  clickAccept();

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Client Name")) << dialogs.messages[0].text.toStdString();
  ASSERT_NE(main->projectDialog(), nullptr);
  EXPECT_TRUE(main->projectDialog()->isVisible());
  EXPECT_EQ(box("txtClient")->text(), longClient);
  EXPECT_EQ(box("txtProject")->text(), "Bridge");
  const projectdb::HeadFields after = head(project);
  EXPECT_EQ(after.client, before.client);
  EXPECT_EQ(after.number, before.number);
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());

  // Put right, it goes through.
  box("txtClient")->setText("Client");
  clickAccept();
  // The count staying at one shows that the corrected Accept added no new message.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(head(project).client, "Client");
  EXPECT_EQ(indicator(), LimeGreen());
}

// Length is counted in characters, as the column counts them: an emoji
// (two UTF-16 units) is one character, so 60 of them fit the 100 of the
// client name.
TEST_F(ProjectDialogTest, LengthIsCountedAsTheColumnCountsIt) {
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  // One emoji is two UTF-16 units, so 60 of them are 120 units yet 60 characters; 100 are accepted
  // and 101 are refused.
  ASSERT_EQ(emoji.size(), 2);
  struct Case {
    int count;
    bool accepted;
  };
  for (const Case c : {Case{60, true}, Case{100, true}, Case{101, false}}) {
    SCOPED_TRACE(c.count);
    dialogs.messages.clear();
    // Each case gets its own project file and starts from an empty message list.
    const QString project = newProject(QStringLiteral("Emoji%1").arg(c.count));
    const QString client = emoji.repeated(c.count);
    type("txtClient", client);
    clickAccept();
    if (c.accepted) {
      EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
      EXPECT_EQ(head(project).client, client);
      flushDeletes();
      EXPECT_EQ(main->projectDialog(), nullptr);
    } else {
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_TRUE(dialogs.messages[0].text.contains("Client Name"));
      EXPECT_EQ(head(project).client, "   ");
    }
  }
}

TEST_F(ProjectDialogTest, AFailedWriteIsReportedAndTheDialogStays) {
  const QString project = newProject();
  type("txtClient", "Client");
  // Deleting the project makes writing its header fail.
  ASSERT_TRUE(QFile::remove(project));
  clickAccept();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_FALSE(QFileInfo::exists(project)) << "writing the header never creates a file";
  ASSERT_NE(main->projectDialog(), nullptr);
  EXPECT_TRUE(main->projectDialog()->isVisible());
  EXPECT_EQ(box("txtClient")->text(), "Client");
  EXPECT_EQ(indicator(), Red());
  EXPECT_FALSE(toolbarEnabled());
}

// Accept closes frmCBR but leaves frmCompaction open and still registered.
TEST_F(ProjectDialogTest, AcceptClosesOnlyTheCbrWindow) {
  newProject();
  QPointer<QWidget> cbr = openTestWindow("frmCBR");
  QPointer<QWidget> compaction = openTestWindow("frmCompaction");
  clickAccept();
  flushDeletes();
  EXPECT_TRUE(cbr.isNull());
  EXPECT_FALSE(compaction.isNull());
  EXPECT_EQ(testwindows::Find("frmCompaction"), compaction.data());
}

// A second "New File" reuses the same dialog with its typed text but switches the current file, so
// Accept writes to TALU_Second.mdb.
TEST_F(ProjectDialogTest, NewFileAgainShowsTheSameDialogWithWhatWasTyped) {
  newProject();
  QPointer<frmProject> first = main->projectDialog();
  type("txtClient", "Half typed");
  dialogs.choose(folder.file("Second.mdb"));
  trigger("mnuNew");
  EXPECT_EQ(main->projectDialog(), first.data());
  EXPECT_EQ(box("txtClient")->text(), "Half typed");
  EXPECT_EQ(gCurrentFile, folder.file("TALU_Second.mdb"));
  clickAccept();
  EXPECT_EQ(head(folder.file("TALU_Second.mdb")).client, "Half typed");
}

TEST_F(ProjectDialogTest, TheFirstBoxHasTheFocus) {
  newProject();
  // The main window must be active before the focus can be checked.
  QApplication::setActiveWindow(main.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), box("txtID"));
}

}  // namespace
}  // namespace shelltest
