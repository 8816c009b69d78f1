#include "shell/celleditor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "common/text.h"
#include "common/state.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"

CellEditor::CellEditor(QWidget* box, GridWidget* grid, Options options, QObject* parent)
    : QObject(parent), box_(box), grid_(grid), options_(std::move(options)) {
  if (!box || !grid) return;
  line_ = qobject_cast<QLineEdit*>(box);
  combo_ = qobject_cast<QComboBox*>(box);
  if (combo_) {
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
  }
  if (line_) line_->setFrame(false);
  box->hide();
  box->installEventFilter(this);

  connect(grid, &GridWidget::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint& pos) { handleGridPress(b, pos); });
  if (options_.followCell) {
    connect(grid, &GridWidget::leaveCell, this, [this] { setText(QStringLiteral(" ")); });
    connect(grid, &GridWidget::enterCell, this, [this] { setText(cellText()); });
  }
}

int CellEditor::firstRow() const { return options_.firstRow; }
int CellEditor::lastRow() const { return grid_->rows() - options_.lastRowOffset; }
int CellEditor::firstCol() const { return options_.firstCol; }
int CellEditor::lastCol() const { return grid_->cols() - options_.lastColOffset; }

QString CellEditor::text() const {
  if (line_) return line_->text();
  if (combo_) return combo_->currentText();
  return QString();
}

void CellEditor::setText(const QString& text) {
  if (line_) line_->setText(text);
  else if (combo_) combo_->setEditText(text);
}

QString CellEditor::cellText() const { return grid_->text(grid_->row(), grid_->col()); }

void CellEditor::selectAllText() {
  if (line_) line_->selectAll();
  else if (combo_ && combo_->lineEdit()) combo_->lineEdit()->selectAll();
}

void CellEditor::place() {
  if (!box_ || !grid_) return;
  const QRect cell = grid_->cellRect(grid_->row(), grid_->col());
  if (!cell.isValid()) return;
  QWidget* parent = box_->parentWidget();
  QPoint topLeft = cell.topLeft();
  if (parent && parent != grid_) {
    topLeft = parent->isAncestorOf(grid_) ? grid_->mapTo(parent, topLeft)
                                          : parent->mapFromGlobal(grid_->mapToGlobal(topLeft));
  }
  if (combo_) {
    // A combo box keeps its own height, centred on the cell.
    const int h = box_->height();
    box_->setGeometry(topLeft.x(), topLeft.y() + (cell.height() - h) / 2, cell.width(), h);
  } else {
    box_->setGeometry(QRect(topLeft, cell.size()));
  }
  box_->raise();
  // A hidden box cannot take the focus; the request is then dropped.
  if (!box_->isHidden() && box_->isEnabled()) box_->setFocus(Qt::OtherFocusReason);
}

void CellEditor::showAtCurrent(bool select) {
  if (!box_) return;
  box_->show();
  setText(cellText());
  if (select) selectAllText();
  place();
}

void CellEditor::hideEditor() {
  if (box_) box_->hide();
}

void CellEditor::hideWithPeers() {
  hideEditor();
  for (const auto& p : peers_)
    if (p) p->hideEditor();
}

void CellEditor::linkPeer(CellEditor* other) {
  if (!other || other == this) return;
  if (!peers_.contains(other)) peers_.append(other);
  if (!other->peers_.contains(this)) other->peers_.append(this);
}

void CellEditor::handleGridPress(Qt::MouseButton button, const QPoint& pos) {
  if (!box_ || !grid_) return;
  if (options_.useClickFlag) gGridClicked = true;
  if (button == Qt::RightButton && options_.rightClickDeletesColumn) {
    deleteColumnAt(pos);
    return;
  }
  if (options_.pressRule) {
    switch (options_.pressRule(*grid_->model(), grid_->row(), grid_->col(), pos)) {
      case Press::Show:
        for (const auto& p : peers_)
          if (p) p->hideEditor();
        showAtCurrent(options_.selectOnPress);
        break;
      case Press::Hide:
        hideEditor();
        break;
      case Press::Ignore:
        break;
    }
    return;
  }
  const int c = grid_->col();
  if (c < firstCol() || c > lastCol()) {
    // Another editor of this grid serves that column.
    hideEditor();
    return;
  }
  for (const auto& p : peers_)
    if (p) p->hideEditor();
  // The band is measured in twips from the grid's top, against the current
  // row's height.
  const double yTw = twips::FromPx(pos.y());
  if (options_.bandFactor > 0 &&
      yTw >= options_.bandFactor * grid_->model()->rowHeight(grid_->row())) {
    hideEditor();
    return;
  }
  showAtCurrent(options_.selectOnPress);
}

void CellEditor::applyMove(const Move& move) {
  GridModel* m = grid_->model();
  // A rule may have moved the current cell itself; the cell it names is
  // scrolled into view either way.
  if (m->inRange(move.row, move.col)) {
    if (move.row != m->row() || move.col != m->col()) m->setCurrent(move.row, move.col);
    grid_->ensureCellVisible(move.row, move.col);
  }
  if (move.reload) setText(cellText());
  if (move.message)
    dlg::MsgBox(move.message->text, dlg::Buttons::Ok, dlg::Icon::Information, move.message->title,
                box_ ? box_->window() : nullptr);
}

void CellEditor::deleteColumnAt(const QPoint& pos) {
  // The sample column is the first whose right edge lies beyond the press,
  // counting the samples at the width of the first one; a press on the
  // caption column gives the first sample.
  GridModel* m = grid_->model();
  const double xTw = twips::FromPx(pos.x());
  const double captionTw = m->colWidth(0);
  const double sampleTw = m->colWidth(firstCol());
  int target = -1;
  for (int c = firstCol(); c <= lastCol(); ++c) {
    if (xTw - captionTw < c * sampleTw) {
      target = c;
      break;
    }
  }
  if (target < 0) return;  // beside the last sample: nothing to delete
  const dlg::Answer a = dlg::MsgBox(QStringLiteral("คุณต้องการลบข้อมูลคอมลัมภ์นี้ใช่หรือไม่?"),
                                    dlg::Buttons::OkCancel, dlg::Icon::None,
                                    QStringLiteral("ยืนยันการลบ"), box_->window());
  if (a != dlg::Answer::Ok) return;
  auto clear = [target](GridModel* g) {
    if (!g) return;
    for (int r = g->fixedRows(); r < g->rows(); ++r) g->setText(r, target, QString());
  };
  clear(m);
  for (GridModel* g : options_.alsoClear) clear(g);
  emit columnDeleted(target);
}

void CellEditor::storeAndAdvance() {
  GridModel* m = grid_->model();
  int r = grid_->row(), c = grid_->col();
  const QString typed = TrimBlanks(text());
  const QString value = options_.store ? options_.store(*m, r, c, typed) : typed;
  m->setText(r, c, value);
  emit stored(r, c);

  if (options_.enterRule) {
    applyMove(options_.enterRule(*m, r, c));
    selectAllText();
    place();
    return;
  }
  const int r0 = firstRow(), r1 = lastRow();
  switch (options_.enterMove) {
    case EnterMove::DownThenNextColumn:
      if (r < r1) ++r;
      else if (r == r1 && c < lastCol()) { r = r0; ++c; }
      break;
    case EnterMove::DownWrapSameColumn:
      r = r < r1 ? r + 1 : r0;
      break;
  }
  m->setCurrent(r, c);
  grid_->ensureCellVisible(r, c);
  setText(cellText());
  selectAllText();
  place();
}

bool CellEditor::moveByArrow(int key) {
  GridModel* m = grid_->model();
  if (options_.arrowRule) {
    const std::optional<Move> move = options_.arrowRule(*m, key, m->row(), m->col());
    if (!move) return false;
    applyMove(*move);
    return true;
  }
  const int r0 = firstRow(), r1 = lastRow(), c0 = firstCol(), cl = lastCol();
  int r = m->row(), c = m->col();
  bool reload = false;
  switch (key) {
    case Qt::Key_Up:
      if (r > r0) { --r; reload = true; }
      break;
    case Qt::Key_Down:
      if (r < r1) { ++r; reload = true; }
      break;
    case Qt::Key_Left:
      if (options_.arrows != ArrowKeys::AllFour) return false;
      if (c > c0) { --c; reload = true; }
      break;
    case Qt::Key_Right:
      if (options_.arrows != ArrowKeys::AllFour) return false;
      if (r <= r1 && c < cl) ++c;
      else if (r < r1 && c == cl) { ++r; c = c0; }
      reload = true;  // the box reloads after Right even when nothing moved
      break;
    default:
      return false;
  }
  applyMove({r, c, reload, std::nullopt});
  return true;
}

bool CellEditor::handleKey(QKeyEvent* event) {
  const int key = event->key();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const bool mine = options_.arrows != ArrowKeys::None && moveByArrow(key);
      place();
      // Up and Down are the editor's own; Left and Right still move the
      // caret in the box. A combo box without arrow moves keeps them all.
      return mine && (key == Qt::Key_Up || key == Qt::Key_Down);
    }
    case Qt::Key_Escape:
      hideWithPeers();
      emit escapePressed();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      storeAndAdvance();
      return true;
    default:
      place();
      return false;
  }
}

void CellEditor::focusLost() {
  if (!box_ || !grid_) return;
  if (options_.useClickFlag && gGridClicked) {
    // The focus went to a grid under the mouse; its press placed the editor.
    gGridClicked = false;
    return;
  }
  if (!options_.advanceOnFocusLoss) return;
  GridModel* m = grid_->model();
  int r = m->row(), c = m->col();
  if (c < lastCol()) {
    ++c;
  } else {
    c = firstCol();
    r = r < lastRow() ? r + 1 : firstRow();
  }
  m->setCurrent(r, c);
  grid_->ensureCellVisible(r, c);
  setText(cellText());
  place();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut: {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
      // Another window or a popup taking the keyboard is no loss of focus
      // inside this window.
      if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) break;
      // Handled once the event that moved the focus (a grid press) is done.
      QMetaObject::invokeMethod(this, &CellEditor::focusLost, Qt::QueuedConnection);
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
