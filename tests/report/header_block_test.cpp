// The header block: its texts, columns and rows for every test on the
// preview page and on paper, read back from the surface's recorded calls.
#include <gtest/gtest.h>

#include "report/header_block.h"
#include "report_fixture.h"

namespace {

using surface::DrawRecord;

// The preview page: the sheet with the printer's scale, in the font the
// frame leaves for the block.
struct PreviewPage {
  surface::ImageSurface s{QSizeF(1, 1)};
  PreviewPage() {
    s.matchPage(surface::PageGeometry::A4());
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(14);
    s.setRecording(true);
  }
};

std::vector<DrawRecord> Texts(const surface::Surface& s) { return s.textRecords(); }

TEST(HeaderBlock, CompactionBlockTextsColumnsAndRows) {
  PreviewPage p;
  surface::Surface& s = p.s;
  const report::HeaderSnapshot h = fixture::Header();
  const double d = s.textWidth(QStringLiteral("D"));
  report::DrawReportHeaderCompaction(s, h);

  const auto t = Texts(s);
  ASSERT_EQ(t.size(), 12u);
  const QStringList expected = {
      "Client Name ", " : " + h.client,   "Report No.",  " : " + h.reportNo,
      "Project Name ", " : " + h.project, "Date of Test", " : 09/03/2004",
      "Location", " : " + h.location,     "Soil Sample", " : " + h.soil};
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].text, expected[int(i)]) << i;

  const double W = s.scaleWidth();
  const double xl = 500 + s.textWidth(QStringLiteral("Project Name : "));
  const double xr = W / 2 + 1450;  // the compaction block's right column
  const double xv = xr + s.textWidth(QStringLiteral("Date of Test : "));
  const double line = s.textHeight(QStringLiteral("n"));
  const double top = d * 20.5 + 200;
  for (int row = 0; row < 3; ++row) {
    const double y = top + row * line;
    const double xs[] = {500, xl, xr, xv};
    for (int col = 0; col < 4; ++col) {
      const DrawRecord& r = t[size_t(row * 4 + col)];
      EXPECT_NEAR(r.at.x(), xs[col], 1e-6) << r.text.toStdString();
      EXPECT_NEAR(r.at.y(), y, 1e-6) << r.text.toStdString();
      EXPECT_EQ(r.font.size, 14);
      EXPECT_FALSE(r.font.bold);
    }
  }
}

// Every test's block on both surfaces: how low it stands, where its right
// column starts, its third right label and its rows.
TEST(HeaderBlock, EveryTestOnBothSurfaces) {
  struct Case {
    const char* code;
    bool printer;
    double factor;
    double rightFromCentre;  // right labels at W / 2 + this
    const char* thirdLabel;
    int texts;
  };
  const Case cases[] = {
      {"StdSoil", false, 20.5, 1450, "Soil Sample", 12},
      {"ModSoil", true, 20.5, 1450, "Soil Sample", 12},
      {"DenSoil", false, 20.5, 1950, "Sample", 14},
      {"DenSoil", true, 20.5, 1950, "Sample", 14},
      {"SpcSoil", false, 23.5, 1950, "Sample", 12},
      {"SpcSoil", true, 20.5, 1950, "Sample", 12},
      {"AttSoil", false, 22, 1950, "Sample", 12},
      {"AttSoil", true, 20.5, 1950, "Sample", 12},
      {"SieSoil", false, 22, 1950, "Sample", 12},
      {"SieSoil", true, 21.5, 1950, "Sample", 12},
      {"CBRSoil", false, 20.5, 1950, "Sample", 12},
      {"CBRSoil", true, 20.5, 1950, "Sample", 12},
  };
  const report::HeaderSnapshot h = fixture::Header();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.printer ? " printer" : " preview"));
    PreviewPage p;
    surface::Surface& s = p.s;
    const double d = s.textWidth(QStringLiteral("D"));
    report::HeaderRoutine routine = report::HeaderRoutineFor(QString::fromLatin1(c.code), c.printer);
    ASSERT_NE(routine, nullptr);
    routine(s, h);
    const auto t = Texts(s);
    ASSERT_EQ(int(t.size()), c.texts);
    EXPECT_NEAR(t[0].at.y(), d * c.factor + 200, 1e-6);
    EXPECT_NEAR(t[2].at.x(), s.scaleWidth() / 2 + c.rightFromCentre, 1e-6);
    EXPECT_EQ(t[10].text, QString::fromLatin1(c.thirdLabel));
    if (c.texts == 14) {
      // The field density block's fourth row: "Position" on the left only.
      EXPECT_EQ(t[12].text, "Position");
      EXPECT_EQ(t[13].text, " : " + h.position);
      EXPECT_NEAR(t[12].at.y(), t[8].at.y() + s.textHeight(QStringLiteral("n")), 1e-6);
      EXPECT_NEAR(t[13].at.x(), t[9].at.x(), 1e-6);
    }
  }
  EXPECT_EQ(report::HeaderRoutineFor(QStringLiteral("stdsoil"), false), nullptr);
  EXPECT_EQ(report::HeaderRoutineFor(QString(), true), nullptr);
}

TEST(HeaderBlock, EmptyBoxesPrintTheColonAlone) {
  PreviewPage p;
  report::HeaderSnapshot empty;  // no texts, no date
  report::DrawReportHeaderAtterberg(p.s, empty);
  const auto t = Texts(p.s);
  ASSERT_EQ(t.size(), 12u);
  for (size_t i = 1; i < t.size(); i += 2) EXPECT_EQ(t[i].text, " : ") << i;
  // The value column is the same on every row, whatever the values hold.
  EXPECT_EQ(t[1].at.x(), t[5].at.x());
  EXPECT_EQ(t[5].at.x(), t[9].at.x());
}

TEST(HeaderBlock, TextsAreNeitherCutNorWrapped) {
  PreviewPage p;
  report::HeaderSnapshot h = fixture::Header();
  h.client = QString(300, QLatin1Char('W'));
  h.soil = QStringLiteral("O'Neil's \"clay\"");
  report::DrawReportHeaderCompaction(p.s, h);
  const auto t = Texts(p.s);
  ASSERT_EQ(t.size(), 12u);
  EXPECT_EQ(t[1].text, " : " + h.client);
  EXPECT_EQ(t[11].text, " : " + h.soil);
  // The long value runs on under the right column; the right column stays put.
  EXPECT_GT(t[1].bounds.right(), t[2].at.x());
  EXPECT_NEAR(t[2].at.x(), p.s.scaleWidth() / 2 + 1450, 1e-6);
}

}  // namespace
