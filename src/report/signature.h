#pragma once
// The signature block that closes a report page: three dotted lines at the
// right margin, "Tested by ", "Checked by " and "Approved by ", each with the
// person's name in parentheses centred under the dots.
//
// Every vertical place is a multiple of the body line height L13 (the height
// of "n" in the page's font at 13 points, not bold), so the block stands at
// the same place whatever was drawn above it. The block is drawn in the
// surface's current font face (the report face the page frame set).

#include <QString>

#include "platform/surface/surface.h"

namespace report {

struct SignatureNames {
  QString tester;    // printed unchanged (no trimming)
  QString checker;
  QString approver;  // may be empty: then "()" is printed
};

// Where and how large one page draws its block.
struct SignatureLayout {
  double topLines = 32.5;       // block top T, in L13 from the top of the page
  double testerLine = 1;        // label lines at T + n * L13
  double checkerLine = 5;
  double approverLine = 9;
  double blockSize = 15;        // points of the label, dot and name lines
  double sizeAfter = 13;        // font size left in force afterwards
  double rightMargin = 500;     // the lines end at ScaleWidth - rightMargin
};

// The compaction report page's block (top 32.5, lines 1 / 5 / 9, 15 points).
SignatureLayout CompactionSignatureLayout();

// Draws the block. Leaves FontBold off, the font size at layout.sizeAfter and
// CurrentY one block line below the approver's name.
void DrawSignatureBlock(surface::Surface& s, const SignatureNames& names,
                        const SignatureLayout& layout);

// The body line height L13 on the surface, in its current face.
double BodyLineHeight(surface::Surface& s);

}  // namespace report
