// Deterministic text metrics for the headless backend: every code point of the CJK ranges
// is one em wide, others about half an em, in every face (the Latin face falls back to a CJK
// one for such characters, so they keep their width there). Good enough for layout tests
// and best fit.
#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class ApproximateFontMetrics : public FontMetrics {
 public:
  float LineWidth(const std::string& utf8, float size, FontFace face) override;
};

}  // namespace engine
