#include "platform/surface/printersurface.h"

#include <QFile>
#include <QPrinter>

namespace surface {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(&printer) {
  if (printer_->outputFormat() == QPrinter::PdfFormat) pdfPath_ = printer_->outputFileName();
  init();
}

PrinterSurface::PrinterSurface(const QString& pdfPath)
    : owned_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(owned_.get()), pdfPath_(pdfPath) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(pdfPath);
  init();
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) abort();
}

void PrinterSurface::init() {
  printer_->setResolution(kResolution);
  printer_->setFullPage(false);
  if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty())
    fail(QStringLiteral("No output file was given for the PDF document."));
  applyGeometry(QPageLayout::Portrait);
}

void PrinterSurface::applyGeometry(QPageLayout::Orientation o) {
  printer_->setPageLayout(PageGeometry::A4Layout(o));
  geometry_ = PageGeometry::FromLayout(printer_->pageLayout());
  const double dotsPerTwip = printer_->resolution() / 1440.0;
  setArea(geometry_.sheet, geometry_.printable.size(), geometry_.printable.size() * dotsPerTwip, 1.0);
  resetScale();
}

void PrinterSurface::fail(const QString& why) {
  if (!failed_) error_ = why;
  failed_ = true;
}

void PrinterSurface::setOrientation(QPageLayout::Orientation orientation) {
  pendingOrientation_ = orientation;
  // A page that already has output keeps its layout; the next one takes it.
  if (!painter_.isActive() || pendingNewPage_) applyGeometry(orientation);
}

QPainter* PrinterSurface::activePainter() {
  if (failed_) return nullptr;
  if (!painter_.isActive()) {
    applyGeometry(pendingOrientation_);
    if (!painter_.begin(printer_)) {
      fail(pdfPath_.isEmpty()
               ? QStringLiteral("Printing could not start on \"%1\".").arg(printer_->printerName())
               : QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfPath_));
      return nullptr;
    }
    started_ = true;
    page_ = 1;
    pageOrientation_ = pendingOrientation_;
    pendingNewPage_ = false;
  } else if (pendingNewPage_) {
    if (pageOrientation_ != pendingOrientation_) applyGeometry(pendingOrientation_);
    if (!printer_->newPage()) {
      fail(QStringLiteral("The printer could not start a new page."));
      return nullptr;
    }
    pendingNewPage_ = false;
    pageOrientation_ = pendingOrientation_;
  }
  pageHasOutput_ = true;
  return &painter_;
}

void PrinterSurface::newPage() {
  if (failed_) return;
  // A page asked for but not drawn on yet is printed blank.
  if (!painter_.isActive() || pendingNewPage_) {
    if (!activePainter()) return;
  }
  pendingNewPage_ = true;
  pageHasOutput_ = false;
  ++page_;
  recordPageStart();
  if (pendingOrientation_ != pageOrientation_) applyGeometry(pendingOrientation_);
  setCurrent(0, 0);
}

bool PrinterSurface::endDoc() {
  if (failed_) {
    abort();
    return false;
  }
  if (!painter_.isActive()) return true;  // nothing was printed
  if (pendingNewPage_) {
    pendingNewPage_ = false;
    --page_;
  }
  if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
    fail(QStringLiteral("The printer did not accept the document."));
    return false;
  }
  return true;
}

void PrinterSurface::abort() {
  const bool open = painter_.isActive();
  if (open) {
    printer_->abort();
    painter_.end();
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  }
  pendingNewPage_ = false;
}

}  // namespace surface
