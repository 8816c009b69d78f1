#pragma once
// The printer as a surface: A4 with the fixed margins, 600 dots to the inch,
// coordinates in twips from the top left corner of the printable area.
//
//   PrinterSurface pdf(QStringLiteral("/tmp/report.pdf"));   // a PDF file
//   PrinterSurface paper(chosenPrinter);                     // a real printer
//   s.print(...);                 // the first output starts the document
//   s.newPage();
//   s.setOrientation(QPageLayout::Landscape);  // before drawing on the page
//   ...
//   if (!s.endDoc()) { /* s.errorString() */ }
//
// A PDF is written into a temporary file in the target folder and takes the
// chosen name only once it is complete and every write of it succeeded; a
// file already under that name stays untouched until then, and after any
// failure. A document that is not ended (a failure part way) is abandoned
// when the surface goes away: the job is aborted, or the temporary PDF
// discarded.

#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/surface/pagegeometry.h"
#include "platform/surface/surface.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace surface {

class PrinterSurface : public Surface {
 public:
  static constexpr int kResolution = 600;

  // Draws on a printer the caller has chosen (for example in the printer
  // dialog); the surface gives it A4, the margins and the resolution. The
  // printer must outlive the surface. A printer set to write a PDF file
  // writes it as the PDF constructor does.
  explicit PrinterSurface(QPrinter& printer);
  // Writes a PDF file.
  explicit PrinterSurface(const QString& pdfPath);
  ~PrinterSurface() override;

  // The orientation of the page that is being or will be drawn. Set it
  // before drawing on a page; when the current page already has output, it
  // takes effect with the next page. Width, Height and the scale follow it.
  void setOrientation(QPageLayout::Orientation orientation);
  QPageLayout::Orientation orientation() const { return pendingOrientation_; }
  // The geometry of the page now in force.
  PageGeometry geometry() const { return geometry_; }

  // Ends the current page: the next output goes on a new page, with the
  // position back at 0, 0. (Right before endDoc() it adds no blank page.)
  void newPage();
  // Ends the document and hands it to the printer, or puts the finished PDF
  // under its name. False when anything failed (see errorString()); a failed
  // document is aborted.
  bool endDoc();
  // Abandons the document.
  void abort();

  bool failed() const { return failed_; }
  QString errorString() const { return error_; }
  // Pages begun in the current (or last) document.
  int pageCount() const { return started_ ? page_ : 0; }

 protected:
  QPainter* activePainter() override;

 private:
  void init();
  void openPdf();
  bool beginDocument();
  void discardPdf();
  void applyGeometry(QPageLayout::Orientation o);
  void fail(const QString& why);

  QPrinter* printer_ = nullptr;  // paper; null when writing a PDF file
  QString pdfPath_;
  // The PDF goes into pdfFile_ (a temporary file until it is committed)
  // through pdfWriter_, which must go before the file.
  std::unique_ptr<QSaveFile> pdfFile_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPagedPaintDevice* device_ = nullptr;  // printer_ or pdfWriter_
  QPainter painter_;
  PageGeometry geometry_;
  QPageLayout::Orientation pendingOrientation_ = QPageLayout::Portrait;
  QPageLayout::Orientation pageOrientation_ = QPageLayout::Portrait;
  bool started_ = false;
  bool pageHasOutput_ = false;
  bool pendingNewPage_ = false;
  bool failed_ = false;
  QString error_;
};

}  // namespace surface
