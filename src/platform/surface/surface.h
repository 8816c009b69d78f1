#pragma once
// A drawing surface with the picture-box and printer drawing model: a
// coordinate system in twips (or a user scale), a current position where the
// next text goes, a font, colours, pen width and style, fill style and
// colour, and the drawing operations text, line, box, filled box, circle,
// point and picture.
//
// Two backends: ImageSurface (picture boxes, the preview page) and
// PrinterSurface (the printer, or a PDF file). A page routine takes a
// Surface& and draws the same calls on either.
//
// Units:
// - Coordinates, widths and heights are in scale units: twips from the top
//   left corner of the drawable area unless a user scale is set.
// - Font sizes are in points; text is measured on one fixed reference, so a
//   text has the same width on every surface.
// - DrawWidth and created font heights are in device pixels: screen pixels on
//   an image surface, printer dots (600 dpi) on the printer.
//
// Text is placed by its top left corner at (CurrentX, CurrentY). print()
// with LineEnd::Stay moves CurrentX past the text; LineEnd::NewLine puts
// CurrentX back at the left edge (ScaleLeft) and moves CurrentY down one line
// of the current font.

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/surface/picture.h"

class QPainter;

namespace surface {

struct MeasuredFont;

enum class LineEnd { Stay, NewLine };  // Stay: the print ends with ";"
enum class LineForm { Segment, Box, FilledBox };  // Line, Line ... B, Line ... BF

enum class DrawStyle {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Invisible = 5,
  InsideSolid = 6,
};

enum class FillStyle {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};

// The font of the following text and text measures.
struct FontSpec {
  QString name = QStringLiteral("MS Sans Serif");  // a Windows face name (see fonts::ProfileFor)
  double size = 8.25;                              // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int escapement = 0;  // tenths of a degree, counter-clockwise; 900 = text reads upwards
  // A created font: > 0 gives the character cell height in device pixels
  // (the size is then ignored), and weight 100..900 overrides bold (0 = bold decides).
  double cellHeightPx = 0;
  int weight = 0;

  bool operator==(const FontSpec&) const = default;
};

// The colour argument of line, circle and pset: a colour, or none for the
// fore colour. Bare numbers are refused at compile time: the old &HBBGGRR
// literals go through vb::Color(), never straight into a QColor.
class ColorArg {
 public:
  ColorArg() = default;
  ColorArg(std::nullopt_t) {}
  ColorArg(const QColor& c) : color_(c) {}
  ColorArg(Qt::GlobalColor c) : color_(QColor(c)) {}
  ColorArg(std::optional<QColor> c) : color_(std::move(c)) {}
  template <typename T>
    requires std::is_arithmetic_v<T>
  ColorArg(T) = delete;
  QColor valueOr(const QColor& fallback) const { return color_.value_or(fallback); }

 private:
  std::optional<QColor> color_;
};

// What a recording surface keeps of each call.
struct DrawRecord {
  enum class Kind { Text, Segment, Box, FilledBox, Circle, Point, Picture, Clear, NewPage };
  Kind kind = Kind::Text;
  int page = 1;
  QString text;      // Text
  QPointF at;        // Text: top left; Circle, Point: centre; Picture: top left
  QLineF line;       // Segment, Box, FilledBox: the two points as given
  QRectF bounds;     // what the call covers, in scale units (normalised)
  double radius = 0; // Circle
  FontSpec font;     // Text
  QColor color;      // text, line or outline colour
  int drawWidth = 1;
  DrawStyle drawStyle = DrawStyle::Solid;
  FillStyle fillStyle = FillStyle::Transparent;
  QColor fillColor;
};

class Surface {
 public:
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // --- Size and coordinate system -------------------------------------
  double width() const { return outer_.width(); }    // outer size, twips
  double height() const { return outer_.height(); }
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  // Set the user scale one value at a time. A zero or non-finite value is
  // refused (the scale stays as it was).
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);
  // (x1, y1) is the top left corner, (x2, y2) the bottom right.
  void setScale(double x1, double y1, double x2, double y2);
  // Back to twips from the top left corner of the drawable area.
  void resetScale();
  // On: text sizes and measures are taken in scale units as if one scale
  // unit were a twip (the preview page, whose scale is the printer's twips
  // stretched over the sheet, then measures exactly as the printer).
  void setTextFollowsScale(bool on);
  bool textFollowsScale() const { return textFollowsScale_; }
  // Twips in one device pixel (the unit of DrawWidth).
  double twipsPerPixel() const;

  // --- Current position -------------------------------------------------
  double currentX() const { return cx_; }
  double currentY() const { return cy_; }
  void setCurrentX(double x);
  void setCurrentY(double y);
  void setCurrent(double x, double y) { setCurrentX(x); setCurrentY(y); }

  // --- Font -------------------------------------------------------------
  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& f);
  QString fontName() const { return font_.name; }
  double fontSize() const { return font_.size; }
  bool fontBold() const { return font_.bold; }
  bool fontItalic() const { return font_.italic; }
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);
  void setFontStrikeout(bool on);
  void setFontEscapement(int tenthsOfDegree);
  // On (the default): text leaves what is under it visible. Off: the text's
  // cell is first filled with the back colour.
  void setFontTransparent(bool on) { fontTransparent_ = on; }
  bool fontTransparent() const { return fontTransparent_; }

  // --- Colours and pen --------------------------------------------------
  // Colours are QColors; write the old &HBBGGRR literals through vb::Color().
  QColor foreColor() const { return fore_; }
  void setForeColor(const QColor& c) { fore_ = c; }
  void setForeColor(Qt::GlobalColor c) { fore_ = QColor(c); }
  void setForeColor(unsigned) = delete;  // a bare number is ambiguous: use vb::Color
  QColor backColor() const { return back_; }
  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor& c) { fill_ = c; }
  void setFillColor(Qt::GlobalColor c) { fill_ = QColor(c); }
  void setFillColor(unsigned) = delete;
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels);  // at least 1
  DrawStyle drawStyle() const { return drawStyle_; }
  void setDrawStyle(DrawStyle s) { drawStyle_ = s; }

  // --- Text ---------------------------------------------------------------
  // Width of the text in the current font (the widest line of a text with
  // line breaks), in scale units. Trailing blanks count.
  double textWidth(const QString& text) const;
  // Height of the text's lines in the current font, leading included, in
  // scale units. One line for a text without line breaks (also for "").
  double textHeight(const QString& text = QStringLiteral("n")) const;
  // Prints the text at the current position (see the top of this file). A
  // line break inside the text starts a new line at the left edge.
  void print(const QString& text, LineEnd end = LineEnd::NewLine);
  // Prints a number as a value item: a blank (or "-") before the digits and a
  // blank after them, " 3 ", "-2.5 ".
  void printValue(double value, LineEnd end = LineEnd::NewLine);
  // Ends the line without printing (a bare Print).
  void newLine();

  // --- Graphics -----------------------------------------------------------
  // A segment, a box outline (its inside drawn with the fill style and fill
  // colour) or a filled box (filled with the line's colour), in the given
  // colour or the fore colour. Afterwards the current position is (x2, y2).
  void line(double x1, double y1, double x2, double y2, LineForm form = LineForm::Segment,
            ColorArg color = {});
  // The same from the current position.
  void lineTo(double x2, double y2, LineForm form = LineForm::Segment,
              ColorArg color = {});
  // A circle of the given radius (in units of the x axis), outline in the
  // given colour or the fore colour, inside by the fill style and fill
  // colour. Afterwards the current position is the centre.
  void circle(double x, double y, double radius, ColorArg color = {});
  // A single point, DrawWidth pixels across. Afterwards the current position is the point.
  void pset(double x, double y, ColorArg color = {});
  // Pastes the whole picture stretched into the rectangle (x, y, w, h).
  // A null picture draws nothing. The current position does not move.
  void paintPicture(const Picture& picture, double x, double y, double w, double h);
  // Pastes the part (sx, sy, sw, sh) of the picture, given in the picture's
  // own twips, stretched into (x, y, w, h). A negative width or height
  // mirrors the picture.
  void paintPicture(const Picture& picture, double x, double y, double w, double h, double sx,
                    double sy, double sw, double sh);
  // Erases everything drawn (an image shows its back colour again; the
  // printer keeps what it has printed) and puts the current position at 0, 0.
  virtual void cls();

  // --- Recording ----------------------------------------------------------
  void setRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  const std::vector<DrawRecord>& records() const { return records_; }
  std::vector<DrawRecord> textRecords() const;
  void clearRecords() { records_.clear(); }

  // The page being drawn, from 1 (always 1 on an image).
  int page() const { return page_; }

 protected:
  Surface();
  // Called by the backends when the device area changes: the outer size in
  // twips, the extent in twips and in device pixels of the area the scale
  // spans, and how many device pixels make one DrawWidth pixel.
  void setArea(QSizeF outerTwips, QSizeF areaTwips, QSizeF areaPixels, double pixelScale);
  // The painter to draw with, ready on the right page; null when nothing
  // can be drawn (the calls are then only recorded).
  virtual QPainter* activePainter() = 0;
  // Erases the device (image backends).
  virtual void clearDevice() {}
  void setBackColorValue(const QColor& c) { back_ = c; }
  void record(DrawRecord r);
  void recordPageStart();
  // Where scale point (0, 0) of the drawable area lies on the device, in
  // device pixels (a region of another surface starts inside it).
  void setDeviceOrigin(QPointF origin) { deviceOrigin_ = origin; }
  // What a region drawn inside another surface needs of it.
  static QPainter* PainterOf(Surface& s) { return s.activePainter(); }
  static QPointF DevicePointOf(const Surface& s, double x, double y) { return s.toDevice(x, y); }

  int page_ = 1;

 private:
  const MeasuredFont& resolved() const;
  QPointF toDevice(double x, double y) const;
  double textTwipsPerUnitX() const;
  double textTwipsPerUnitY() const;
  void drawTextAt(const QString& text);
  void prepareShapePen(QPainter* p, const QColor& c) const;
  void prepareFill(QPainter* p) const;
  bool finite(std::initializer_list<double> v) const;

  QSizeF outer_{1, 1};
  QPointF deviceOrigin_;
  QSizeF areaTwips_{1, 1};
  QSizeF areaPx_{1, 1};
  double pixelScale_ = 1.0;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  bool textFollowsScale_ = false;

  double cx_ = 0, cy_ = 0;
  FontSpec font_;
  bool fontTransparent_ = true;
  mutable std::shared_ptr<const MeasuredFont> resolved_;

  QColor fore_{Qt::black};
  QColor back_{Qt::white};
  QColor fill_{Qt::black};
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;

  bool recording_ = false;
  std::vector<DrawRecord> records_;
};

}  // namespace surface
