#pragma once
// A test window driven through the main window as a technician drives it:
// chosen from the test toolbar, cells pressed, text typed into the floating
// editors and the boxes, buttons clicked, pages shown; the project file's
// tables read back and written as other tests would have written them.
//
// With SOILLAB_SCREENSHOTS set to a folder, saveShot() also saves pictures
// there, and saveReport() the previewed report and its printed PDF.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVector>
#include <initializer_list>

#include "common/state.h"
#include "platform/db/recordset.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/printersurface.h"
#include "report/preview_window.h"
#include "report/report_pages.h"
#include "shell/testwindow.h"
#include "shell/testwindows.h"
#include "shellfixture.h"
#include "store/projectdb.h"
#include "support/testsupport.h"

namespace shelltest {

// Lets what the last event posted (an editor moving, a window opening) run.
inline void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// The test window open in the workspace, or nullptr.
inline TestWindow* OpenTestWindow() {
  for (const QString& name : testwindows::Names())
    if (auto* w = qobject_cast<TestWindow*>(testwindows::Find(name))) return w;
  return nullptr;
}

// Window: the test window the tests are about.
template <class Window>
class WindowDriver : public ShellTest {
 protected:
  ~WindowDriver() override {
    gTestCode.clear();
    gMaterial.clear();
  }

  // Chooses a toolbar entry; the window it opened (of any test), made the
  // active one.
  TestWindow* chooseAny(const char* entry) {
    trigger(entry);
    Settle();
    TestWindow* w = OpenTestWindow();
    EXPECT_NE(w, nullptr) << entry;
    if (w) {
      QApplication::setActiveWindow(main.get());
      w->activateWindow();
    }
    return w;
  }
  // Chooses a toolbar entry of the test (W: of another test).
  template <class W = Window>
  W* choose(const char* entry) {
    W* w = qobject_cast<W*>(chooseAny(entry));
    EXPECT_NE(w, nullptr) << entry;
    return w;
  }

  // A press on a cell of a grid, with the left button unless told; the
  // editor shows over it and takes the focus.
  static void press(GridWidget* g, int r, int c, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = g->cellRect(r, c).center() - g->viewport()->pos();
    QTest::mouseClick(g->viewport(), button, {}, p);
    Settle();
  }
  // Types a text into the focused box (its text is selected) and Enter; an
  // empty text clears the box.
  static void enter(const QString& text) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    if (text.isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
    else QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
    Settle();
  }
  // A key pressed in the focused box.
  static void key(Qt::Key k) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, k);
    Settle();
  }
  // Clicks into a box and types over all of its text.
  static void typeInto(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    Settle();
    box->setFocus();
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keyClicks(box, text);
    Settle();
  }
  static void click(QWidget* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    Settle();
  }
  // Clicks the tab of a page of the window.
  static void showPage(TestWindow* w, int page) {
    QTabBar* bar = w->SSTData->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    Settle();
  }
  // The readings of one grid typed from its first input cell: Enter runs
  // down each column, then on to the next.
  static void typeGrid(GridWidget* g, const QStringList& cells) {
    press(g, 1, 1);
    for (const QString& t : cells) enter(t);
  }

  // Saves a picture as `name` in the SOILLAB_SCREENSHOTS folder, if set.
  static void saveShot(const QImage& picture, const QString& name) {
    testsupport::KeepPicture(picture, name);
  }
  static void saveShot(QWidget* w, const QString& name) { saveShot(w->grab().toImage(), name); }
  // The preview as `name`_preview.png and its report printed to `name`.pdf.
  static void saveReport(report::frmPreview* preview, const QString& name) {
    const QString dir = testsupport::ScreenshotFolder();
    if (dir.isEmpty()) return;
    saveShot(preview, name + QStringLiteral("_preview.png"));
    surface::PrinterSurface paper(QDir(dir).filePath(name + QStringLiteral(".pdf")));
    QString error;
    EXPECT_TRUE(report::PrintReport(paper, *preview->body(), &error)) << error.toStdString();
  }

  // Closes the preview with its own toolbar's close button; true when no
  // preview is left.
  bool closePreview(report::frmPreview* preview) {
    preview->Toolbar1_ButtonClick(QStringLiteral("mn3"));
    Settle();
    flushDeletes();
    return report::PreviewWindow() == nullptr;
  }

  // Closes the window with the toolbar's "Exit Screen" button; true when
  // the window is gone.
  bool closeFromToolbar(TestWindow* w) {
    QPointer<TestWindow> closing = w;
    w->tblExit->trigger();
    Settle();
    flushDeletes();
    return closing.isNull();
  }

  // Enter in `from` takes the focus to `to` (or into it, for a combo box),
  // for each pair in turn.
  struct EnterStep {
    QWidget* from;
    QWidget* to;
  };
  static void expectEnterMoves(std::initializer_list<EnterStep> steps) {
    for (const EnterStep& s : steps) {
      s.from->setFocus();
      Settle();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      Settle();
      QWidget* f = QApplication::focusWidget();
      EXPECT_TRUE(f == s.to || s.to->isAncestorOf(f))
          << s.from->objectName().toStdString() << " -> " << (f ? f->objectName().toStdString() : "none");
    }
  }

  // The rows of a table of the current project file.
  static db::Recordset table(const QString& name) { return testsupport::ReadProjectTable(gCurrentFile, name); }
  // Writes values into one record of the current project file.
  static void store(const QString& name, int record, const QVector<projectdb::FieldValue>& values) {
    testsupport::StoreProjectRecord(gCurrentFile, name, record, values);
  }

  // Every message shown so far, one "title: text" a line.
  QString messageTexts() const {
    QString all;
    for (const auto& m : dialogs.messages) all += m.title + QStringLiteral(": ") + m.text + u'\n';
    return all;
  }
};

}  // namespace shelltest
