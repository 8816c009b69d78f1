// The CBR window's commands wired to its arithmetic: Calculate, the
// load-penetration curves, the one-mould graphs, the compaction source, the
// design CBR with the summary record, the swell date picker, and the values
// it hands to its report.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "cbr_window_fixture.h"
#include "platform/surface/picturebox.h"

namespace cbrtest {
namespace {

using cbr::Penetration;
using cbr::Soaking;

// Reads sum_CBR from the given 1-based record.
QString SummaryCbr(const db::Recordset& sum, int record) { return sum.value(record - 1, "sum_CBR"); }

// The parabola through the three moulds' points, by Lagrange's form.
double Parabola(const double d[3], const double c[3], double x) {
  // Sums each c[i] times the basis that is 1 at d[i] and 0 at the other two points. The three d
  // values must differ, or a division by zero follows.
  double v = 0;
  for (int i = 0; i < 3; ++i) {
    double term = c[i];
    for (int j = 0; j < 3; ++j)
      if (j != i) term *= (x - d[j]) / (d[i] - d[j]);
    v += term;
  }
  return v;
}

// After Calculate, computed cells show their masks: two decimals for moisture and densities, one
// for load, two for stress.
TEST_F(CbrTest, CalculateFillsTheComputedCellsThroughTheirMasks) {
  frmCBR& w = openWindow();
  FillReadings(w, 9);
  w.setSoaking(Soaking::Soaked);
  ASSERT_TRUE(w.cmdCal_Click()) << messageTexts().toStdString();
  EXPECT_TRUE(w.cmdLPen->isEnabled());
  const char* wet[] = {"2.03", "1.93", "1.81", "2.05", "1.95", "1.84"};
  const char* dry[] = {"1.69", "1.61", "1.51", "1.64", "1.56", "1.47"};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(w.MSHWater->text(5, c), c <= 3 ? "20.00" : "25.00") << c;
    EXPECT_EQ(w.MSHCompaction->text(7, c), wet[c - 1]) << c;
    EXPECT_EQ(w.MSHCompaction->text(8, c), dry[c - 1]) << c;
  }
  // Soaked: the results grid carries the densities after soaking.
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(w.mshLPC->text(1, m), dry[m + 2]);
  // Swell of mould 1 in reading 3: (1.50 - 1.00) / 11.7 x 10 = 0.427.
  EXPECT_EQ(w.MSHSwell->text(3, 4), "0.00");
  EXPECT_EQ(w.MSHSwell->text(5, 4), "0.43");
  // Elapsed time in column 2 of the same swell row is 47 hours.
  EXPECT_EQ(w.MSHSwell->text(5, 2), "47");
  // K = 10, dial 121 at 0.200 in: 1210.0 lb, 403.33 lb/in^2.
  EXPECT_EQ(w.MSHPenetrate1->text(8, 2), "1210.0");
  EXPECT_EQ(w.MSHPenetrate1->text(8, 3), "403.33");

  // Under Both, results column 1 takes mould 1's density before soaking and column 2 its density
  // after, and the heading is renamed.
  w.setSoaking(Soaking::Both);
  ASSERT_TRUE(w.cmdCal_Click());
  EXPECT_EQ(w.mshLPC->text(1, 1), "1.69");
  EXPECT_EQ(w.mshLPC->text(1, 2), "1.64");
  EXPECT_EQ(w.mshLPC->text(0, 1), "Unsoak");
}

// Thirteen rows reach 0.300 in. Each mould's CBR at 0.1 and 0.2 in is shown, the design page and
// buttons open, and SUMMARY record 1 gets mould 1's larger value.
TEST_F(CbrTest, CurvesWithThreeMouldsOpenTheDesignPageAndWriteMouldOnesCbrToTheSummary) {
  frmCBR& w = openWindow();
  const QImage blank = w.picgraph1->surface().image();
  FillReadings(w, 13);
  w.setSoaking(Soaking::Soaked);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdLPen_Click()) << messageTexts().toStdString();
  EXPECT_EQ(messageTexts(), "");
  EXPECT_NE(w.picgraph1->surface().image(), blank);
  for (int m = 1; m <= 3; ++m)
    for (int r = 2; r <= 3; ++r) {
      const QString t = w.mshLPC->text(r, m);
      // Formatting the parsed value with "#0.0" must reproduce the text exactly, so each cell is
      // written through that mask.
      EXPECT_EQ(num::FormatMask(num::Val(t), u"#0.0"), t) << r << "," << m;
      EXPECT_GT(num::Val(t), 0) << r << "," << m;
    }
  EXPECT_TRUE(w.SSTData->isTabEnabled(3));
  EXPECT_TRUE(w.cmdCBR->isEnabled());
  EXPECT_TRUE(w.cmdView->isEnabled());
  const QString a = w.mshLPC->text(2, 1), b = w.mshLPC->text(3, 1);
  // When the two values are equal, the 0.1-in value a is taken.
  const QString governing = num::Val(a) < num::Val(b) ? b : a;
  const db::Recordset sum = table("SUMMARY");
  EXPECT_EQ(SummaryCbr(sum, 1), governing);
  EXPECT_EQ(SummaryCbr(sum, 2), "   ");
}

// Only mould 1 keeps a can number and blows. The preview is allowed, but neither the design page
// nor SUMMARY changes.
TEST_F(CbrTest, CurvesOfOneMouldAllowThePreviewButNotTheDesignPageNorTheSummary) {
  frmCBR& w = openWindow();
  FillReadings(w, 9, false);
  for (int c = 2; c <= 3; ++c) {
    w.MSHWater->setText(1, c, "");
    w.MSHCompaction->setText(2, c, "");
  }
  w.setSoaking(Soaking::Unsoaked);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdLPen_Click()) << messageTexts().toStdString();
  EXPECT_FALSE(w.SSTData->isTabEnabled(3));
  EXPECT_TRUE(w.cmdView->isEnabled());
  // The button stands ready on its page, which stays closed.
  EXPECT_TRUE(w.cmdCBR->isEnabledTo(w.SSTData->widget(3)));
  EXPECT_EQ(SummaryCbr(table("SUMMARY"), 1), "   ");
  // Mould 2 has no dry density: its label draws nothing.
  const QImage shown = w.picgraph1->surface().image();
  EXPECT_FALSE(w.lblMold_Click(2));
  EXPECT_EQ(w.picgraph1->surface().image(), shown);
  EXPECT_TRUE(w.lblMold_Click(1));
}

TEST_F(CbrTest, CurvesWithoutEnoughPenetrationsAreRefusedWithAMessage) {
  frmCBR& w = openWindow();
  // Four rows reach only 0.075 in. cmdLPen_Click then refuses with one message and draws nothing.
  FillReadings(w, 4);
  ASSERT_TRUE(w.cmdCal_Click());
  const QImage blank = w.picgraph1->surface().image();
  messages.clear();
  EXPECT_FALSE(w.cmdLPen_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(w.picgraph1->surface().image(), blank);
  EXPECT_FALSE(w.cmdView->isEnabled());
  EXPECT_EQ(w.mshLPC->text(2, 1), "");
  // A label click on mould 1 (always allowed) is refused the same way.
  messages.clear();
  EXPECT_FALSE(w.lblMold_Click(1));
  EXPECT_EQ(messages.size(), 1u);
}

// Ticking mould 1's correction gives a positive shift and changes its 0.1-in CBR. Unticking must
// restore the earlier text exactly.
TEST_F(CbrTest, ACorrectionTickRedrawsTheMouldAndMovesItsReadingPoints) {
  frmCBR& w = openWindow();
  FillReadings(w, 13);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdLPen_Click());
  const QString plain01 = w.mshLPC->text(2, 1);
  w.chkMold1->click();
  EXPECT_TRUE(w.chkMold1->isChecked());
  EXPECT_GE(w.moldCorrection()[0], 0);
  // The first readings rise slowly, so the corrected curve starts later and
  // reads higher.
  EXPECT_GT(w.moldCorrection()[0], 0);
  EXPECT_NE(w.mshLPC->text(2, 1), plain01);
  w.chkMold1->click();
  EXPECT_EQ(w.mshLPC->text(2, 1), plain01);
}

TEST_F(CbrTest, CompactionSourceReadsTheMaterialsTableAndAFailureKeepsTheBoxes) {
  // With Crush, Standard must read STDCRUSH and Modified MODCRUSH. STDSOIL holds other values, so
  // reading the wrong table would show. Each read fills both OMC/MDD box pairs and the type text.
  store("STDSOIL", 1, {{"std_omc", "12.5"}, {"std_mdd", "1.85"}});
  store("STDCRUSH", 1, {{"std_omc", "8.1"}, {"std_mdd", "2.21"}});
  store("MODCRUSH", 1, {{"mod_omc", "7.2"}, {"mod_mdd", "2.30"}});
  gMaterial = "Crush";
  frmCBR& w = openWindow();
  w.optStd->click();
  EXPECT_EQ(w.txtOMC->text(), "8.1");
  EXPECT_EQ(w.txtMDD->text(), "2.21");
  EXPECT_EQ(w.txtOMC1->text(), "8.1");
  EXPECT_EQ(w.txtMDD1->text(), "2.21");
  EXPECT_EQ(w.txtCompaction->text(), "Standard Compaction");
  w.optMod->click();
  EXPECT_EQ(w.txtMDD->text(), "2.30");
  EXPECT_EQ(w.txtCompaction->text(), "Modified Compaction");
  EXPECT_EQ(messageTexts(), "");

  // Once STDCRUSH is dropped, Standard raises one message and the Modified values stay.
  exec("DROP TABLE STDCRUSH");
  w.optStd->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(w.txtMDD->text(), "2.30");
  EXPECT_EQ(w.txtCompaction->text(), "Modified Compaction");
}

class DesignCbrWindow : public CbrTest {
 protected:
  // Leaves three unsoaked moulds with curves drawn and Standard chosen, which reads the STDSOIL
  // MDD of 1.70.
  frmCBR& ready() {
    store("STDSOIL", 1, {{"std_omc", "18.0"}, {"std_mdd", "1.70"}});
    frmCBR& w = openWindow();
    FillReadings(w, 13, false);
    w.setSoaking(Soaking::Unsoaked);
    EXPECT_TRUE(w.cmdCal_Click());
    EXPECT_TRUE(w.cmdLPen_Click());
    w.optStd->click();
    return w;
  }
  // The design CBR read off the governing parabola, from the results grid.
  static double Expected(frmCBR& w, double percent) {
    // The 0.1-in curve governs only when strictly larger; ties use 0.2 in.
    const bool at01 = num::Val(w.mshLPC->text(2, 1)) > num::Val(w.mshLPC->text(3, 1));
    double d[3], c[3];
    for (int m = 1; m <= 3; ++m) {
      d[m - 1] = num::Val(w.mshLPC->text(1, m));
      c[m - 1] = num::Val(w.mshLPC->text(at01 ? 2 : 3, m));
    }
    // Evaluated at the target dry density: 95% of 1.70 gives 1.615.
    return Parabola(d, c, percent / 100 * 1.70);
  }
};

TEST_F(DesignCbrWindow, ReadsTheGoverningCurveAtThePercentageOfTheMddAndWritesTheSummary) {
  frmCBR& w = ready();
  const QImage before = w.picGraph3->surface().image();
  // " 95.5 % " shows that surrounding blanks and the percent sign are accepted.
  for (const char* percent : {"95%", "90%", "100%", " 95.5 % "}) {
    SCOPED_TRACE(percent);
    w.cboCBR->setEditText(percent);
    ASSERT_TRUE(w.cmdCBR_Click()) << messageTexts().toStdString();
    const QString expected = num::FormatMask(Expected(w, num::Val(QString::fromLatin1(percent))), u"#0.0");
    EXPECT_EQ(w.txtCBR->text(), expected);
    EXPECT_TRUE(w.designComputed());
    EXPECT_EQ(SummaryCbr(table("SUMMARY"), 1), expected);
  }
  EXPECT_NE(w.picGraph3->surface().image(), before);
  EXPECT_EQ(messageTexts(), "");
}

TEST_F(DesignCbrWindow, WithoutAPercentageOrMddNothingIsComputedAndTheSummaryKeepsItsCbr) {
  frmCBR& w = ready();
  const QString stored = SummaryCbr(table("SUMMARY"), 1);
  ASSERT_NE(stored, "   ");
  struct Case {
    const char* percent;
    const char* mdd;
  } cases[] = {{" ", "1.70"}, {"none", "1.70"}, {"-5%", "1.70"}, {"95%", "   "}, {"95%", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.percent) + " / " + c.mdd);
    w.cboCBR->setEditText(c.percent);
    w.txtMDD->setText(c.mdd);
    messages.clear();
    EXPECT_FALSE(w.cmdCBR_Click());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(w.txtCBR->text(), "");
    EXPECT_FALSE(w.designComputed());
    EXPECT_TRUE(w.cmdView->isEnabled());
    EXPECT_EQ(SummaryCbr(table("SUMMARY"), 1), stored);
  }
}

// The picker writes into the cell it was opened on even after the current cell moves, then hides.
// The date is written day first.
TEST_F(CbrTest, TheSwellDatePickerWritesIntoTheCellItWasOpenedOn) {
  frmCBR& w = openWindow();
  w.MSHSwell->model()->setCurrent(4, 0);
  w.openSwellDatePicker();
  EXPECT_FALSE(w.dtpSwell->isHidden());
  EXPECT_EQ(w.dtpSwell->date(), QDate::currentDate());
  // The current cell moves on before a date is picked.
  w.MSHSwell->model()->setCurrent(4, 1);
  w.dtpSwell->setDate(QDate(2024, 2, 3));
  EXPECT_EQ(w.MSHSwell->text(4, 0), "03/02/2024");
  EXPECT_EQ(w.MSHSwell->text(4, 1), "   ");
  EXPECT_TRUE(w.dtpSwell->isHidden());
  // Opened on a dated cell, the picker shows that date.
  w.MSHSwell->model()->setCurrent(4, 0);
  w.openSwellDatePicker();
  EXPECT_EQ(w.dtpSwell->date(), QDate(2024, 2, 3));
}

// Choosing Unsoaked disables the swell grid but keeps its readings. Choosing Soaked enables it
// again.
TEST_F(CbrTest, UnsoakedDisablesTheSwellGridAndKeepsItsReadings) {
  frmCBR& w = openWindow();
  FillReadings(w);
  w.optUnsoak->click();
  EXPECT_FALSE(w.MSHSwell->isEnabled());
  EXPECT_EQ(w.MSHSwell->text(3, 0), kSwell[0].date);
  w.optSoak->click();
  EXPECT_TRUE(w.MSHSwell->isEnabled());
}

}  // namespace
}  // namespace cbrtest
