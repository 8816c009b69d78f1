#include <QApplication>
#include <QScreen>

#include "app/apphooks.h"
#include "app/frmpreferences.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "app/testregistry.h"
#include "common/artwork.h"
#include "platform/process/filesignals.h"
#include "platform/style/appstyle.h"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with a message, not end the program.
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Terrakinex"));
  ApplyApplicationStyle();
  QApplication::setWindowIcon(artwork::AppIcon());
  // The program ends with its main window, not with the last window left.
  QApplication::setQuitOnLastWindowClosed(false);
  // The preferences window behind the Setting menu, the project summary
  // behind "Overall Results", and the test windows that the toolbar's
  // entries open.
  RegisterPreferencesWindow();
  RegisterSummaryWindow();
  RegisterTests();

  auto* splash = new frmTitle;
  QObject::connect(splash, &frmTitle::finished, &app, [splash] {
    splash->deleteLater();
    auto* main = new mdiBack;
    main->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(main, &QObject::destroyed, qApp, &QCoreApplication::quit);
    // Fill the screen also where no window manager maximises it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      main->setGeometry(screen->availableGeometry());
    main->showMaximized();
  });
  splash->show();
  return app.exec();
}
