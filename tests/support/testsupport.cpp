#include "testsupport.h"

#include "app/appstyle.h"
#include "app/brandlist.h"
#include "common/programfolder.h"

namespace testsupport {

void PrepareApplication() { ApplyApplicationStyle(); }

ProgramFolderFixture::ProgramFolderFixture(bool withBrand) {
  SetProgramFolderForTesting(dir_.path());
  if (withBrand) MakeFreshBrandList(BrandFolder());
}

ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolderForTesting(QString()); }

}  // namespace testsupport
