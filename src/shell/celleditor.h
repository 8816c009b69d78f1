#pragma once
// The floating cell editor: a hidden single-line box (a QLineEdit, or an
// editable QComboBox) that a window lays over the current input cell of one
// of its grids. The box shows the cell's text; Enter stores the text into the
// cell through the editor's store rule and moves on to the next input cell;
// the arrow keys move without storing; Escape hides the editor. Grids are
// never edited in place.
//
// The box belongs to the window (create it as a child of the window, or of
// any widget that contains the grid) and keeps its Qt name (`txtData`, ...);
// a CellEditor attaches the behaviour to it:
//
//   txtData = new QLineEdit(this);
//   wtEditor = new CellEditor(txtData, MSHWt, compaction::WaterContentEditor(den), this);
//   densityEditor = new CellEditor(txtData1, MSHDensity, compaction::DensityEditor(), this);
//   wtEditor->linkPeer(densityEditor);   // a press on one grid hides the other's editor
//
// Event order. A press on a grid while the editor has the focus must be
// handled before the editor's loss of focus (the press sets gGridClicked,
// the loss of focus consumes it). Qt delivers the focus change first, so the
// editor handles its loss of focus only once the event that caused it has
// been dispatched, by which time the grid's press has run.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

#include "common/message.h"

#include "platform/grid/gridwidget.h"

class GridModel;
class GridWidget;
class QComboBox;
class QLineEdit;
class QWidget;

class CellEditor : public QObject {
  Q_OBJECT
 public:
  // Where Enter moves after storing.
  enum class EnterMove {
    // Down the column; from the last input row to the first input row of
    // the next column; the last input cell stays.
    DownThenNextColumn,
    // Down the column; from the last input row back to the first one.
    DownWrapSameColumn,
  };
  // Which arrow keys move the current cell (never storing).
  enum class ArrowKeys {
    AllFour,  // up/down inside the input rows, left/right with wrap to the next row
    UpDown,   // up/down only; left/right stay with the box
    None,     // the box keeps every arrow key (a combo box steps through its list)
  };
  // Text written into cell (row, col) of `grid` on Enter; `text` is already
  // trimmed of leading and trailing blanks.
  using StoreRule = std::function<QString(const GridModel& grid, int row, int col, const QString& text)>;

  // Where a key moves the current cell, for grids whose moves no fixed rule
  // says (rows skipped, a row added at the end, a move refused with a word).
  struct Move {
    int row = 0;
    int col = 0;
    bool reload = true;                  // the box shows the new cell's text
    std::optional<CalcMessage> message;  // shown after the move
  };
  // Enter, after the store: the cell to go to. The rule may change the grid
  // (add a row).
  using EnterRule = std::function<Move(GridModel& grid, int row, int col)>;
  // An arrow key (Qt::Key_Up ... Key_Right): the cell to go to, or nothing
  // when the key is not the editor's (the box keeps it).
  using ArrowRule = std::function<std::optional<Move>(GridModel& grid, int key, int row, int col)>;
  // What a press in the grid does, given the cell now current and the press
  // position in grid pixels.
  enum class Press { Show, Hide, Ignore };
  using PressRule =
      std::function<Press(const GridModel& grid, int row, int col, const QPoint& pos)>;

  struct Options {
    int firstRow = 1;        // r0: the first input row
    int lastRowOffset = 1;   // r1 = grid rows - lastRowOffset
    int firstCol = 1;        // the first input column
    int lastColOffset = 1;   // last input column = grid cols - lastColOffset
    // > 0: a press shows the editor only when its y is less than bandFactor
    // times the current cell's height; lower presses hide it.
    double bandFactor = 0;
    StoreRule store;         // empty: the trimmed text as typed
    EnterMove enterMove = EnterMove::DownThenNextColumn;
    ArrowKeys arrows = ArrowKeys::AllFour;
    // The box follows the grid's cell changes: " " on LeaveCell, the new
    // cell's text on EnterCell.
    bool followCell = true;
    // Losing the focus (other than to the grid's own press) moves the current
    // cell one column on, wrapping to the first input column of the next row,
    // without storing.
    bool advanceOnFocusLoss = true;
    // Presses set gGridClicked; the loss of focus consumes it.
    bool useClickFlag = true;
    // The right button asks to delete the sample column under the mouse:
    // every non-fixed cell of that column here and in each model of
    // `alsoClear` is emptied. The right button then neither shows nor places
    // the editor.
    bool rightClickDeletesColumn = false;
    QList<GridModel*> alsoClear;
    // Rules that replace the built-in moves and press handling when set.
    EnterRule enterRule;
    ArrowRule arrowRule;
    PressRule pressRule;
    // A press that shows the editor selects the cell's whole text.
    bool selectOnPress = true;
  };

  // `box` must be a QLineEdit or an editable QComboBox; it is hidden until a
  // press in the grid's band shows it.
  CellEditor(QWidget* box, GridWidget* grid, Options options, QObject* parent = nullptr);

  QWidget* box() const { return box_; }
  GridWidget* grid() const { return grid_; }
  const Options& options() const { return options_; }

  // The input area of the grid as it stands now.
  int firstRow() const;
  int lastRow() const;
  int firstCol() const;
  int lastCol() const;

  QString text() const;
  void setText(const QString& text);

  // Lays the box over the grid's current cell, brings it to the front and
  // gives it the focus when it is visible.
  void place();
  // Shows the box over the current cell with the cell's text (selected
  // unless told otherwise).
  void showAtCurrent(bool select = true);
  // Hides the box; nothing is stored.
  void hideEditor();
  // Hides this editor and every linked one (Escape).
  void hideWithPeers();
  // Links two editors of one window: each hides the other on a press in its
  // own grid and on Escape.
  void linkPeer(CellEditor* other);

  // Why each part happens is in Options; these run the same steps as the
  // events do, for windows that drive the editor themselves.
  void handleGridPress(Qt::MouseButton button, const QPoint& pos);
  void storeAndAdvance();

 signals:
  // Enter stored the box's text into (row, col).
  void stored(int row, int col);
  // Escape hid the editors.
  void escapePressed();
  // The right-button deletion emptied sample column `col`.
  void columnDeleted(int col);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleKey(class QKeyEvent* event);
  bool moveByArrow(int key);
  void focusLost();
  void deleteColumnAt(const QPoint& pos);
  void applyMove(const Move& move);
  void selectAllText();
  QString cellText() const;

  QPointer<QWidget> box_;
  QLineEdit* line_ = nullptr;
  QComboBox* combo_ = nullptr;
  QPointer<GridWidget> grid_;
  Options options_;
  QList<QPointer<CellEditor>> peers_;
};
