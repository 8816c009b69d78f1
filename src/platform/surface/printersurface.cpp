#include "platform/surface/printersurface.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace surface {
namespace {

// The save file the PDF goes into. A write the file system takes only in
// part (the disk filled up meanwhile) is not an error to the file engine,
// and the PDF engine then stops writing without a word; here the rest is
// written again, so the failure is met and the save file records it.
class PdfFile : public QSaveFile {
 public:
  using QSaveFile::QSaveFile;

 protected:
  qint64 writeData(const char* data, qint64 len) override {
    qint64 done = 0;
    while (done < len) {
      const qint64 n = QSaveFile::writeData(data + done, len - done);
      if (n <= 0) return -1;
      done += n;
    }
    return done;
  }
};

}  // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    pdfPath_ = printer.outputFileName();
    openPdf();
  } else {
    printer_ = &printer;
    device_ = printer_;
  }
  init();
}

PrinterSurface::PrinterSurface(const QString& pdfPath) : pdfPath_(pdfPath) {
  openPdf();
  init();
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) abort();
}

void PrinterSurface::openPdf() {
  // The PDF engine does not report a failed write, and writing straight
  // onto the chosen name would spoil the file there on a full disk or a
  // killed print. A save file reports every failed write and replaces the
  // named file only on commit.
  pdfFile_ = std::make_unique<PdfFile>(pdfPath_);
  pdfWriter_ = std::make_unique<QPdfWriter>(pdfFile_.get());
  device_ = pdfWriter_.get();
}

void PrinterSurface::init() {
  if (printer_) {
    printer_->setResolution(kResolution);
    printer_->setFullPage(false);
  } else {
    pdfWriter_->setResolution(kResolution);
    if (pdfPath_.isEmpty()) fail(QStringLiteral("No output file was given for the PDF document."));
  }
  applyGeometry(QPageLayout::Portrait);
}

void PrinterSurface::applyGeometry(QPageLayout::Orientation o) {
  device_->setPageLayout(PageGeometry::A4Layout(o));
  geometry_ = PageGeometry::FromLayout(device_->pageLayout());
  const int dpi = printer_ ? printer_->resolution() : pdfWriter_->resolution();
  const double dotsPerTwip = dpi / 1440.0;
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
    if (!beginDocument()) return nullptr;
    started_ = true;
    page_ = 1;
    pageOrientation_ = pendingOrientation_;
    pendingNewPage_ = false;
  } else if (pendingNewPage_) {
    if (pageOrientation_ != pendingOrientation_) applyGeometry(pendingOrientation_);
    if (!device_->newPage()) {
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

bool PrinterSurface::beginDocument() {
  if (printer_) {
    if (painter_.begin(printer_)) return true;
    fail(QStringLiteral("Printing could not start on \"%1\".").arg(printer_->printerName()));
    return false;
  }
  // Unbuffered: a buffered save file drops the error of its last flush and
  // would commit a truncated file.
  if (pdfFile_->open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      painter_.begin(pdfWriter_.get()))
    return true;
  const QString why = pdfFile_->errorString();
  discardPdf();
  fail(QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(pdfPath_, why));
  return false;
}

void PrinterSurface::discardPdf() {
  if (!pdfFile_->isOpen()) return;
  // A cancelled save file is removed by commit() and leaves the named file alone.
  pdfFile_->cancelWriting();
  pdfFile_->commit();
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
  if (printer_) {
    if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
      fail(QStringLiteral("The printer did not accept the document."));
      return false;
    }
    return true;
  }
  // The engine's writes went to the save file, which keeps the first failed
  // one (a full disk, a file too large); commit() then drops the temporary
  // file instead of putting it under the name.
  const bool ended = painter_.end();
  QString why = pdfFile_->error() != QFileDevice::NoError ? pdfFile_->errorString() : QString();
  if (!ended) pdfFile_->cancelWriting();
  if (!pdfFile_->commit() || !ended) {
    if (why.isEmpty()) why = pdfFile_->errorString();
    fail(QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(pdfPath_, why));
    return false;
  }
  return true;
}

void PrinterSurface::abort() {
  if (painter_.isActive()) {
    if (printer_) {
      printer_->abort();
      painter_.end();
    } else {
      // Cancelled first, so the engine's closing writes go nowhere.
      pdfFile_->cancelWriting();
      painter_.end();
      discardPdf();
    }
  }
  pendingNewPage_ = false;
}

}  // namespace surface
