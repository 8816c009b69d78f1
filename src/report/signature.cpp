/*
 * Draws the three-line signature block at a fixed place measured from the page top. Each line's Y
 * is a multiple of the 13-point line height, while the labels, dots and names use the layout's
 * block size. All lines end at one right edge and share one left edge, set by the widest line,
 * "Approved by " plus the dots.
 */
#include "report/signature.h"

namespace report {
namespace {

const QString kDots(50, QLatin1Char('.'));
const QString kApprovedBy = QStringLiteral("Approved by ");

QString Parenthesised(const QString& name) {
  return QStringLiteral("(") + name + QStringLiteral(")");
}

}  // namespace

SignatureLayout CompactionSignatureLayout() { return SignatureLayout{}; }

double BodyLineHeight(surface::Surface& s) {
  s.setFontSize(13);
  s.setFontBold(false);
  return s.textHeight(QStringLiteral("n"));
}

void DrawSignatureBlock(surface::Surface& s, const SignatureNames& names,
                        const SignatureLayout& layout) {
  using surface::LineEnd;
  const double R = s.scaleWidth() - layout.rightMargin;

  // Each line: its Y from the 13-point line height, then the block size for
  // everything measured and printed on it.
  auto startLine = [&](double lines) {
    const double l13 = BodyLineHeight(s);
    s.setCurrentY(l13 * layout.topLines + lines * l13);
    s.setFontSize(layout.blockSize);
    s.setFontBold(false);
  };
  auto blockLeft = [&] { return R - s.textWidth(kApprovedBy + kDots); };
  auto printName = [&](const QString& name) {
    const QString text = Parenthesised(name);
    const double dw = s.textWidth(kDots);
    // Centres the name under the dots: with dots 300 wide and "(name)" 100 wide, the name starts
    // 100 into the dot run.
    s.setCurrentX(R - dw + (dw - s.textWidth(text)) / 2);
    s.print(text);
  };
  auto signLine = [&](double lines, const QString& label, const QString& name) {
    startLine(lines);
    const double bl = blockLeft();
    s.setCurrentX(bl);
    s.print(label, LineEnd::Stay);
    // The dots start where "Approved by " would end, so shorter labels leave a gap and all three
    // dot runs line up.
    s.setCurrentX(bl + s.textWidth(kApprovedBy));
    s.print(kDots);
    printName(name);
  };

  signLine(layout.testerLine, QStringLiteral("Tested by "), names.tester);
  signLine(layout.checkerLine, QStringLiteral("Checked by "), names.checker);

  startLine(layout.approverLine);
  s.setCurrentX(blockLeft());
  s.print(kApprovedBy + kDots);
  printName(names.approver);

  s.setFontSize(layout.sizeAfter);
}

}  // namespace report
