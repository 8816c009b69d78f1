// The preferences window: names, logo pictures and personnel, driven
// offscreen through its controls, with the picture dialog and the message
// boxes answered by the test.

#include "app/frmpreferences.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/apphooks.h"
#include "store/branddb.h"
#include "store/dbconnect.h"
#include "store/logofiles.h"
#include "shell/celleditor.h"
#include "common/state.h"
#include "shell/testwindow.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/picturebox.h"
#include "compaction_report/compaction_page.h"
#include "report/report_pages.h"
#include "shellfixture.h"

namespace {

using shelltest::DialogScript;
using shelltest::ReadBytes;
using Slot = logos::Slot;

// Runs the event loop twice, so that events posted while the first pass runs (a slot that queues a
// repaint or a focus change, say) are also handled before the test reads the widgets.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// A picture file of the given size, colour and format under `name`.
QString MakePicture(const QTemporaryDir& dir, const QString& name, int w, int h,
                    const QColor& color, const char* format) {
  // RGB32 has no alpha channel, so a solid fill reads back as exactly the colour given, and the
  // pixel checks can compare colours with plain equality.
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(color);
  const QString path = dir.filePath(name);
  // A failed save marks the test failed but still returns the path, so the test goes on and
  // usually fails again where the file is read.
  EXPECT_TRUE(img.save(path, format)) << name.toStdString();
  return path;
}

// A GIF of one green pixel (Qt reads GIF but does not write it).
const QByteArray kGreenGif = QByteArray::fromHex(
    "47494638396101000100800000"
    "00ff00000000"
    "2c00000000010001000002024401003b");

// Writes the bytes as they are, for files Qt cannot or should not make as pictures: the GIF above,
// text posing as a picture, an empty file. Truncate lets a name be written again; the file is
// closed and flushed when `f` leaves scope, before any caller reads it.
QString MakeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

// The person rows as the brand database holds them now, read independently of the window. On a
// failed read the test is marked failed and the vector comes back as the read left it.
QVector<branddb::Person> StoredPersons() {
  QVector<branddb::Person> persons;
  QString why;
  EXPECT_TRUE(branddb::ReadPersons(&persons, &why)) << why.toStdString();
  return persons;
}

// The five stored names, read straight from the brand database so a test sees what a button really
// wrote, not what the boxes show.
branddb::LogoNames StoredNames() {
  branddb::LogoNames names;
  QString why;
  EXPECT_TRUE(branddb::ReadLogoNames(&names, &why)) << why.toStdString();
  return names;
}

// Same count, same order, same name and position in each row: used to prove that a refused or
// failed save wrote no row at all.
bool SamePersons(const QVector<branddb::Person>& a, const QVector<branddb::Person>& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].position != b[i].position) return false;
  return true;
}

// The colour at the centre of a slot's picture box.
QColor BoxCentre(LogoBox* box) {
  // Reads the picture box's own backing image rather than a screen grab, so it works offscreen;
  // the centre is covered by any picture that is fitted and centred in the box.
  const QImage& img = box->surfaceBox()->surface().image();
  return QColor(img.pixel(img.width() / 2, img.height() / 2));
}

class PreferencesTest : public ::testing::Test {
 protected:
  // The approver name is program-wide state; clearing it stops a value left by an earlier test
  // from satisfying this one.
  PreferencesTest() { gApprover.clear(); }
  ~PreferencesTest() override {
    // The window goes first and the posted deferred deletes are then run, so objects it scheduled
    // with deleteLater are gone before the next test builds its own.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  frmPreferences& open(int tab = 0) {
    // Assigning a new window destroys the one a test opened before, so a test can call open again
    // in a loop.
    window = std::make_unique<frmPreferences>();
    window->selectTab(tab);
    window->show();
    // Makes the window active so that key clicks and focus changes reach it, and waits until it is
    // exposed so its boxes have been painted before anything is read.
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();
    return *window;
  }
  void click(QPushButton* b) {
    ASSERT_NE(b, nullptr);
    // A hidden button is refused here, so a test cannot press something a user could not reach on
    // the current tab.
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }
  void type(QLineEdit* box, const QString& text) {
    // Clears through real key events (select all, then Backspace) rather than setText, so the
    // box's edit handling runs as for a user; with an empty `text` the box is simply left empty.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  // Chooses `path` with a slot's "..." (the dialog answered through its seam).
  void choose(Slot slot, const QString& path) {
    // Queues the answer for the next file dialog, then shows the tab that holds the slot's "..."
    // button (the cover on tab 1, the other two on tab 0), because click refuses a hidden button.
    dialogs.choose(path);
    window->selectTab(slot == Slot::Cover ? 1 : 0);
    Settle();
    click(window->openButton(slot));
  }
  // A press on a cell of the personnel grid.
  void press(int r, int c) {
    GridWidget* g = window->mshPerson;
    // The cell is scrolled into view first; its rectangle is in the grid's coordinates, so the
    // viewport's offset inside the grid is subtracted to click at the cell's centre.
    g->ensureCellVisible(r, c);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->cellRect(r, c).center() - g->viewport()->pos());
    Settle();
  }
  // Types into whatever has the keyboard focus (the editor over the cell)
  // and presses Enter.
  void typeEnter(const QString& text) {
    // Whatever has the focus after a press is the editor shown over the cell; a line edit is
    // selected in full so the typed text replaces what it holds instead of being added to it.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (auto* le = qobject_cast<QLineEdit*>(target)) le->selectAll();
    QTest::keyClicks(target, text);
    // The focus widget is looked up again in case the typed keys moved the focus, so Return
    // reaches the widget that holds the focus at that moment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
  }
  // Reads the grid's text directly, without going through an editor.
  QString cell(int r, int c) const { return window->mshPerson->text(r, c); }

  testsupport::ProgramFolderFixture folder;
  DialogScript dialogs;
  QTemporaryDir pictures;
  std::unique_ptr<frmPreferences> window;
};

// ---- Load --------------------------------------------------------------

TEST_F(PreferencesTest, FreshBrandDatabaseLoadsBlanksNumbersAndTheThreeLogos) {
  // A fresh brand database holds three blanks in every name and in both text columns of the
  // personnel grid.
  frmPreferences& w = open();
  EXPECT_EQ(w.windowTitle(), "Preferences");
  ASSERT_EQ(w.sstPreference->count(), 3);
  EXPECT_EQ(w.sstPreference->tabText(0), "Head Logo and Name");
  EXPECT_EQ(w.sstPreference->tabText(1), "Cover Logo and Name");
  EXPECT_EQ(w.sstPreference->tabText(2), "Personnel Name");
  for (QLineEdit* b : {w.txtIsName, w.txtDname, w.txtCov1, w.txtCov2, w.txtCov3})
    EXPECT_EQ(b->text(), "   ") << b->objectName().toStdString();

  // One fixed title row above fifteen person rows; each row number is padded with six spaces, as
  // the expectations below show.
  const GridModel* g = w.mshPerson->model();
  ASSERT_EQ(g->rows(), 16);
  ASSERT_EQ(g->cols(), 3);
  EXPECT_EQ(g->fixedRows(), 1);
  EXPECT_EQ(g->fixedCols(), 0);
  EXPECT_EQ(g->text(0, 0), "No.");
  EXPECT_EQ(g->text(0, 1), "Name - Surname");
  EXPECT_EQ(g->text(0, 2), "Position");
  EXPECT_EQ(g->colWidth(0), 800);
  EXPECT_EQ(g->colWidth(1), 3200);
  EXPECT_EQ(g->colWidth(2), 1595);
  EXPECT_EQ(g->rowHeight(0), 550);
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(g->text(i, 0), QString::number(i) + "      ");
    EXPECT_EQ(g->text(i, 1), "   ");
    EXPECT_EQ(g->text(i, 2), "   ");
  }

  // Design state: path box, editors hidden; "Change Logo" disabled.
  EXPECT_TRUE(w.txtLogo->isHidden());
  EXPECT_TRUE(w.txtData->isHidden());
  EXPECT_TRUE(w.cboList->isHidden());
  for (QPushButton* b : {w.cmdLogo1, w.cmdLogo2, w.cmdLogo3}) EXPECT_FALSE(b->isEnabled());
  for (QPushButton* b : {w.cmdName1, w.cmdName2, w.cmdName3, w.cmdPerson})
    EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w.namesLoaded());
  EXPECT_TRUE(w.personsLoaded());
  // The three default logos are painted into their boxes.
  for (Slot s : {Slot::Institute, Slot::Department, Slot::Cover})
    EXPECT_FALSE(w.paintedRect(s).isEmpty()) << int(s);
}

TEST_F(PreferencesTest, StoredNamesAndPersonsLoadUntrimmed) {
  // Leading and trailing blanks are kept on load; nothing is trimmed between the database and the
  // boxes.
  branddb::LogoNames names{"  Institute of Soils ", "Materials Testing Division",
                           QStringLiteral("สำนักวิเคราะห์"), "Line two", "O'Hara  "};
  QString why;
  ASSERT_TRUE(branddb::WriteLogoNames(names, &why)) << why.toStdString();
  QVector<branddb::Person> persons = StoredPersons();
  // Person index 4 is grid row 5 and index 14 is row 15, the last one, because grid row 0 holds
  // the titles.
  persons[4] = {" Somchai Jaidee ", " Tester "};
  persons[14] = {"Last One", "Approver"};
  ASSERT_TRUE(branddb::WritePersons(persons, &why)) << why.toStdString();

  frmPreferences& w = open(2);
  EXPECT_EQ(w.txtIsName->text(), "  Institute of Soils ");
  EXPECT_EQ(w.txtDname->text(), "Materials Testing Division");
  EXPECT_EQ(w.txtCov1->text(), QStringLiteral("สำนักวิเคราะห์"));
  EXPECT_EQ(w.txtCov3->text(), "O'Hara  ");
  EXPECT_EQ(cell(5, 1), " Somchai Jaidee ");
  EXPECT_EQ(cell(5, 2), " Tester ");
  EXPECT_EQ(cell(15, 1), "Last One");
  EXPECT_EQ(cell(15, 2), "Approver");
}

TEST_F(PreferencesTest, AMissingLogoLeavesOnlyItsOwnBoxEmpty) {
  // Each logo file is removed in turn; only that slot's box stays unpainted (white at the centre),
  // while names and persons still load.
  const Slot allSlots[] = {Slot::Institute, Slot::Department, Slot::Cover};
  QString why;
  ASSERT_TRUE(branddb::WriteLogoNames({"Ins", "Dep", "C1", "C2", "C3"}, &why));
  QVector<branddb::Person> persons = StoredPersons();
  persons[0] = {"Anan", "Tester"};
  ASSERT_TRUE(branddb::WritePersons(persons, &why));
  for (Slot missing : allSlots) {
    SCOPED_TRACE(int(missing));
    const QString path = logos::FilePath(missing);
    const QByteArray keep = ReadBytes(path);
    ASSERT_TRUE(QFile::remove(path));
    frmPreferences& w = open();
    for (Slot s : allSlots) {
      EXPECT_EQ(w.paintedRect(s).isEmpty(), s == missing) << int(s);
      if (s == missing) {
        EXPECT_EQ(BoxCentre(w.logoBox(s)), QColor(Qt::white));
      }
    }
    EXPECT_EQ(w.txtIsName->text(), "Ins");
    EXPECT_EQ(w.txtCov3->text(), "C3");
    EXPECT_EQ(cell(1, 1), "Anan");
    EXPECT_TRUE(w.cmdName1->isEnabled());
    EXPECT_TRUE(w.cmdPerson->isEnabled());
    // The window is destroyed before the file is restored, so the next pass opens a fresh window
    // that reads all three files again.
    window.reset();
    shelltest::WriteBytes(path, keep);
  }
  // A logo file that is not a picture is no worse than a missing one.
  shelltest::WriteBytes(logos::FilePath(Slot::Department), "not a picture");
  frmPreferences& w = open();
  EXPECT_TRUE(w.paintedRect(Slot::Department).isEmpty());
  EXPECT_FALSE(w.paintedRect(Slot::Cover).isEmpty());
  EXPECT_EQ(w.txtDname->text(), "Dep");
}

// With no brand database the names and persons cannot load, so their save buttons are disabled and
// each carries a tooltip; logo pictures live in their own files and still load and copy.
TEST_F(PreferencesTest, WithoutABrandDatabaseNothingCanBeStoredOverIt) {
  const QString db = BrandDbPath();
  ASSERT_TRUE(QFile::remove(db));
  frmPreferences& w = open();
  EXPECT_FALSE(w.namesLoaded());
  EXPECT_FALSE(w.personsLoaded());
  for (QLineEdit* b : {w.txtIsName, w.txtDname, w.txtCov1}) EXPECT_EQ(b->text(), "");
  for (QPushButton* b : {w.cmdName1, w.cmdName2, w.cmdName3, w.cmdPerson}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(b->toolTip().isEmpty());
  }
  // The pictures still load, and a logo can still be changed; no names go with it.
  EXPECT_FALSE(w.paintedRect(Slot::Institute).isEmpty());
  const QString pic = MakePicture(pictures, "new.png", 40, 20, Qt::red, "PNG");
  choose(Slot::Institute, pic);
  click(w.cmdLogo1);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Institute)), ReadBytes(pic));
  // Calling the save methods directly still fails quietly, without a message, and the check below
  // shows neither call created a database.
  EXPECT_FALSE(w.changeName());
  EXPECT_FALSE(w.savePersons());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(QFileInfo::exists(db));  // nothing made one
}

TEST_F(PreferencesTest, ADamagedPersonTableDisablesSaveButKeepsTheNames) {
  {
    // The block closes the connection before the window opens its own.
    db::Connection conn;
    QString why;
    ASSERT_TRUE(OpenBrandDb(conn, &why)) << why.toStdString();
    ASSERT_TRUE(conn.execute("UPDATE LOGO SET logo_ins = 'Kept'", &why)) << why.toStdString();
    // Person IDs are stored with a leading blank; deleting row 15 leaves one row short, so the
    // persons fail to load while the names, from another table, still do.
    ASSERT_TRUE(conn.execute("DELETE FROM PERSON WHERE person_ID = ' 15'", &why))
        << why.toStdString();
  }
  frmPreferences& w = open(2);
  EXPECT_TRUE(w.namesLoaded());
  EXPECT_EQ(w.txtIsName->text(), "Kept");
  EXPECT_FALSE(w.personsLoaded());
  EXPECT_FALSE(w.cmdPerson->isEnabled());
  EXPECT_TRUE(w.cmdName1->isEnabled());
  // Clearing the grid does not make a save possible: savePersons still refuses while the person
  // table did not load.
  click(w.cmdClear);
  EXPECT_FALSE(w.savePersons());
}

// ---- Names -------------------------------------------------------------

TEST_F(PreferencesTest, EachChangeNameStoresAllFiveNamesAsTyped) {
  struct Case {
    const char* button;
    int tab;
  };
  // Each name button lives on its own tab, and every one of them stores all five names, not only
  // those on its tab.
  const Case cases[] = {{"cmdName1", 0}, {"cmdName2", 0}, {"cmdName3", 1}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    frmPreferences& w = open(c.tab);
    // A different tag on each pass proves that each button wrote again, not that the first pass's
    // values stayed behind.
    const QString tag = QString::number(++n);
    type(w.txtIsName, "Institute " + tag);
    type(w.txtDname, "  Dept. of Highways' Lab " + tag);
    // Thai cannot be sent as key clicks, so it is set directly, as an input method would commit
    // it.
    w.txtCov1->setText(QStringLiteral("ผู้รายงาน ") + tag);  // Thai, as an input method puts it
    type(w.txtCov2, "Line 2");
    // Typing an empty text clears the box; an empty name is stored as empty, not as the three
    // blanks loaded.
    type(w.txtCov3, "");
    click(w.findChild<QPushButton*>(c.button));
    const branddb::LogoNames stored = StoredNames();
    EXPECT_EQ(stored.ins, "Institute " + tag);
    EXPECT_EQ(stored.dep, "  Dept. of Highways' Lab " + tag);
    EXPECT_EQ(stored.cov1, QStringLiteral("ผู้รายงาน ") + tag);
    EXPECT_EQ(stored.cov2, "Line 2");
    EXPECT_EQ(stored.cov3, "");
    EXPECT_TRUE(dialogs.messages.empty());
    window.reset();
  }
}

TEST_F(PreferencesTest, AnOverLongNameIsKeptInItsBoxAndRefusedNamingTheField) {
  const branddb::LogoNames before = StoredNames();
  frmPreferences& w = open(1);
  // 101 characters are accepted in full by the box, but the save refuses them.
  const QString longLine(101, QLatin1Char('c'));
  type(w.txtCov2, longLine);
  EXPECT_EQ(w.txtCov2->text(), longLine) << "typed text is never cut off";
  type(w.txtCov1, "Reporter");
  click(w.cmdName3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Name of Reporter, line 2"))
      << dialogs.messages[0].text.toStdString();
  const branddb::LogoNames after = StoredNames();
  EXPECT_EQ(after.cov1, before.cov1);
  EXPECT_EQ(after.cov2, before.cov2);
  EXPECT_EQ(w.txtCov2->text(), longLine);
}

TEST_F(PreferencesTest, CloseStoresNothing) {
  frmPreferences& w = open();
  type(w.txtIsName, "Typed but not stored");
  // The personnel tab is shown so that Clear is visible; the typed name and the cleared grid both
  // must be dropped on close.
  w.sstPreference->setCurrentIndex(2);
  Settle();
  click(w.cmdClear);
  const QVector<branddb::Person> before = StoredPersons();
  click(w.cmdClose);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(StoredNames().ins, "   ");
  EXPECT_TRUE(SamePersons(StoredPersons(), before));
}

// ---- Logo pictures -----------------------------------------------------

TEST_F(PreferencesTest, EachSlotCopiesThePictureChosenForIt) {
  frmPreferences& w = open();
  // Three formats; each keeps its own bytes under the ".jpg" name.
  const QString ins = MakePicture(pictures, "ins.bmp", 30, 30, Qt::red, "BMP");
  // The GIF is written as raw bytes because Qt reads GIF but does not write it.
  const QString dep = MakeFile(pictures, "dep.gif", kGreenGif);
  const QString cov = MakePicture(pictures, "cov.jpg", 64, 32, Qt::blue, "JPG");
  choose(Slot::Institute, ins);
  choose(Slot::Department, dep);
  // One file dialog per "...": titled "Select Picture", opened for reading, with GIF among the
  // accepted types.
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "Select Picture");
  EXPECT_FALSE(dialogs.fileRequests[0].save);
  EXPECT_TRUE(dialogs.fileRequests[0].filter.contains("*.gif"));
  EXPECT_TRUE(w.txtLogo->isVisible());
  // The path box shows the last chosen path; "Change Logo" is enabled only for the slots that hold
  // a chosen picture, so the cover's stays off.
  EXPECT_EQ(w.txtLogo->text(), dep);
  EXPECT_TRUE(w.cmdLogo1->isEnabled());
  EXPECT_TRUE(w.cmdLogo2->isEnabled());
  EXPECT_FALSE(w.cmdLogo3->isEnabled());
  EXPECT_EQ(BoxCentre(w.picIns), QColor(Qt::red));
  EXPECT_EQ(BoxCentre(w.picDep), QColor(Qt::green));

  // The institute's button copies the institute's picture, not the last one chosen.
  type(w.txtIsName, "Names go with the logo");
  click(w.cmdLogo1);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Institute)), ReadBytes(ins));
  EXPECT_TRUE(w.txtLogo->isHidden());
  EXPECT_EQ(StoredNames().ins, "Names go with the logo");
  click(w.cmdLogo2);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Department)), ReadBytes(dep));

  choose(Slot::Cover, cov);
  click(w.cmdLogo3);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Cover)), ReadBytes(cov));
  // The buttons stay enabled, and copy again.
  EXPECT_TRUE(w.cmdLogo1->isEnabled());
  // After a copy, the button copies again when pressed: the overwritten logo file gets the chosen
  // picture's bytes back.
  shelltest::WriteBytes(logos::FilePath(Slot::Institute), "overwritten");
  w.selectTab(0);
  Settle();
  click(w.cmdLogo1);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Institute)), ReadBytes(ins));
  EXPECT_TRUE(dialogs.messages.empty());

  // What was copied is read back by content, as the reports read it.
  const surface::Picture back = surface::LoadPicture(logos::FilePath(Slot::Department));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.image.size(), QSize(1, 1));
  EXPECT_EQ(QColor(back.image.pixel(0, 0)), QColor(Qt::green));
  // No temporary file is left in the brand folder.
  const QStringList left = QDir(BrandFolder()).entryList(QDir::Files);
  // A temporary file left in the brand folder would raise the count above four.
  EXPECT_EQ(left.size(), 4) << left.join(", ").toStdString();
}

TEST_F(PreferencesTest, APathThatIsNotAReadablePictureIsRefusedWithAMessage) {
  frmPreferences& w = open();
  const QColor before = BoxCentre(w.picIns);
  const QRectF beforeRect = w.paintedRect(Slot::Institute);
  const QByteArray logo = ReadBytes(logos::FilePath(Slot::Institute));
  const QString text = MakeFile(pictures, "notes.jpg", "these are notes, not a picture");
  const QString empty = MakeFile(pictures, "empty.gif", "");
  const QString missing = pictures.filePath("typed-name.bmp");
  // A text file, an empty file, a path that does not exist and a folder are each refused with one
  // Warning naming the file, and the slot keeps no chosen picture, its painting or its disabled
  // button.
  for (const QString& path : {text, empty, missing, pictures.path()}) {
    SCOPED_TRACE(path.toStdString());
    dialogs.messages.clear();
    choose(Slot::Institute, path);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Warning");
    EXPECT_TRUE(dialogs.messages[0].text.contains(QFileInfo(path).fileName()));
    EXPECT_FALSE(w.cmdLogo1->isEnabled());
    EXPECT_TRUE(w.txtLogo->isHidden());
    EXPECT_TRUE(w.chosenPicture(Slot::Institute).isEmpty());
    EXPECT_EQ(w.paintedRect(Slot::Institute), beforeRect);
    EXPECT_EQ(BoxCentre(w.picIns), before);
  }
  // After a good choice, a refused one keeps it: the slot copies the good picture.
  const QString good = MakePicture(pictures, "good.png", 10, 10, Qt::magenta, "PNG");
  choose(Slot::Institute, good);
  // A refused choice after a good one keeps the good one, and the good picture is what gets
  // copied.
  choose(Slot::Institute, text);
  EXPECT_EQ(w.chosenPicture(Slot::Institute), good);
  EXPECT_EQ(w.txtLogo->text(), good);
  click(w.cmdLogo1);
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Institute)), ReadBytes(good));
  EXPECT_NE(ReadBytes(logos::FilePath(Slot::Institute)), logo);
}

TEST_F(PreferencesTest, CancellingThePictureDialogChangesNothing) {
  frmPreferences& w = open();
  const QRectF rect = w.paintedRect(Slot::Department);
  // A cancelled dialog is still counted as one request, but leaves the slot with no choice, the
  // path box hidden and the painting untouched.
  dialogs.cancel();
  click(w.cmdOpen1);
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_FALSE(w.cmdLogo2->isEnabled());
  EXPECT_TRUE(w.txtLogo->isHidden());
  EXPECT_EQ(w.paintedRect(Slot::Department), rect);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PreferencesTest, APictureThatChangedOrFailsToCopySaysSoAndKeepsTheOldLogo) {
  frmPreferences& w = open(1);
  const QString pic = MakePicture(pictures, "cover.png", 20, 30, Qt::cyan, "PNG");
  const QByteArray old = ReadBytes(logos::FilePath(Slot::Cover));
  choose(Slot::Cover, pic);
  // The chosen file was replaced by something else before the copy.
  shelltest::WriteBytes(pic, "no longer a picture");
  click(w.cmdLogo3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(ReadBytes(logos::FilePath(Slot::Cover)), old);
  EXPECT_TRUE(w.txtLogo->isVisible());

  // The logo file cannot be replaced (a folder stands under its name).
  MakePicture(pictures, "cover.png", 20, 30, Qt::cyan, "PNG");
  ASSERT_TRUE(QFile::remove(logos::FilePath(Slot::Cover)));
  ASSERT_TRUE(QDir().mkdir(logos::FilePath(Slot::Cover)));
  dialogs.messages.clear();
  click(w.cmdLogo3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(QFileInfo(logos::FilePath(Slot::Cover)).isDir());
}

TEST_F(PreferencesTest, PictureFitFollowsTheBoxWidth) {
  // A picture twice as wide as tall in the institute's box (outer width
  // 1215): 1165 wide, 557.5 high, centred on the inner area.
  struct Case {
    QSizeF picture;
    double outer;
    QSizeF inner;
    QRectF expected;
  };
  // In these expectations the width is always the outer width less 50, and the rectangle is
  // centred on the inner area: x = (1155 − 1165) / 2 = −5, y = (1155 − 557.5) / 2 = 298.75.
  const Case cases[] = {
      {{3000, 1500}, 1215, {1155, 1155}, {-5, 298.75, 1165, 557.5}},
      {{300, 300}, 1215, {1155, 1155}, {-5, -5, 1165, 1165}},
      // A tall picture in the cover box runs over its top and bottom edges.
      {{1500, 4500}, 1695, {1635, 2835}, {-5, -1100, 1645, 5035}},
  };
  for (const Case& c : cases) {
    const QRectF r = logos::FitIntoBox(c.picture, c.outer, c.inner);
    EXPECT_FLOAT_EQ(r.x(), c.expected.x());
    EXPECT_FLOAT_EQ(r.y(), c.expected.y());
    EXPECT_FLOAT_EQ(r.width(), c.expected.width());
    EXPECT_FLOAT_EQ(r.height(), c.expected.height());
  }
  // A picture of zero width yields an empty rectangle, so nothing is painted.
  EXPECT_TRUE(logos::FitIntoBox({0, 100}, 1215, {1155, 1155}).isEmpty());

  // In the window: the same picture chosen for slot 1.
  frmPreferences& w = open();
  // 200 by 100 has the same 2:1 shape as the first case, so it gets the same 1165 by 557.5,
  // centred on the box's own inner size: x = inner width / 2 − 582.5, y = inner height / 2 −
  // 278.75.
  const QString wide = MakePicture(pictures, "wide.png", 200, 100, Qt::darkGreen, "PNG");
  choose(Slot::Institute, wide);
  const QSizeF inner = w.picIns->innerTw();
  const QRectF r = w.paintedRect(Slot::Institute);
  EXPECT_EQ(w.picIns->outerWidthTw(), 1215);
  EXPECT_FLOAT_EQ(r.width(), 1165);
  EXPECT_FLOAT_EQ(r.height(), 557.5);
  EXPECT_FLOAT_EQ(r.x(), float(inner.width() / 2 - 582.5));
  EXPECT_FLOAT_EQ(r.y(), float(inner.height() / 2 - 278.75));
  // The box was cleared first: above and below the picture is the back colour.
  const QImage& img = w.picIns->surfaceBox()->surface().image();
  // Two pixels down from the top lies above the picture (which starts 298.75 down), so it shows
  // the cleared back colour.
  EXPECT_EQ(QColor(img.pixel(img.width() / 2, 2)), QColor(Qt::white));
  EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() / 2)), QColor(Qt::darkGreen));
}

// ---- Personnel ---------------------------------------------------------

TEST_F(PreferencesTest, PersonsEditedInTheGridReachTheTestWindowsAndTheApprover) {
  frmPreferences& w = open(2);
  press(1, 1);
  // The name column is edited in a line edit, the position column in a list, and only one of them
  // is shown at a time.
  EXPECT_TRUE(w.txtData->isVisible());
  EXPECT_FALSE(w.cboList->isVisible());
  typeEnter("  Somchai Jaidee  ");
  // Typed names are trimmed on Enter, and Enter moves on to the next row, so the consecutive calls
  // fill rows 1 to 4.
  EXPECT_EQ(cell(1, 1), "Somchai Jaidee");
  EXPECT_EQ(w.mshPerson->row(), 2);
  typeEnter("Malee O'Brien");
  typeEnter("Prasert Boonmee");
  typeEnter("Wichai Lower");
  press(1, 2);
  EXPECT_TRUE(w.cboList->isVisible());
  EXPECT_FALSE(w.txtData->isVisible());
  typeEnter("  Tester  ");
  typeEnter("Checker");
  typeEnter("Approver");
  // Only the three exact words are positions: the lower-case word is kept as typed, but it counts
  // as no position.
  typeEnter("tester");  // not a position: lower case
  EXPECT_EQ(cell(1, 2), "Tester");
  EXPECT_EQ(cell(4, 2), "tester");
  EXPECT_EQ(w.cboList->count(), 3);
  // A Thai name, put in as an input method does.
  press(6, 1);
  // Set directly, as an input method commits Thai, and then confirmed with Return on the editor.
  w.txtData->setText(QStringLiteral("สมศรี ใจงาม"));
  QTest::keyClick(w.txtData, Qt::Key_Return);
  press(6, 2);
  typeEnter("Tester");
  click(w.cmdPerson);
  EXPECT_TRUE(dialogs.messages.empty());

  const QVector<branddb::Person> stored = StoredPersons();
  // Grid row n is stored at index n − 1; row 7 was never edited and keeps the three blanks it was
  // loaded with.
  EXPECT_EQ(stored[0].name, "Somchai Jaidee");
  EXPECT_EQ(stored[1].name, "Malee O'Brien");
  EXPECT_EQ(stored[2].position, "Approver");
  EXPECT_EQ(stored[6].name, "   ");  // never edited: as loaded

  // A test window built now fills its lists from the stored persons: testers from rows 1 and 6
  // (row 4's lower-case word is left out), the checker from row 2.
  TestWindow test;
  QStringList testers, checkers;
  for (int i = 0; i < test.cboTest->count(); ++i) testers << test.cboTest->itemText(i);
  for (int i = 0; i < test.cboCheck->count(); ++i) checkers << test.cboCheck->itemText(i);
  EXPECT_EQ(testers, QStringList({"Somchai Jaidee", QStringLiteral("สมศรี ใจงาม")}));
  EXPECT_EQ(checkers, QStringList({"Malee O'Brien"}));
  // Reads the approver from the store into the program-wide name, which the fixture cleared first.
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "Prasert Boonmee");

  // ... and the approver is signed under the compaction report.
  auto snap = std::make_shared<compaction::CompactionReportData>();
  snap->testCode = QStringLiteral("StdSoil");
  snap->material = QStringLiteral("Soil");
  surface::ImageSurface page(QSizeF(100, 100));
  page.setRecording(true);
  const compaction::CompactionReportBody body(snap);
  // The compaction report signs its preview with the approver in brackets.
  report::DrawPreviewPage(page, &body);
  bool signedByApprover = false;
  for (const auto& r : page.textRecords())
    if (r.text == QStringLiteral("(Prasert Boonmee)")) signedByApprover = true;
  EXPECT_TRUE(signedByApprover);
}

TEST_F(PreferencesTest, TwoApproversAreRefusedAndNothingIsStored) {
  frmPreferences& w = open(2);
  const QVector<branddb::Person> before = StoredPersons();
  press(2, 1);
  typeEnter("Someone New");
  press(3, 2);
  typeEnter("Approver");
  // Row 9 as it might come from the file: the word with blanks around it.
  w.mshPerson->setText(9, 2, "  Approver  ");
  click(w.cmdPerson);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Please input only one approver.");
  EXPECT_EQ(dialogs.messages[0].title, "Inform");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Information);
  EXPECT_EQ(dialogs.messages[0].buttons, dlg::Buttons::Ok);
  EXPECT_TRUE(SamePersons(StoredPersons(), before));
  // The grid keeps both texts after the refusal, so the user can correct them.
  EXPECT_EQ(cell(2, 1), "Someone New");  // the grid keeps its texts
  EXPECT_EQ(cell(9, 2), "  Approver  ");

  // One approver (and a lower-case one, which is none) is accepted.
  w.mshPerson->setText(9, 2, "approver");
  dialogs.messages.clear();
  click(w.cmdPerson);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(StoredPersons()[2].position, "Approver");
}

TEST_F(PreferencesTest, AFailedSaveStoresNoRowAndSaysSo) {
  {
    // Row 8 cannot be written: the rows before it must not stay written.
    db::Connection conn;
    QString why;
    ASSERT_TRUE(OpenBrandDb(conn, &why));
    // The trigger aborts any update of the row whose ID is ' 8', after rows 1 to 7 were accepted;
    // the check below shows that none of those rows stays written.
    ASSERT_TRUE(
        conn.execute("CREATE TRIGGER refuse8 BEFORE UPDATE ON PERSON WHEN "
                     "NEW.person_ID = ' 8' BEGIN SELECT RAISE(ABORT, 'row 8 is locked'); END",
                     &why))
        << why.toStdString();
  }
  frmPreferences& w = open(2);
  const QVector<branddb::Person> before = StoredPersons();
  for (int i = 1; i <= 15; ++i) w.mshPerson->setText(i, 1, QStringLiteral("Person %1").arg(i));
  click(w.cmdPerson);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  // The message carries the database's own error text.
  EXPECT_TRUE(dialogs.messages[0].text.contains("row 8 is locked"));
  EXPECT_TRUE(SamePersons(StoredPersons(), before));
  EXPECT_EQ(cell(1, 1), "Person 1");

  // A name longer than its column is refused before anything is written.
  {
    db::Connection conn;
    QString why;
    ASSERT_TRUE(OpenBrandDb(conn, &why));
    ASSERT_TRUE(conn.execute("DROP TRIGGER refuse8", &why));
  }
  // With the trigger gone, an over-long name in row 10 is refused by row number before any row is
  // written, so rows 1 to 9 are not stored either.
  w.mshPerson->setText(10, 1, QString(101, QChar('x')));
  dialogs.messages.clear();
  click(w.cmdPerson);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(dialogs.messages[0].text.contains("row 10"));
  EXPECT_TRUE(SamePersons(StoredPersons(), before));
}

TEST_F(PreferencesTest, ClearAllThenSaveStoresFifteenEmptyRows) {
  QVector<branddb::Person> persons = StoredPersons();
  // A stored approver is set first, so that clearing it can be seen when the approver is loaded
  // again.
  persons[0] = {"Anan", "Approver"};
  QString why;
  ASSERT_TRUE(branddb::WritePersons(persons, &why));
  frmPreferences& w = open(2);
  press(4, 1);
  click(w.cmdClear);
  for (int i = 1; i <= 15; ++i) {
    // Clear empties both text columns (to empty, not the three blanks of a fresh database) but
    // keeps the padded row numbers.
    EXPECT_EQ(cell(i, 0), QString::number(i) + "      ");
    EXPECT_EQ(cell(i, 1), "");
    EXPECT_EQ(cell(i, 2), "");
  }
  click(w.cmdPerson);
  for (const branddb::Person& p : StoredPersons()) {
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.position, "");
  }
  // Preset so that a load leaving the old value alone would be caught.
  gApprover = "Anan";
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "");
}

TEST_F(PreferencesTest, EscapeAndEnterNeverCloseTheWindow) {
  frmPreferences& w = open(2);
  press(5, 1);
  // Escape drops what was typed in the editor, hides it, gives the focus to the save button and
  // keeps the window open.
  QTest::keyClicks(w.txtData, "typed");
  QTest::keyClick(w.txtData, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.txtData->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), w.cmdPerson);
  EXPECT_EQ(cell(5, 1), "   ");
  press(5, 2);
  // The list editor answers Escape in the same way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.cboList->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), w.cmdPerson);

  w.selectTab(0);
  Settle();
  w.txtIsName->setFocus();
  // On the names tab neither Escape nor Return closes the window or works a button: the stored
  // name is still the three blanks.
  QTest::keyClick(w.txtIsName, Qt::Key_Escape);
  QTest::keyClick(w.txtIsName, Qt::Key_Return);
  Settle();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(StoredNames().ins, "   ");  // Enter pressed no "Change Name"
}

TEST_F(PreferencesTest, MovingOverTheFrameHidesTheEditorsAndFocusesSave) {
  frmPreferences& w = open(2);
  press(3, 1);
  ASSERT_TRUE(w.txtData->isVisible());
  // The margin of the frame to the right of the grid, above the buttons.
  const QPoint margin(w.mshPerson->geometry().right() + 4, w.cmdClear->geometry().top() - 10);
  QTest::mouseMove(w.Frame7, margin);
  Settle();
  EXPECT_TRUE(w.txtData->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), w.cmdPerson);
  // A press on the number column shows neither editor.
  press(3, 0);  // the number column shows no editor
  EXPECT_TRUE(w.txtData->isHidden());
  EXPECT_TRUE(w.cboList->isHidden());
}

// ---- Opening from the Setting menu -------------------------------------

TEST_F(PreferencesTest, TheSettingMenuOpensTheWindowModallyOnItsTab) {
  RegisterPreferencesWindow();
  mdiBack main;
  main.resize(1000, 700);
  main.show();
  Settle();
  const struct {
    const char* action;
    int tab;
  } entries[] = {{"mnuLogoT", 0}, {"mnuLogoC", 1}, {"mnuOpr", 2}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.action);
    int shownTab = -1;
    bool modal = false;
    QPoint at;
    QSize size;
    // Each menu entry opens the window modally and the trigger does not return until it closes, so
    // this timer runs inside the dialog's own event loop: it records tab, modality, place and
    // size, then closes it.
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<frmPreferences*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      shownTab = w->sstPreference->currentIndex();
      modal = w->isModal() && w->windowModality() == Qt::ApplicationModal;
      at = w->pos();
      size = w->size();
      QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    });
    QAction* entry = main.findChild<QAction*>(QString::fromLatin1(e.action));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(shownTab, e.tab);
    EXPECT_TRUE(modal);
    // Centred across the screen, a third of the free height down.
    const QRect screen = main.screen()->geometry();
    // For example, on a 1920 × 1080 screen a 600 × 450 window would stand at x = (1920 − 600) / 2
    // = 660 and y = (1080 − 450) / 3 = 210.
    EXPECT_EQ(at.x(), screen.x() + (screen.width() - size.width()) / 2);
    EXPECT_EQ(at.y(), screen.y() + (screen.height() - size.height()) / 3);
    // Closed is destroyed.
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(main.findChild<frmPreferences*>(), nullptr);
  }
  // Sets the opener back to none, so later tests start without it.
  RegisterPreferencesOpener(nullptr);
}

}  // namespace

// With SOILLAB_SCREENSHOTS set, keeps a picture of each tab for a look.
TEST_F(PreferencesTest, Screenshot) {
  const QString dir = testsupport::ScreenshotFolder();
  // Without a screenshot folder the test is skipped, not failed.
  if (dir.isEmpty()) GTEST_SKIP() << "set SOILLAB_SCREENSHOTS to write the pictures";
  frmPreferences& w = open(0);
  for (int tab = 0; tab < 3; ++tab) {
    w.selectTab(tab);
    Settle();
    // One picture per tab, each tab selected and settled before it is grabbed.
    w.grab().save(dir + QStringLiteral("/preferences_tab%1.png").arg(tab));
  }
}
