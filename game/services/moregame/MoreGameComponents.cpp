// Scene-file fields and the probe of the more-games screen.
#include "game/services/moregame/MoreGameComponents.h"

#include "engine/automation/Driver.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/moregame/MoreGame.h"
#include "game/services/moregame/MoreGameButton.h"

namespace zelloran::moregame {

// Tells the scene loader how to fill the two components, and the automation driver how to answer
// "moregame". The current member value goes in as the fallback for colours and strings, so the
// defaults set in the classes serve scenes that leave those fields out. The probe looks up
// MoreGame::Instance on each call, because a screen comes and goes while the probe stays
// registered.
void RegisterMoreGameComponents(engine::ComponentRegistry& registry) {
  registry.add<MoreGame>([](MoreGame& m, engine::FieldReader& f) {
    m.Background_Color = f.color("Background_Color", m.Background_Color);
    if (f.has("Background_Image")) m.Background_Image = f.sprite("Background_Image");
    f.ref("MoreGame_BG", m.MoreGame_BG);
    f.ref("MoreGame_Stage", m.MoreGame_Stage);
    f.ref("MoreGame_Body", m.MoreGame_Body);
    f.ref("MoreGame_StartGame", m.MoreGame_StartGame);
    f.ref("UI_Stage", m.UI_Stage);
    m.GameIcon = f.str("GameIcon", m.GameIcon);
  });
  registry.add<MoreGameButton>(
      [](MoreGameButton& b, engine::FieldReader& f) { b.scene = f.str("scene", b.scene); });
}

void RegisterMoreGameProbes(engine::Driver& driver) {
  driver.RegisterProbe("moregame", [] {
    const MoreGame* screen = MoreGame::Instance;
    if (!screen) return std::string("none");
    std::string state = screen->state();
    // A screen without a body still answers "shown", just without a count; with twelve cards the
    // answer is "shown 12".
    if (state == "shown" && screen->MoreGame_Body)
      state += " " + std::to_string(screen->MoreGame_Body->childCount());
    return state;
  });
}

}  // namespace zelloran::moregame
