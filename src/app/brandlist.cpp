#include "app/brandlist.h"

#include <QDir>

// Filled in with the brand database.
bool MakeFreshBrandList(const QString& folder, QString* error) {
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("Cannot make the folder ") + folder;
    return false;
  }
  return true;
}
