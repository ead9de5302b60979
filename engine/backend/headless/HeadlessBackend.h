// The deterministic backend for tests and the automation driver without SDL: a fixed
// clock, injected input, a device that keeps the last draw list and a silent audio
// device that records what was played. It lives in its own library (engine_headless),
// which only tests and tools link: the game itself never runs on made-up devices.
#pragma once

#include "engine/backend/headless/ApproximateFontMetrics.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

class HeadlessRenderDevice : public RenderDevice {
 public:
  explicit HeadlessRenderDevice(HeadlessPlatform& p) : m_platform(p) {}
  int width() const override { return m_platform.width; }
  int height() const override { return m_platform.height; }
  FontMetrics& fonts() override { return m_fonts; }
  // The list belongs to the render system and outlives the frame; keeping a pointer
  // instead of a copy keeps an unchanged frame free of allocations.
  void Submit(const DrawList& list) override {
    m_last = &list;
    ++m_frames;
  }
  const DrawList& last() const { return m_last ? *m_last : m_empty; }
  int framesSubmitted() const { return m_frames; }

 private:
  HeadlessPlatform& m_platform;
  ApproximateFontMetrics m_fonts;
  const DrawList* m_last = nullptr;
  DrawList m_empty;
  int m_frames = 0;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() : m_render(m_platform) {}
  double RealTime() override { return m_clock; }
  void PollEvents(InputState&) override {}
  bool QuitRequested() override { return m_platform.quitAsked; }
  Platform& platform() override { return m_platform; }
  RenderDevice* renderDevice() override { return &m_render; }
  AudioDevice* audioDevice() override { return &m_audio; }

  HeadlessPlatform& headlessPlatform() { return m_platform; }
  HeadlessRenderDevice& headlessRender() { return m_render; }
  RecordingAudioDevice& recordingAudio() { return m_audio; }
  void advanceClock(double s) { m_clock += s; }

 private:
  double m_clock = 0;
  HeadlessPlatform m_platform;
  HeadlessRenderDevice m_render;
  RecordingAudioDevice m_audio;
};

}  // namespace engine
