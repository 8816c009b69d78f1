/*
 * Draws a GridModel inside a scroll area and moves its current cell by mouse and keyboard.
 * relayout turns the model's twip widths and heights into pixel edge tables (colX_, rowY_), and
 * every geometry query, hit test and paint reads those tables, so relayout has to run whenever the
 * model's counts or sizes change. Model signals either just repaint or call relayout, and
 * current-cell moves become leaveCell/enterCell. Fixed rows and columns are placed at their
 * content position, while other cells are shifted by the scroll bar values. Painting clips the
 * grid into four blocks so that scrolled cells never cover the fixed strips.
 */
#include "platform/grid/gridwidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/colors.h"
#include "common/numbers.h"
#include "common/twips.h"

namespace {

// Content that overruns the view by no more than this many pixels is cut off
// rather than given a scroll bar: grids sized to their cells in twips often
// come out a pixel or two larger after rounding.
constexpr int kScrollSlackPx = 3;
constexpr int kTextPaddingPx = 3;

// Colours for data grid lines, header grid lines, the light raised edge of header cells, and the
// border around the whole view.
const QColor kDataLine(200, 200, 200);
const QColor kFixedLine(150, 150, 150);
const QColor kFixedLight(255, 255, 255);
const QColor kOuterBorder(130, 135, 144);

// Explicit alignments map straight to Qt flags; only AlignDefault looks at the text.
Qt::Alignment HorizontalAlignment(GridModel::Align a, const QString& text) {
  switch (a) {
    case GridModel::AlignLeft: return Qt::AlignLeft;
    case GridModel::AlignCenter: return Qt::AlignHCenter;
    case GridModel::AlignRight: return Qt::AlignRight;
    case GridModel::AlignDefault: break;
  }
  // General alignment: numbers to the right, other text to the left.
  return num::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
}

// "\r\n" is replaced before lone "\r", so "a\r\nb" becomes "a\nb" and not "a\n\nb".
QString DisplayText(QString t) {
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar(u'\r'), QChar(u'\n'));
  return t;
}

// Index of the band [edges[i], edges[i+1]) holding position v, clamped.
int BandAt(const QVector<int>& edges, int v) {
  // upper_bound finds the first edge above v. With edges {0,64,128}, v=64 gives index 2, so band
  // 1; v=500 gives 3-1=2, clamped to 1. With fewer than two edges the band is 0.
  const auto it = std::upper_bound(edges.begin(), edges.end(), v);
  return std::clamp(int(it - edges.begin()) - 1, 0, std::max(int(edges.size()) - 2, 0));
}

}  // namespace

GridWidget::GridWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  // Parented to the widget, so it is deleted with the widget.
  model_ = new GridModel(2, 2, 1, 1, this);
  init();
}

GridWidget::GridWidget(GridModel* model, QWidget* parent) : QAbstractScrollArea(parent) {
  // A null model gets the same default model as the other constructor.
  model_ = model ? model : new GridModel(2, 2, 1, 1, this);
  init();
}

GridWidget::~GridWidget() {
  // No fallback model while the grid itself is going away.
  if (model_) disconnect(model_, nullptr, this, nullptr);
}

void GridWidget::init() {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  // paintEvent fills the whole viewport before drawing, so Qt need not clear it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(16);
  // Signals are connected before the first relayout, so later model changes are not missed.
  connectModel();
  relayout();
}

void GridWidget::setModel(GridModel* model) {
  // A null model or the current one changes nothing.
  if (!model || model == model_) return;
  if (model_) {
    // Disconnecting first keeps the old model's destroyed signal from replacing the new model with
    // a fallback.
    disconnect(model_, nullptr, this, nullptr);
    // Only a model parented to this grid is deleted; a caller-owned model is left alone.
    if (model_->parent() == this) model_->deleteLater();
  }
  model_ = model;
  connectModel();
  relayout();
}

void GridWidget::connectModel() {
  // A text change only needs a repaint; the edges stay the same.
  connect(model_, &GridModel::cellChanged, this, [this](int, int) { viewport()->update(); });
  connect(model_, &GridModel::layoutChanged, this, &GridWidget::relayout);
  connect(model_, &GridModel::currentAboutToChange, this, [this](int, int) { emit leaveCell(); });
  connect(model_, &GridModel::currentChanged, this, [this](int, int) {
    viewport()->update();
    emit enterCell();
  });
  connect(model_, &QObject::destroyed, this, [this] {
    // A shared model went away: fall back to an empty one of our own.
    model_ = new GridModel(0, 0, 0, 0, this);
    connectModel();
    relayout();
  });
}

void GridWidget::setHighlightCurrent(bool on) {
  highlightCurrent_ = on;
  viewport()->update();
}

void GridWidget::relayout() {
  const int nc = model_->cols(), nr = model_->rows();
  colX_.resize(nc + 1);
  rowY_.resize(nr + 1);
  // Edges come from the running sum in twips, so rounding never drifts.
  double tw = 0;
  colX_[0] = 0;
  for (int c = 0; c < nc; ++c) {
    tw += std::max(model_->colWidth(c), 0);
    colX_[c + 1] = twips::ToPx(tw);
  }
  tw = 0;
  rowY_[0] = 0;
  for (int r = 0; r < nr; ++r) {
    tw += std::max(model_->rowHeight(r), 0);
    rowY_[r + 1] = twips::ToPx(tw);
  }
  updateScrollBars();
  // sizeHint depends on the last edges.
  updateGeometry();
  viewport()->update();
}

void GridWidget::updateScrollBars() {
  // Decide both bars from the whole area, so that a bar shown while the
  // widget was still small does not keep itself alive by narrowing the view.
  const int frame = 2 * frameWidth();
  int availW = width() - frame, availH = height() - frame;
  const int totalW = colX_.last(), totalH = rowY_.last();
  // Bar thicknesses come from size hints because the bars may be hidden right now.
  const int barH = horizontalScrollBar()->sizeHint().height();
  const int barW = verticalScrollBar()->sizeHint().width();
  const bool hOff = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
  const bool vOff = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
  bool needH = !hOff && totalW - availW > kScrollSlackPx;
  bool needV = !vOff && totalH - availH > kScrollSlackPx;
  // A horizontal bar takes height away, which can make a vertical bar needed. That bar in turn
  // takes width away, so the horizontal check runs once more. Example: view 300x200, content
  // 310x195, bars 16 px: H is needed (10 > 3), availH becomes 184, V is then needed (11 > 3), and
  // availW becomes 284.
  if (needH) availH -= barH;
  if (!needV && !vOff && totalH - availH > kScrollSlackPx) needV = true;
  if (needV) availW -= barW;
  if (!needH && !hOff && totalW - availW > kScrollSlackPx) {
    needH = true;
    availH -= barH;
  }
  // A range of 0 hides an as-needed bar; a needed bar gets at least 1.
  horizontalScrollBar()->setRange(0, needH ? std::max(totalW - availW, 1) : 0);
  verticalScrollBar()->setRange(0, needV ? std::max(totalH - availH, 1) : 0);
  // Only the part beside the fixed strip scrolls, so a page is the view minus the fixed size.
  horizontalScrollBar()->setPageStep(std::max(availW - fixedWidth(), 1));
  verticalScrollBar()->setPageStep(std::max(availH - fixedHeight(), 1));
}

int GridWidget::fixedWidth() const {
  // Clamping keeps the index inside colX_ when the fixed count is larger than the column count.
  return colX_[std::clamp(model_->fixedCols(), 0, model_->cols())];
}

int GridWidget::fixedHeight() const {
  return rowY_[std::clamp(model_->fixedRows(), 0, model_->rows())];
}

int GridWidget::viewX(int c) const {
  // A scroll value of v shows the data column that starts at content x = fixedWidth + v right
  // after the fixed strip.
  return c < model_->fixedCols() ? colX_[c] : colX_[c] - horizontalScrollBar()->value();
}

int GridWidget::viewY(int r) const {
  return r < model_->fixedRows() ? rowY_[r] : rowY_[r] - verticalScrollBar()->value();
}

int GridWidget::columnPixels(int c) const {
  // The band includes the column's right grid line.
  return (c < 0 || c >= model_->cols()) ? 0 : colX_[c + 1] - colX_[c];
}

int GridWidget::rowPixels(int r) const {
  return (r < 0 || r >= model_->rows()) ? 0 : rowY_[r + 1] - rowY_[r];
}

QRect GridWidget::cellRect(int r, int c) const {
  if (!model_->inRange(r, c)) return QRect();
  // Viewport coordinates are moved into the grid widget's own coordinates.
  const QPoint origin = viewport()->pos();
  // One pixel is taken off each size to leave out the right and bottom grid lines.
  return QRect(origin.x() + viewX(c), origin.y() + viewY(r), std::max(columnPixels(c) - 1, 0),
               std::max(rowPixels(r) - 1, 0));
}

bool GridWidget::cellAt(const QPoint& gridPos, int* r, int* c) const {
  // Undoes the viewport offset added by cellRect and the mouse handlers.
  const QPoint p = gridPos - viewport()->pos();
  if (p.x() < 0 || p.y() < 0 || p.x() >= viewport()->width() || p.y() >= viewport()->height())
    return false;
  if (model_->rows() == 0 || model_->cols() == 0) return false;
  const int fw = fixedWidth(), fh = fixedHeight();
  // Points over the fixed strip are not scrolled; all others are moved into content coordinates.
  const int cx = p.x() < fw ? p.x() : p.x() + horizontalScrollBar()->value();
  const int cy = p.y() < fh ? p.y() : p.y() + verticalScrollBar()->value();
  // The empty area to the right of or below the last cell hits nothing.
  if (cx >= colX_.last() || cy >= rowY_.last()) return false;
  int col = BandAt(colX_, cx), rw = BandAt(rowY_, cy);
  // Zero-width columns and rows are never hit.
  while (col < model_->cols() - 1 && columnPixels(col) == 0) ++col;
  while (rw < model_->rows() - 1 && rowPixels(rw) == 0) ++rw;
  if (r) *r = rw;
  if (c) *c = col;
  return true;
}

bool GridWidget::isDataCell(int r, int c) const {
  return model_->inRange(r, c) && r >= model_->fixedRows() && c >= model_->fixedCols();
}

void GridWidget::ensureCellVisible(int r, int c) {
  if (!model_->inRange(r, c)) return;
  const QSize vs = viewport()->size();
  if (c >= model_->fixedCols()) {
    QScrollBar* h = horizontalScrollBar();
    int v = h->value();
    const int left = colX_[c] - v, right = colX_[c + 1] - v;
    // A cell hidden under the fixed strip is scrolled so that it starts just after the strip. A
    // cell past the right edge is aligned to that edge, but never further than left-aligning it,
    // so a cell wider than the view shows its left part. Example: fw=64, edges 300..400, view 250,
    // v=0 gives min(150, 236) = 150. QScrollBar::setValue clamps to the range.
    if (left < fixedWidth()) v = colX_[c] - fixedWidth();
    else if (right > vs.width()) v = std::min(colX_[c + 1] - vs.width(), colX_[c] - fixedWidth());
    h->setValue(v);
  }
  if (r >= model_->fixedRows()) {
    QScrollBar* s = verticalScrollBar();
    int v = s->value();
    const int top = rowY_[r] - v, bottom = rowY_[r + 1] - v;
    if (top < fixedHeight()) v = rowY_[r] - fixedHeight();
    else if (bottom > vs.height()) v = std::min(rowY_[r + 1] - vs.height(), rowY_[r] - fixedHeight());
    s->setValue(v);
  }
}

QSize GridWidget::sizeHint() const {
  // Content plus the 1-pixel border on each side, capped at 800x600.
  return QSize(std::min(colX_.last() + 2, 800), std::min(rowY_.last() + 2, 600));
}

QSize GridWidget::minimumSizeHint() const { return QSize(40, 20); }

void GridWidget::paintCell(QPainter& p, int r, int c, const QRect& cell) const {
  const bool fixed = r < model_->fixedRows() || c < model_->fixedCols();
  // The fill leaves the last column and row of pixels for the grid lines drawn next.
  p.fillRect(cell.adjusted(0, 0, -1, -1), vb::Color(model_->backColor(r, c)));
  p.setPen(fixed ? kFixedLine : kDataLine);
  p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
  p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
  if (fixed) {
    // Header cells get a light inner edge, so they read as raised.
    p.setPen(kFixedLight);
    p.drawLine(cell.left(), cell.top(), cell.right() - 1, cell.top());
    p.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom() - 1);
  }
  const QString text = model_->text(r, c);
  if (text.isEmpty()) return;
  // Text is inset on both sides and stays above the bottom grid line; cells too small for that get
  // no text.
  const QRect textRect = cell.adjusted(kTextPaddingPx, 0, -kTextPaddingPx, -1);
  if (textRect.width() <= 0 || textRect.height() <= 0) return;
  p.setPen(palette().color(QPalette::Text));
  p.drawText(textRect,
             int(HorizontalAlignment(model_->cellAlignment(r, c), text) | Qt::AlignVCenter),
             DisplayText(text));
}

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QRect view = viewport()->rect();
  p.fillRect(view, palette().color(QPalette::Window));
  const int nr = model_->rows(), nc = model_->cols();
  if (nr == 0 || nc == 0) {
    p.setPen(kOuterBorder);
    p.drawRect(view.adjusted(0, 0, -1, -1));
    return;
  }
  // Fixed counts are clamped to the grid so that fixed-only grids index safely.
  const int fr = std::min(model_->fixedRows(), nr), fc = std::min(model_->fixedCols(), nc);
  const int fw = fixedWidth(), fh = fixedHeight();
  const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();

  // Visible ranges of the scrolling rows and columns.
  const int c0 = std::max(fc, BandAt(colX_, fw + hs));
  const int c1 = BandAt(colX_, view.width() + hs);
  const int r0 = std::max(fr, BandAt(rowY_, fh + vs));
  const int r1 = BandAt(rowY_, view.height() + vs);

  auto cellBox = [&](int r, int c) {
    // Unlike cellRect, the box includes the grid-line pixels, because paintCell draws those lines
    // itself.
    return QRect(viewX(c), viewY(r), columnPixels(c), rowPixels(r));
  };
  auto paintBlock = [&](const QRect& clip, int ra, int rb, int ca, int cb) {
    if (clip.isEmpty()) return;
    p.save();
    // The clip keeps partly scrolled cells from drawing over the neighbouring strip.
    p.setClipRect(clip);
    for (int r = ra; r <= rb; ++r) {
      if (rowPixels(r) == 0) continue;
      for (int c = ca; c <= cb; ++c)
        if (columnPixels(c) > 0) paintCell(p, r, c, cellBox(r, c));
    }
    // Merged runs: neighbours with the same text are painted over as one
    // cell, its text placed as the first cell's.
    ra = std::max(ra, 0);
    ca = std::max(ca, 0);
    rb = std::min(rb, nr - 1);
    cb = std::min(cb, nc - 1);
    for (int r = ra; r <= rb; ++r) {
      if (!model_->mergeRow(r)) continue;
      for (int c = ca; c <= cb;) {
        int e = c;
        const QString t = model_->text(r, c);
        while (!t.isEmpty() && e + 1 <= cb && model_->text(r, e + 1) == t) ++e;
        if (e > c) paintCell(p, r, c, cellBox(r, c).united(cellBox(r, e)));
        c = e + 1;
      }
    }
    for (int c = ca; c <= cb; ++c) {
      if (!model_->mergeCol(c)) continue;
      for (int r = ra; r <= rb;) {
        int e = r;
        const QString t = model_->text(r, c);
        while (!t.isEmpty() && e + 1 <= rb && model_->text(e + 1, c) == t) ++e;
        if (e > r) paintCell(p, r, c, cellBox(r, c).united(cellBox(e, c)));
        r = e + 1;
      }
    }
    p.restore();
  };
  const QRect dataClip(fw, fh, view.width() - fw, view.height() - fh);
  // Each block is drawn only when it has cells; the header strips are drawn only when fixed rows
  // or columns exist.
  if (r0 < nr && c0 < nc) paintBlock(dataClip, r0, r1, c0, c1);
  if (fr > 0 && c0 < nc) paintBlock(QRect(fw, 0, view.width() - fw, fh), 0, fr - 1, c0, c1);
  if (fc > 0 && r0 < nr) paintBlock(QRect(0, fh, fw, view.height() - fh), r0, r1, 0, fc - 1);
  if (fr > 0 && fc > 0) paintBlock(QRect(0, 0, fw, fh), 0, fr - 1, 0, fc - 1);

  // The current cell: a highlight ring on its grid lines, and an inner ring
  // while the grid itself has the keyboard focus.
  const int cr = model_->row(), cc = model_->col();
  // Only a data cell of nonzero size gets the ring. The data clip stops a partly scrolled current
  // cell from being framed over the headers.
  if (highlightCurrent_ && isDataCell(cr, cc) && rowPixels(cr) > 0 && columnPixels(cc) > 0) {
    const QRect box = cellBox(cr, cc);
    p.save();
    p.setClipRect(dataClip);
    const QColor hl = palette().color(QPalette::Highlight);
    p.setPen(hl);
    // Shifted by one pixel, the 1-pixel pen lands on the cell's own grid lines: left and top on
    // the neighbours' lines, right and bottom on this cell's lines.
    p.drawRect(box.adjusted(-1, -1, -1, -1));
    // The inner ring sits just inside those lines.
    if (hasFocus()) p.drawRect(box.adjusted(0, 0, -2, -2));
    p.restore();
  }
  p.setPen(kOuterBorder);
  // The border is drawn last, over every cell.
  p.drawRect(view.adjusted(0, 0, -1, -1));
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The edges do not depend on the widget size, so only the bars need recomputing.
  updateScrollBars();
}

// Pixels are not moved, because the fixed strips must stay put; paintEvent reads the new bar
// values.
void GridWidget::scrollContentsBy(int, int) { viewport()->update(); }

void GridWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Painting uses the palette's Text, Window and Highlight colours.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
    viewport()->update();
}

void GridWidget::moveCurrent(int r, int c) {
  // Out-of-range and fixed targets are refused. The model's change signals produce leaveCell and
  // enterCell before the scroll.
  if (!isDataCell(r, c)) return;
  model_->setCurrent(r, c);
  ensureCellVisible(r, c);
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  // Viewport coordinates become grid coordinates, the space cellAt and the signals use.
  const QPoint pos = event->position().toPoint() + viewport()->pos();
  int r = -1, c = -1;
  if (cellAt(pos, &r, &c) && isDataCell(r, c)) moveCurrent(r, c);
  // Sent for every press, after any move, including presses beside the cells.
  emit mouseDown(event->button(), event->modifiers(), pos);
  event->accept();
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() + viewport()->pos();
  emit mouseUp(event->button(), event->modifiers(), pos);
  event->accept();
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  // keyDown always comes first; keyPress follows only for printable text.
  emit keyDown(event->key(), event->modifiers());
  if (!event->text().isEmpty() && event->text().at(0).isPrint()) emit keyPress(event->text());
  if (!keyNavigation_) {
    // With navigation off, every key goes to the scroll area's own handling.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int fr = model_->fixedRows(), fc = model_->fixedCols();
  const int nr = model_->rows(), nc = model_->cols();
  int r = model_->row(), c = model_->col();
  // A current cell left on a fixed cell by code starts from the first data cell.
  r = std::max(r, fr);
  c = std::max(c, fc);
  // A page is the number of rows of the current row's height that fit below the fixed strip: a
  // view of 200 px, a strip of 20 px and rows of 18 px give 10. min() guards a start row past the
  // last row.
  const int pageRows = std::max(1, (viewport()->height() - fixedHeight()) /
                                       std::max(1, rowPixels(std::min(r, nr - 1))));
  switch (event->key()) {
    case Qt::Key_Up: r = std::max(fr, r - 1); break;
    case Qt::Key_Down: r = std::min(nr - 1, r + 1); break;
    case Qt::Key_Left: c = std::max(fc, c - 1); break;
    case Qt::Key_Right: c = std::min(nc - 1, c + 1); break;
    case Qt::Key_Home: c = fc; if (event->modifiers() & Qt::ControlModifier) r = fr; break;
    case Qt::Key_End: c = nc - 1; if (event->modifiers() & Qt::ControlModifier) r = nr - 1; break;
    case Qt::Key_PageUp: r = std::max(fr, r - pageRows); break;
    case Qt::Key_PageDown: r = std::min(nr - 1, r + pageRows); break;
    default:
      // Keys the grid does not navigate with go to the scroll area.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Fails silently when the target is not a data cell, for example when the grid has no data rows.
  moveCurrent(r, c);
  event->accept();
}

void GridWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The inner focus ring depends on hasFocus, so a focus change needs a repaint.
  viewport()->update();
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}
