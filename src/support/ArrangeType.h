#pragma once

namespace Support {

/// How a recycling list fills its grid: Horizontal fills each row left to right and scrolls
/// vertically; Vertical fills each column top to bottom and scrolls horizontally.
enum class ArrangeType { Horizontal = 0, Vertical = 1 };

}  // namespace Support
