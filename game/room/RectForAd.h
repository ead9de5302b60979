// The layout step of a screen element: places the element's visible body where the
// screen wants it, once, when the element is created.
#pragma once

namespace zelloran {

class RectForAd {
 public:
  virtual ~RectForAd() = default;
  virtual void SetRectForAd() = 0;
};

}  // namespace zelloran
