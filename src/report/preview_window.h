#pragma once
// frmPreview: the report preview window. One instance at most, a modeless
// top-level window that opens maximized. It draws page 1 of the report once, on an A4 page surface in twips, and shows a copy of it at
// 50, 75 or 100 % in a viewport with two scroll bars. Print sends the cover
// page and the report to the printer chosen in the printer dialog (a PDF
// file on a machine without one); Close closes the window.
//
// The layout follows the window's size: the viewport takes the room below
// the tool band, the scroll bars keep their thickness, and the scroll ranges
// follow the viewport.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/surface/imagesurface.h"
#include "report/report_body.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolBar;

namespace report {

// A picture inside the viewport: shows an image scaled to the widget.
class PageImage : public QWidget {
 public:
  explicit PageImage(QWidget* parent);
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// Where a picture stands on one axis of the viewport and how far the scroll
// bar can move it, in pixels: a picture smaller than the viewport is centred
// and cannot be scrolled; a larger one starts at 0 and scrolls by the excess.
struct AxisPlacement {
  int offset = 0;
  int scrollRange = 0;
};
AxisPlacement PlaceOnAxis(int picturePx, int viewportPx);

class frmPreview : public QWidget {
 public:
  frmPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed,
             ReportSource source = {});
  ~frmPreview() override;

  // The report shown; null for a test without a report.
  const ReportBody* body() const { return body_.get(); }
  // The page shown (1 or 2).
  int shownPage() const { return shownPage_; }
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  // The page surface on which page 1 (or page 2) is drawn.
  surface::ImageSurface& pageSurface() { return *page_; }
  // True while the zoomed copy is shown (else the page surface itself).
  bool zoomed() const { return zoomed_; }

  // The window's commands.
  void ShowRenderedPage();                     // shows the drawn page at 100 %
  void cboScale_Click(int index);              // a zoom picked in the scale box
  void cmdNext_Click();                        // the page switch (two-page reports)
  void Toolbar1_ButtonClick(const QString& key);  // "mn2" Print, "mn3" Close
  void HScroll1_Change(int value);
  void VScroll1_Change(int value);

  // Controls.
  QLabel* Image3 = nullptr;        // emblem
  QLabel* Label1 = nullptr;        // banner
  QFrame* CoolBar1 = nullptr;
  QToolBar* Toolbar1 = nullptr;
  QLineEdit* txtScaleList = nullptr;
  QComboBox* cboScale = nullptr;
  QFrame* Frame1 = nullptr;
  QWidget* Picture1 = nullptr;     // the viewport
  PageImage* picView = nullptr;    // the page surface at full size
  PageImage* picPreview = nullptr; // the zoomed copy
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QPushButton* cmdNext = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void Form_Load();    // draws page 1 and shows it at 100 %
  void Form_Unload();  // runs the closing step
  void drawPage(int page);
  void showDirect();
  // Shows a copy of the page surface at the given percentage.
  void showCopy(double percent);
  // Places the shown picture in the viewport and sets the scroll ranges.
  void placeShownPicture();
  void printCommand();
  // Takes a fresh copy of the report from its test window while that window
  // is open and still holds the same test; otherwise keeps the last copy.
  void refreshBody();
  PageImage* shown() const;
  double twipsPerPixel() const;

  std::shared_ptr<const ReportBody> body_;
  ReportSource source_;
  int shownPage_ = 1;
  std::function<void()> onClosed_;
  std::unique_ptr<surface::ImageSurface> page_;
  bool zoomed_ = false;
  bool placing_ = false;
};

// The open preview window, or nullptr.
frmPreview* PreviewWindow();

// Opens the preview window on a report, or brings the open one to the front
// (see ShowPreview).
void OpenPreviewWindow(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed,
                       ReportSource source = {});

}  // namespace report
