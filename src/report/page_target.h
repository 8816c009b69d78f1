#pragma once

namespace report {

// Where a report page is drawn: the preview page or the printed sheet. A few
// numbers and words differ between the two; a body takes the target so one
// routine serves both.
enum class PageTarget { Preview, Printer };

}  // namespace report
