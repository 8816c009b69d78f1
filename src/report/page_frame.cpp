#include "report/page_frame.h"

#include <algorithm>
#include <cmath>

#include "report/header_block.h"
#include "report/titles.h"

namespace report {

using surface::LineEnd;
using surface::LineForm;

namespace {

const QString kFace = QStringLiteral("DilleniaUPC");

constexpr double kBandLeft = 500;

// The few numbers in which the preview page and the printed sheet differ.
struct FrameNumbers {
  double depLogoTop;
  double insLogoTop;
};
FrameNumbers NumbersFor(PageTarget target) {
  return target == PageTarget::Preview ? FrameNumbers{1240, 1235} : FrameNumbers{1200, 1225};
}

// Sets x so the text is centred on `width` and prints it, ending the line.
void PrintCentred(surface::Surface& s, const QString& text, double width) {
  s.setCurrentX((width - s.textWidth(text)) / 2);
  s.print(text);
}

// The two-page reports number their first page.
bool HasPageLabel(const QString& code) { return ReportPageCount(code) > 1; }

}  // namespace

void PrintReportTitles(surface::Surface& s, const QString& testCode, PageTarget target) {
  const auto titles = TitlesFor(testCode, target == PageTarget::Printer);
  if (!titles) return;
  const double h = s.textHeight(QStringLiteral("n"));
  s.setCurrentY(4.9 * h);
  PrintCentred(s, titles->thai, s.scaleWidth());
  s.setCurrentY(5.7 * h);
  PrintCentred(s, titles->english, s.scaleWidth());
}

QString NameLine() {
  return QStringLiteral("Terrakinex Soil Laboratory Test Recorder 2024  Version 1.0");
}

void DrawPageFrame(surface::Surface& s, const FrameInput& in, PageTarget target, int page) {
  const FrameNumbers n = NumbersFor(target);
  const double W = s.scaleWidth();   // the printable width
  const double P = s.width();        // the whole sheet
  const double H = s.scaleHeight();  // the printable height
  const bool known = TitlesFor(in.testCode).has_value();

  s.setFontName(kFace);
  s.setFontBold(false);
  s.setFontItalic(false);
  s.setFontSize(12);

  // Status line and page label at the foot. Both surfaces count from the
  // printable area's lower edge: 700 twips above the preview page's full
  // height would put the line's foot below the page.
  s.setCurrentY(H - 700);
  s.setCurrentX(500);
  if (known) s.print(in.header.statusPath, LineEnd::Stay);
  if (HasPageLabel(in.testCode) || page > 1) {
    // Every page's label starts where "Page 1" starts.
    s.setCurrentX((W - 500) - s.textWidth(QStringLiteral("Page 1")));
    s.print(QStringLiteral("Page %1").arg(std::max(page, 1)));
  }

  // Name line.
  const double a = s.textWidth(QStringLiteral("n"));
  s.setCurrentY(8 * a);
  s.setFontSize(16);
  s.setFontItalic(true);
  PrintCentred(s, NameLine(), W);
  s.setFontItalic(false);

  // Title band.
  const double yT = s.currentY();
  const double h16 = s.textHeight(QStringLiteral("n"));
  const double yB = yT + 3.5 * h16;
  s.setDrawWidth(4);
  s.line(kBandLeft, yT, W - 500, yB, LineForm::FilledBox, QColor(Qt::white));
  s.line(kBandLeft, yT, W - 500, yB, LineForm::Box);
  s.setDrawWidth(2);
  s.line(kBandLeft + 3.5 * h16, yT + 1.6 * h16, W - 500 - 3.5 * h16, yT + 1.6 * h16);
  s.line(kBandLeft + 3.5 * h16, yT, kBandLeft + 3.5 * h16, yB);

  // Laboratory names (centred on the sheet) and the test's titles (centred
  // on the printable width).
  s.setFontBold(true);
  s.setFontTransparent(true);
  s.setFontSize(14);
  const double h14 = s.textHeight(QStringLiteral("n"));
  s.setCurrentY(3 * h14);
  PrintCentred(s, in.brand.names.dep, P);
  s.setCurrentY(3.8 * h14);
  PrintCentred(s, in.brand.names.ins, P);
  PrintReportTitles(s, in.testCode, target);

  // Right cell rule and the logos, stretched into their squares.
  const double xRule = W - 630 - 3.5 * h14;
  s.line(xRule, yT, xRule, yB);
  s.paintPicture(in.brand.depLogo, W - 530 - 3.5 * h14, n.depLogoTop, 1250, 1250);
  s.paintPicture(in.brand.insLogo, 640, n.insLogoTop, 1200, 1200);
  // A logo reaching the band's edge must not cut its outline: the outline
  // goes over the logos once more.
  s.setDrawWidth(4);
  s.line(kBandLeft, yT, W - 500, yB, LineForm::Box);
  s.setDrawWidth(2);
  s.setFontBold(false);

  if (page > 1) return;  // the header block stands on the first page only
  if (HeaderRoutine header = HeaderRoutineFor(in.testCode, target == PageTarget::Printer))
    header(s, in.header);
}

void PrintCoverPage(surface::Surface& s, const FrameInput& in) {
  const bool known = TitlesFor(in.testCode).has_value();
  const QString title = CoverTitleFor(in.testCode);
  const QString project = known ? in.header.project : QString();
  const QString location = known ? in.header.location : QString();
  const QString client = known ? in.header.client : QString();
  const double W = std::nearbyint(s.width());

  // The cover logo, scaled to 1420 twips wide less 50 each way.
  const surface::Picture& logo = in.brand.coverLogo;
  if (!logo.isNull()) {
    const double r = 1420 / logo.twips.width();
    s.paintPicture(logo, W / 2 - 710, 1200, logo.twips.width() * r - 50,
                   logo.twips.height() * r - 50);
  }

  s.setFontName(kFace);
  s.setFontItalic(false);
  s.setFontSize(28);
  s.setFontBold(true);
  s.setCurrentY(4000);
  PrintCentred(s, title, W);
  s.setFontBold(false);
  s.setFontSize(22);
  s.newLine();
  PrintCentred(s, project, W);
  PrintCentred(s, location, W);
  for (int i = 0; i < 4; ++i) s.newLine();
  s.setFontBold(true);
  PrintCentred(s, QStringLiteral("เสนอ"), W);
  s.setFontBold(false);
  PrintCentred(s, client, W);
  for (int i = 0; i < 4; ++i) s.newLine();
  s.setFontBold(true);
  PrintCentred(s, QStringLiteral("โดย"), W);
  s.setFontBold(false);
  PrintCentred(s, in.brand.names.cov1, W);
  PrintCentred(s, in.brand.names.cov2, W);
  PrintCentred(s, in.brand.names.cov3, W);
}

void PrintPageFrame(surface::PrinterSurface& p, const FrameInput& in) {
  PrintCoverPage(p, in);
  p.newPage();
  DrawPageFrame(p, in, PageTarget::Printer);
}

}  // namespace report
