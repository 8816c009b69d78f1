#pragma once
// Message boxes and the common file and printer dialogs. Each goes through a
// seam: a test installs a handler that answers in place of a person and
// records what was asked.

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace dlg {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageCall {
  QString text;
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

// Shows a modal message box and returns the button pressed.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString(), QWidget* parent = nullptr);

struct FileRequest {
  bool save = false;         // save dialog (else open dialog)
  QString title;             // dialog title
  QString filter;            // "Database File (TALU*.mdb)"; several with ";;"
  QString directory;         // start folder
  QString fileName;          // proposed name
  bool confirmOverwrite = false;  // ask before an existing file is chosen to save over
};

struct FileAnswer {
  bool cancelled = true;
  QString path;  // full path of the chosen file
};

FileAnswer AskFile(const FileRequest& request, QWidget* parent = nullptr);

struct PrinterAnswer {
  bool cancelled = true;
  QString printerName;  // empty: the default printer, or a PDF file when there is none
  QString pdfPath;      // set when the output is a PDF file
  int copies = 1;
  // The printer as the dialog configured it (copies, duplex, colour mode,
  // paper source); used for this print only. Null when the output is a PDF
  // file or a test answered.
  std::shared_ptr<QPrinter> printer;
};

PrinterAnswer AskPrinter(QWidget* parent = nullptr);

// Seams for tests. A handler that is set answers instead of the real dialog.
using MessageHandler = std::function<Answer(const MessageCall&)>;
using FileHandler = std::function<FileAnswer(const FileRequest&)>;
using PrinterHandler = std::function<PrinterAnswer()>;
void SetMessageHandler(MessageHandler h);
void SetFileHandler(FileHandler h);
void SetPrinterHandler(PrinterHandler h);

}  // namespace dlg
