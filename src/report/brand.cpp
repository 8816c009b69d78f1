/*
 * Gathers the report pages' brand data, which is the logo names and three pictures from the brand
 * folder, and returns gApprover after branddb::LoadApproverName runs.
 */
#include "report/brand.h"

#include <QDir>

#include "common/programfolder.h"
#include "common/state.h"

namespace report {

BrandData LoadBrand() {
  BrandData b;
  // When the read fails, whatever it left in the names is reset to empty.
  if (!branddb::ReadLogoNames(&b.names, nullptr)) b.names = {};
  const QDir folder(BrandFolder());
  b.depLogo = surface::LoadPicture(folder.filePath(QStringLiteral("dep_logo.jpg")));
  b.insLogo = surface::LoadPicture(folder.filePath(QStringLiteral("ins_logo.jpg")));
  b.coverLogo = surface::LoadPicture(folder.filePath(QStringLiteral("cov_logo.jpg")));
  return b;
}

QString CurrentApprover() {
  branddb::LoadApproverName();
  return gApprover;
}

}  // namespace report
