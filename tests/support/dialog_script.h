#pragma once
// Dialogs answered by the test instead of a person, and a file's bytes read
// and written, for the tests that drive windows.

#include <gtest/gtest.h>

#include <QFile>
#include <deque>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace testsupport {

// Answers the dialogs: file dialogs from a queue (cancel when it is empty),
// message boxes with `answer`. Records what was asked.
class DialogScript {
 public:
  DialogScript() {
    dlg::SetMessageHandler([this](const dlg::MessageCall& call) {
      messages.push_back(call);
      return answer;
    });
    dlg::SetFileHandler([this](const dlg::FileRequest& request) {
      fileRequests.push_back(request);
      dlg::FileAnswer a;
      if (!files.empty()) {
        a = files.front();
        files.pop_front();
      }
      return a;
    });
  }
  ~DialogScript() {
    dlg::SetMessageHandler(nullptr);
    dlg::SetFileHandler(nullptr);
  }
  void choose(const QString& path) {
    dlg::FileAnswer a;
    a.cancelled = false;
    a.path = path;
    files.push_back(a);
  }
  void cancel() { files.push_back(dlg::FileAnswer{}); }

  std::vector<dlg::MessageCall> messages;
  std::vector<dlg::FileRequest> fileRequests;
  std::deque<dlg::FileAnswer> files;
  dlg::Answer answer = dlg::Answer::Ok;
};

// The printer dialog's answer when a PDF file at `path` is chosen.
inline dlg::PrinterAnswer PdfAnswer(const QString& path) {
  dlg::PrinterAnswer a;
  a.cancelled = false;
  a.pdfPath = path;
  return a;
}

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace testsupport
