#pragma once
// frmTitle: the start-up splash. It ends after its timer's first tick or at
// the first key press that produces a character, and then emits finished().

#include <QWidget>

class QLineEdit;
class QTimer;

class frmTitle : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 3000;

  explicit frmTitle(QWidget* parent = nullptr);

  int timerInterval() const;
  // Restarts the timer with another interval (tests use a short one).
  void setTimerInterval(int ms);
  bool hasEnded() const { return m_ended; }

 signals:
  // The splash has ended and closed itself (it is not destroyed).
  void finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void end();
  bool endsSplash(const QKeyEvent* event) const;

  QTimer* Timer1 = nullptr;
  QLineEdit* txtLoad = nullptr;
  QPixmap m_picture;
  bool m_ended = false;
};
