// Every registered test window, opened from its toolbar entry: what it
// saves comes back when it is opened again, and a value too long for its
// column is refused without touching the project file.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "common/catalogue.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"
#include "report/report_pages.h"
#include "shell/testselection.h"
#include "shell/testwindow.h"
#include "shellfixture.h"
#include "store/projectdb.h"

namespace shelltest {
namespace {

// The toolbar entries of the tests that have a window, with what their
// windows and reports do differently from the rest.
struct Entry {
  const char* key;
  // A stored column that holds a choice among fixed texts (an option
  // button), not a typed text: it cannot be given an over-long value.
  const char* choiceColumn = nullptr;
  // A text the report words differently on paper than on the preview page.
  const char* previewWording = nullptr;
  const char* paperWording = nullptr;
  // The report sets some texts in another size or weight on paper; those
  // texts then stand in other places.
  bool paperFontsDiffer = false;
  // The body stands at another height on paper than on the preview sheet
  // (its top and its signature block): calls agree in all but their height
  // on the page, the preview's lying lower.
  bool placedLowerOnPreview = false;
  // A few texts stand in other places on paper by design: the same calls,
  // each at the same size, but not all at the same place.
  bool bodyMovesOnPaper = false;
  // Blocks stand elsewhere on paper, the page label and some point sizes
  // differ: only the calls and their texts are compared here; the report's
  // own tests check each difference.
  bool placesDiffer = false;
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.key; }

const Entry kEntries[] = {
    {"mnuStd1"},
    {"mnuStd2"},
    {"mnuMod1"},
    {"mnuMod2"},
    {"mnuDen1", "den_comp", "Maximum Dry Density in Lab,(g/cm^3)", "Max. Dry Density in Lab,(g/cm^3)",
     true},
    {"mnuDen2", "den_comp", "Maximum Dry Density in Lab,(g/cm^3)", "Max. Dry Density in Lab,(g/cm^3)",
     true},
    {"mnuAtt1", nullptr, nullptr, nullptr, false, true},
    {"mnuAtt2", nullptr, nullptr, nullptr, false, true},
    {"mnuSpe1", nullptr, nullptr, nullptr, false, false, true},
    {"mnuSpe2", nullptr, nullptr, nullptr, false, false, true},
    {"mnuSie1", "sie_pwash", nullptr, nullptr, true, false, false, true},
    {"mnuSie2", "sie_pwash", nullptr, nullptr, true, false, false, true},
    {"mnuCBR1"},
    {"mnuCBR2"},
};

class EveryWindow : public ShellTest, public ::testing::WithParamInterface<Entry> {
 protected:
  void SetUp() override {
    openMain();
    path = makeProject(QStringLiteral("TALU_Every.mdb"));
    openProject(path);
    ASSERT_TRUE(dialogs.messages.empty());
  }
  TestWindow* choose() {
    TestWindow* w = shell::SelectTestEntry(QString::fromLatin1(GetParam().key));
    EXPECT_NE(w, nullptr) << GetParam().key;
    return w;
  }
  // A text for one column and record that fits the column and names both,
  // with an apostrophe where there is room for one.
  static QString ValueFor(const projectdb::Column& c, int column, int record) {
    const QString full = QStringLiteral("%1'%2").arg(record).arg(column, 2, 10, QLatin1Char('0'));
    return full.left(c.size);
  }
  // Every stored column of the window's table filled through the window's
  // own storage list, as if loaded from a file.
  static void FillStored(TestWindow& w) {
    const projectdb::TableDef* def = projectdb::FindTable(w.table());
    ASSERT_NE(def, nullptr);
    QStringList columns;
    for (const projectdb::Column& c : def->columns) columns << c.name;
    QVector<QStringList> rows;
    for (int r = 1; r <= def->seedRows; ++r) {
      QStringList row;
      for (int k = 0; k < def->columns.size(); ++k) row << ValueFor(def->columns[k], k, r);
      rows << row;
    }
    w.storage()->load(db::Recordset(columns, rows), w.prefix());
  }
  QString path;
};

TEST_P(EveryWindow, SavedTextsComeBackWhenItOpensAgain) {
  TestWindow* w = choose();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->storage(), nullptr);
  FillStored(*w);
  w->txtClient->setText(QStringLiteral("O'Neil & Sons"));
  w->txtProject->setText(QStringLiteral("ทางหลวง 12"));
  w->txtLocation->setText(QStringLiteral("km 4+200"));
  w->txtID->setText(QStringLiteral("T-01"));
  w->txtSoil->setText(QStringLiteral("Lee's clay"));
  w->cboTest->setEditText(QStringLiteral("D'Arcy"));
  w->cboCheck->setEditText(QStringLiteral("สมชาย"));
  w->DTPDate->setDate(QDate(2024, 3, 5));
  const auto saved = w->storage()->values(w->prefix());
  ASSERT_TRUE(w->save());
  ASSERT_TRUE(dialogs.messages.empty());

  QPointer<TestWindow> first(w);
  TestWindow* again = choose();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(first.isNull());  // a fresh window in place of the first
  EXPECT_TRUE(dialogs.messages.empty());
  const auto loaded = again->storage()->values(again->prefix());
  ASSERT_EQ(loaded.size(), saved.size());
  for (int r = 0; r < saved.size(); ++r) {
    ASSERT_EQ(loaded[r].size(), saved[r].size());
    for (int k = 0; k < saved[r].size(); ++k) {
      EXPECT_EQ(loaded[r][k].column, saved[r][k].column);
      EXPECT_EQ(loaded[r][k].value, saved[r][k].value)
          << "record " << r + 1 << " " << saved[r][k].column.toStdString();
    }
  }
  EXPECT_EQ(again->txtClient->text(), "O'Neil & Sons");
  EXPECT_EQ(again->txtProject->text(), QStringLiteral("ทางหลวง 12"));
  EXPECT_EQ(again->txtLocation->text(), "km 4+200");
  EXPECT_EQ(again->txtID->text(), "T-01");
  EXPECT_EQ(again->txtSoil->text(), "Lee's clay");
  EXPECT_EQ(again->cboTest->currentText(), "D'Arcy");
  EXPECT_EQ(again->cboCheck->currentText(), QStringLiteral("สมชาย"));
  EXPECT_EQ(again->DTPDate->date(), QDate(2024, 3, 5));
}

// Each stored column in turn gets a value one character too long: the save
// names the field and the file keeps every byte.
TEST_P(EveryWindow, AValueTooLongForItsColumnLeavesTheFileAsItWas) {
  TestWindow* w = choose();
  ASSERT_NE(w, nullptr);
  const projectdb::TableDef* def = projectdb::FindTable(w->table());
  ASSERT_NE(def, nullptr);
  FillStored(*w);
  const QByteArray before = ReadBytes(path);
  const auto values = w->storage()->values(w->prefix());
  ASSERT_FALSE(values.isEmpty());
  QStringList columns;
  for (const projectdb::Column& c : def->columns) columns << c.name;
  // Every field the window writes, with the last record that holds it (a
  // table may hold a shorter grid in its first records only).
  QVector<std::pair<projectdb::FieldValue, int>> fields;
  for (int r = values.size(); r >= 1; --r)
    for (const projectdb::FieldValue& f : values[r - 1]) {
      bool listed = false;
      for (const auto& [g, last] : fields) listed = listed || g.column == f.column;
      if (!listed) fields.push_back({f, r});
    }
  for (const auto& [field, lastRecord] : fields) {
    const projectdb::Column* c = projectdb::FindColumn(*def, field.column);
    ASSERT_NE(c, nullptr) << field.column.toStdString();
    SCOPED_TRACE(field.column.toStdString());
    if (GetParam().choiceColumn &&
        c->name.compare(QLatin1String(GetParam().choiceColumn), Qt::CaseInsensitive) == 0)
      continue;
    // This column's value made too long in the last record that holds it
    // and in record 1 (where a value shared by every record is read from).
    QVector<QStringList> rows;
    for (int r = 1; r <= def->seedRows; ++r) {
      QStringList row;
      for (int j = 0; j < def->columns.size(); ++j) row << ValueFor(def->columns[j], j, r);
      rows << row;
    }
    const qsizetype index = columns.indexOf(c->name);
    ASSERT_GE(index, 0);
    const QString tooLong(c->size + 1, QLatin1Char('9'));
    rows[0][index] = tooLong;
    rows[lastRecord - 1][index] = tooLong;
    w->storage()->load(db::Recordset(columns, rows), w->prefix());
    dialogs.messages.clear();
    EXPECT_FALSE(w->save());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(field.caption.section(QStringLiteral(" of "), 0, 0)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
  }
}

// What a page's body draws: the page's calls after those of the frame,
// without the pictures (the preview pastes the window's graphs, paper draws
// them again at its own resolution).
std::vector<surface::DrawRecord> BodyCalls(const std::vector<surface::DrawRecord>& page,
                                           size_t frameCalls) {
  std::vector<surface::DrawRecord> out;
  for (size_t i = frameCalls; i < page.size(); ++i)
    if (page[i].kind != surface::DrawRecord::Kind::Picture) out.push_back(page[i]);
  return out;
}

// The report of the window's values makes the same drawing calls on the
// preview sheet and in the print run, page by page, apart from the graphs
// (and, for a body placed lower on the preview, their heights on the page).
TEST_P(EveryWindow, PreviewAndPaperDrawTheSameBody) {
  TestWindow* w = choose();
  ASSERT_NE(w, nullptr);
  FillStored(*w);
  const auto body = w->reportBody();
  ASSERT_NE(body, nullptr);

  const QString pdf = folder.file(QStringLiteral("every.pdf"));
  surface::PrinterSurface paper(pdf);
  paper.setRecording(true);
  QString error;
  ASSERT_TRUE(report::PrintReport(paper, *body, &error)) << error.toStdString();

  for (int page = 1; page <= body->pageCount(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    surface::ImageSurface sheet(QSizeF(1, 1));
    sheet.setRecording(true);
    report::DrawPreviewPage(sheet, body.get(), page);
    // The frame's calls (page 1 only) come first on both.
    size_t previewFrame = 0, paperFrame = 0;
    if (page == 1) {
      for (report::PageTarget t : {report::PageTarget::Preview, report::PageTarget::Printer}) {
        surface::ImageSurface frame(QSizeF(1, 1));
        frame.matchPage(surface::PageGeometry::A4());
        frame.setRecording(true);
        report::DrawPageFrame(frame, {body->testCode(), body->header(), report::LoadBrand()}, t);
        (t == report::PageTarget::Preview ? previewFrame : paperFrame) = frame.records().size();
      }
    }
    std::vector<surface::DrawRecord> printed;
    for (const surface::DrawRecord& r : paper.records())
      if (r.page == page + 1 && r.kind != surface::DrawRecord::Kind::NewPage) printed.push_back(r);
    const auto a = BodyCalls(sheet.records(), previewFrame);
    const auto b = BodyCalls(printed, paperFrame);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 10u);
    const Entry& e = GetParam();
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(int(a[i].kind), int(b[i].kind)) << i;
      if (e.placesDiffer) {
        const bool pageLabels = a[i].text.startsWith(QStringLiteral("Page")) &&
                                b[i].text.startsWith(QStringLiteral("Page"));
        if (!pageLabels) {
          EXPECT_EQ(a[i].text, b[i].text) << i;
        }
        continue;
      }
      if (e.previewWording && a[i].text == QString::fromUtf8(e.previewWording)) {
        EXPECT_EQ(b[i].text, QString::fromUtf8(e.paperWording)) << i;
      } else {
        EXPECT_EQ(a[i].text, b[i].text) << i;
      }
      const bool sameFont =
          a[i].font.size == b[i].font.size && a[i].font.bold == b[i].font.bold;
      if (!e.paperFontsDiffer) {
        EXPECT_TRUE(sameFont) << i << " " << a[i].text.toStdString();
      }
      if (!sameFont || a[i].text != b[i].text) continue;
      if (e.bodyMovesOnPaper) {
        EXPECT_EQ(a[i].bounds.size(), b[i].bounds.size()) << i << " " << a[i].text.toStdString();
        continue;
      }
      if (!e.placedLowerOnPreview) {
        EXPECT_EQ(a[i].bounds, b[i].bounds) << i << " " << a[i].text.toStdString();
        continue;
      }
      EXPECT_EQ(a[i].bounds.x(), b[i].bounds.x()) << i << " " << a[i].text.toStdString();
      EXPECT_EQ(a[i].bounds.width(), b[i].bounds.width()) << i << " " << a[i].text.toStdString();
      EXPECT_EQ(a[i].bounds.height(), b[i].bounds.height()) << i << " " << a[i].text.toStdString();
      EXPECT_GT(a[i].bounds.y(), b[i].bounds.y()) << i << " " << a[i].text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryWindow, ::testing::ValuesIn(kEntries));

// Every test that has a window is in the table above.
TEST(EveryWindowList, CoversEveryRegisteredWindow) {
  RegisterTests();
  QStringList listed;
  for (const Entry& e : kEntries) listed << QString::fromLatin1(e.key);
  for (const catalogue::TestEntry& e : catalogue::Entries())
    EXPECT_EQ(shell::HasTestWindow(e.code), listed.contains(e.key)) << e.key.toStdString();
}

}  // namespace
}  // namespace shelltest
