#include "platform/dialogs/guard.h"

#include <exception>

#include <QString>

#include "platform/dialogs/dialogs.h"

void RunGuarded(const std::function<void()>& handler, QWidget* parent) {
  QString what;
  try {
    handler();
    return;
  } catch (const std::exception& e) {
    what = QString::fromLocal8Bit(e.what());
  } catch (...) {
    what = QStringLiteral("unknown failure");
  }
  try {
    dlg::MsgBox(QStringLiteral("An unexpected error occurred: ") + what, dlg::Buttons::Ok,
                dlg::Icon::Critical, QStringLiteral("Error"), parent);
  } catch (...) {
    // Reporting itself failed; there is nothing more to do but go on.
  }
}
