#pragma once
// What the report pages show of the laboratory: the names of the LOGO row
// and the three logo pictures of the brand folder, read afresh for every
// page drawn. Anything missing (no brand database, no LOGO row, a missing or
// unreadable picture) is left blank; it never stops a page.

#include "store/branddb.h"
#include "platform/surface/picture.h"

namespace report {

struct BrandData {
  branddb::LogoNames names;        // as stored; empty when they cannot be read
  surface::Picture depLogo;        // dep_logo.jpg, header right
  surface::Picture insLogo;        // ins_logo.jpg, header left
  surface::Picture coverLogo;      // cov_logo.jpg, cover page
};

BrandData LoadBrand();

// The approver's name for the signature block, looked up in the brand
// database now. Starts from empty: with no approver marked (or no brand
// database) the name is empty, never one left from an earlier lookup.
QString CurrentApprover();

}  // namespace report
