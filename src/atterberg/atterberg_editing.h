#pragma once
// The editing rules of the Atterberg limits window's two trial grids and its
// header fields. The floating editors (txtData over MSHLL, txtData1 over
// MSHPL) take the options given here; Enter stores the typed text without
// its surrounding blanks and without a mask, and moves down the trial's
// input rows, then to the top of the next trial.

#include <QString>
#include <QStringList>

#include <QWidget>

#include "atterberg/atterberg_grids.h"
#include "shell/celleditor.h"
#include "platform/grid/gridwidget.h"

class GridModel;

namespace atterberg {

// Input cells: rows 1 .. last input row of columns 1-5.
inline constexpr int kFirstInputRow = 1;
inline constexpr int kLLLastInputRow = kLLCan;  // the grid's row count - 4
inline constexpr int kPLLastInputRow = kPLCan;  // the grid's row count - 6
inline constexpr int kFirstInputCol = 1;
inline constexpr int kLastInputCol = kTrials;

// A press shows the editor when its y from the grid's top is less than this
// many row heights (the head row and the input rows); lower, on the computed
// rows, it hides the editor.
inline constexpr double kLLPressBandRows = 5;
inline constexpr double kPLPressBandRows = 4;

// What Enter stores in any input cell: the typed text, blanks around it
// already removed, unchanged (no mask, no test).
QString StoreTyped(const GridModel& grid, int row, int col, const QString& trimmedText);

// The editor of MSHLL (txtData): rows 1-4, columns 1-5, band of 5 rows.
CellEditor::Options LiquidLimitEditor();
// The editor of MSHPL (txtData1): rows 1-3, columns 1-5, band of 4 rows.
CellEditor::Options PlasticLimitEditor();

// The header fields in the order Enter moves through them, by control name:
// txtClient, txtID, txtProject, txtLocation, txtSoil, cboTest, cboCheck.
QStringList HeaderEnterChain();
// The field Enter moves to from `field`; empty at the end of the chain
// (cboCheck) and for a field outside it (DTPDate).
QString NextHeaderField(const QString& field);

}  // namespace atterberg
