#pragma once
// frmAbout: the About box, shown modally from the Help menu.

#include <QDialog>

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);
};
