/*
 * Runs message boxes, file choosing and printer choosing, each first checking a process-wide
 * handler; when one is set it gives the answer and no widget is shown, otherwise a modal Qt dialog
 * runs. The handlers live in globals set through the Set functions, so a test installs them before
 * the code under test runs, and setting an empty function brings the real dialog back. AskPrinter
 * calls AskFile when the machine has no printer, so in that case the file handler answers for it.
 */
#include "platform/dialogs/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace dlg {
namespace {
// An empty function, the default, means the real dialog is shown.
MessageHandler gMessageHandler;
FileHandler gFileHandler;
PrinterHandler gPrinterHandler;

QWidget* defaultParent(QWidget* parent) {
  // With no parent given, the active window is used; if there is none, the dialog gets no parent.
  return parent ? parent : QApplication::activeWindow();
}
}  // namespace

void SetMessageHandler(MessageHandler h) { gMessageHandler = std::move(h); }
void SetFileHandler(FileHandler h) { gFileHandler = std::move(h); }
void SetPrinterHandler(PrinterHandler h) { gPrinterHandler = std::move(h); }

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
              QWidget* parent) {
  MessageCall call{text, title, buttons, icon};
  if (gMessageHandler) return gMessageHandler(call);

  QMessageBox box(defaultParent(parent));
  // An empty title falls back to the application's name.
  box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  box.setText(text);
  switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel and any other result end up here: a Yes/No box has no Cancel, so it reports No, and
    // every other set of buttons reports Cancel, even an Ok-only box closed without pressing Ok.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

FileAnswer AskFile(const FileRequest& request, QWidget* parent) {
  if (gFileHandler) return gFileHandler(request);

  QFileDialog d(defaultParent(parent), request.title, request.directory, request.filter);
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  if (request.save) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The flag is inverted: confirmOverwrite true turns DontConfirmOverwrite off, so the dialog
    // asks before choosing an existing file.
    d.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  } else {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
  }
  if (!request.fileName.isEmpty()) d.selectFile(request.fileName);
  FileAnswer a;
  // A default FileAnswer has cancelled true and an empty path, so each early return reports a
  // cancel.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return a;
  a.cancelled = false;
  a.path = QDir::cleanPath(d.selectedFiles().first());
  return a;
}

PrinterAnswer AskPrinter(QWidget* parent) {
  if (gPrinterHandler) return gPrinterHandler();

  PrinterAnswer a;
  const bool havePrinter = !QPrinterInfo::availablePrinters().isEmpty();
  if (!havePrinter) {
    // No printer on this machine: the print goes to a PDF file.
    FileRequest r;
    r.save = true;
    r.title = QStringLiteral("Print to PDF File");
    r.filter = QStringLiteral("PDF File (*.pdf)");
    r.directory = QDir::homePath();
    r.fileName = QStringLiteral("report.pdf");
    r.confirmOverwrite = true;
    const FileAnswer f = AskFile(r, parent);
    if (f.cancelled) return a;
    a.cancelled = false;
    // A name typed without the extension gets one: "report" becomes "report.pdf", while
    // "Report.PDF" is kept as it is.
    a.pdfPath = f.path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                    ? f.path : f.path + QStringLiteral(".pdf");
    return a;
  }
  // A printer of its own for this print: the system default stays as it is.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  QPrintDialog d(printer.get(), defaultParent(parent));
  // The dialog offers the printers only: no print-to-file choice.
  d.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (d.exec() != QDialog::Accepted) return a;
  a.cancelled = false;
  // If the dialog still ends with PDF output, only pdfPath is set and printer stays null, the same
  // as the case with no printer.
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    a.pdfPath = printer->outputFileName();
  } else {
    a.printerName = printer->printerName();
    a.printer = printer;
  }
  // The copy count is taken in both branches, so PDF output also reports the number asked for.
  a.copies = printer->copyCount();
  return a;
}

}  // namespace dlg
