#pragma once
// frmProject ("General Data"): the borderless, non-modal dialog in the main
// window's workspace in which the header of a new project is typed: task
// number, client, project name and location. "Accept" is its only way out.

#include <QFrame>

class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

class frmProject : public QFrame {
  Q_OBJECT
 public:
  // `workspace`: the main window's workspace the dialog is centred in.
  explicit frmProject(QMdiArea* workspace);

  // Where the dialog sits in the workspace, in pixels.
  QPoint placement() const;
  void focusFirstBox();

  // "Accept": writes the four boxes into the current project's header. On
  // success the dialog says so (projectAccepted: the main window shows the
  // project as open), the CBR window closes and the dialog closes. A refusal
  // leaves the dialog open with its texts. Returns whether the header was
  // written.
  bool accept();

 signals:
  void projectAccepted();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* addBox(const char* name, const QString& caption, uint32_t captionColor, int topTw,
                    int widthTw, uint32_t backColor);
  int columnSize(const char* column, int fallback) const;

  QMdiArea* m_workspace;
  QFrame* Frame1 = nullptr;
  QLineEdit* txtID = nullptr;
  QLineEdit* txtClient = nullptr;
  QLineEdit* txtProject = nullptr;
  QLineEdit* txtLocation = nullptr;
  QPushButton* cmdOK = nullptr;
};
