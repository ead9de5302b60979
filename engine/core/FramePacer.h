// When the frame loop on the real clock runs its next frame. A still screen costs nothing:
// the loop sleeps until input, a timer or a routine's wake-up is due. While something
// changes on screen, frames come at the display's rate and never faster; a window nobody
// can see gets a few frames a second, enough for music cues and game time to go on.
//
// Pure arithmetic on times the loop hands in, so that tests can drive it with any clock.
#pragma once

#include <limits>

namespace engine {

struct FrameDemand {
  // Something needs the very next frame: a component about to start, a finger on the
  // screen, a scene loading, a posted call, a picture still being sharpened.
  bool busy = false;
  // The real time the earliest timer (a routine's wait, a delayed call) is due.
  double nextDue = std::numeric_limits<double>::infinity();
  // The window is minimised, covered or in the background.
  bool hidden = false;
};

class FramePacer {
 public:
  static constexpr double kDefaultRate = 60.0;
  // After the screen last changed, frames keep coming at the full rate for this long: an
  // animation that holds a pose for a few frames must not stutter.
  static constexpr double kChangeGraceSeconds = 0.5;
  // Even a screen with nothing due is stepped this often, so that game code polling the
  // clock in its updates runs late by at most this much. Below the engine's longest step,
  // so game time never falls behind.
  static constexpr double kIdleStepSeconds = 0.25;
  // A hidden window's frame interval.
  static constexpr double kHiddenStepSeconds = 0.25;

  // Frames a second of the display; 0 or less when unknown.
  void refreshRate(double hz) { m_rate = hz > 0 ? hz : kDefaultRate; }
  double refreshRate() const { return m_rate; }

  void FrameStarted(double now) { m_lastStart = now; }
  // The frame just run showed something new.
  void ScreenChanged(double now) { m_lastChange = now; }

  // The real time the next frame should start at; at or before `now` means at once.
  double NextFrameTime(const FrameDemand& d, double now) const;

 private:
  double m_rate = kDefaultRate;
  double m_lastStart = -std::numeric_limits<double>::infinity();
  double m_lastChange = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
