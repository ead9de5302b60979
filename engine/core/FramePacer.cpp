#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::NextFrameTime(const FrameDemand& d, double now) const {
  // Timers fire on the hidden window's frames, late by at most a frame.
  if (d.hidden) return m_lastStart + kHiddenStepSeconds;
  const double earliest = m_lastStart + 1.0 / m_rate;
  if (d.busy || now - m_lastChange < kChangeGraceSeconds) return earliest;
  return std::max(earliest, std::min(m_lastStart + kIdleStepSeconds, d.nextDue));
}

}  // namespace engine
