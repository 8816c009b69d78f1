#include "testsupport.h"

#include "common/programfolder.h"
#include "store/brandlist.h"

namespace testsupport {

ProgramFolderFixture::ProgramFolderFixture(bool withBrand) {
  SetProgramFolderForTesting(dir_.path());
  if (withBrand) MakeFreshBrandList(BrandFolder());
}

ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolderForTesting(QString()); }

}  // namespace testsupport
