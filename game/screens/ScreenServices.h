// The services the screens around the rooms start or call at their fixed places: the
// achievements service (started and signed in by the title, shown from the stage select),
// the rewarded-video service (started when the player taps to start), the quest list and
// the stage-select tutorial. The quests and the tutorial are served by the progress
// subsystem, the achievements and the videos by the services subsystem. Tests install
// their own to see the calls.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace zelloran {

class ScreenServices {
 public:
  virtual ~ScreenServices() = default;

  // The hooks in use: the defaults, or the ones installed with Install.
  static ScreenServices& instance();
  // Installs `services` (not owned) in place of the defaults; nullptr restores them.
  static void Install(ScreenServices* services);

  // --- title ---
  virtual void InitializeAchievements();
  virtual void LoginAchievements();
  virtual void InitializeRewardedVideo();

  // --- stage select ---
  // Shows the platform's achievement list; false when there is none to show.
  virtual bool ShowAchievements();
  // Loads the quests, adds `listener` to those told whether a reward waits to be
  // collected, and tells it once now. Returns the listener's registration.
  virtual int InitQuests(std::function<void(bool)> listener);
  virtual void RemoveQuestListener(int id);
  // Tells the quests that the player looked at the credits.
  virtual void CheckQuestForShowCredit();
  // Shows the stage-select steps of the first-run tutorial on `tutorial`.
  virtual void ShowStageSelectTutorial(engine::GameObject* tutorial);
};

}  // namespace zelloran
