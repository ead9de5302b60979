// Inserting and ejecting discs, and the timed beep code of the disc inserted.
#include "game/room/Obj_CDReader.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/items/Inventory.h"
#include "game/room/ObjDeviceRules.h"
#include "game/screens/AudioManager.h"

namespace zelloran {
namespace {

void PlayBeep(const engine::AudioClip* clip) {
  // Without an audio manager the beep is skipped, while the waits in PlaySound still run.
  if (AudioManager* audio = AudioManager::instance()) audio->PlayEffectSound(clip);
}

}  // namespace

void Obj_CDReader::Find() {
  // A touch during the code neither ejects the disc nor starts a second PlaySound over the first.
  if (b_playingSound) return;
  Inventory& inventory = Inventory::instance();
  if (b_equipCD) {
    // The disc stays in the reader until the inventory has room for it.
    if (!inventory.HasRoomFor(1)) {
      Inventory::SayFull();
      return;
    }
    // The lookup has to come before UnEquipCD, which resets equipCDColor.
    if (const DiscRule* disc = FindDiscByColor(equipCDColor))
      inventory.AddItem(std::string(disc->item), true);
    UnEquipCD();
    return;
  }
  // The first disc in table order that is in use goes in; with none in use the touch changes
  // nothing.
  for (const DiscRule& disc : DiscRules()) {
    const std::string item(disc.item);
    if (!inventory.IsUsingItem(item)) continue;
    inventory.RemoveItem(item);
    EquipCD(disc.color);
    return;
  }
}

// Pairs sprites with DiscRules by position, so the table must keep the order yellow, blue, green,
// red; a colour matching no row gives nullptr.
const engine::Sprite* Obj_CDReader::MonitorSprite(const engine::Color& color) const {
  const std::span<const DiscRule> discs = DiscRules();
  const engine::Sprite* const sprites[] = {mornitorView_yellow_sprites, mornitorView_blue_sprites,
                                           mornitorView_green_sprites, mornitorView_red_sprites};
  for (size_t i = 0; i < discs.size() && i < std::size(sprites); ++i)
    if (discs[i].color == color) return sprites[i];
  return nullptr;
}

void Obj_CDReader::EquipCD(engine::Color color) {
  b_equipCD = true;
  equipCDColor = color;
  if (light_obj) light_obj->SetActive(true);
  if (monitorObj_spriteRenderer) monitorObj_spriteRenderer->sprite = MonitorSprite(color);
  const DiscRule* disc = FindDiscByColor(color);
  StartCoroutine(PlaySound(disc ? disc->longBeeps : 0, disc ? disc->shortBeeps : 0));
}

void Obj_CDReader::UnEquipCD() {
  b_equipCD = false;
  equipCDColor = engine::Color::clear();
  if (monitorObj_spriteRenderer) monitorObj_spriteRenderer->sprite = nullptr;
  if (light_obj) light_obj->SetActive(false);
}

// Each beep is followed by its gap, the last one too. With 2 long and 3 short beeps, they start at
// about 0, 1.0, 2.0, 2.3 and 2.6 seconds, and touches work again at about 2.9.
engine::Routine Obj_CDReader::PlaySound(int lBeepcount, int sBeepCount) {
  b_playingSound = true;
  for (int i = 0; i < lBeepcount; ++i) {
    PlayBeep(long_beep_audioClip);
    co_await engine::WaitForSeconds{kLongBeepGap};
  }
  for (int i = 0; i < sBeepCount; ++i) {
    PlayBeep(short_beep_audioClip);
    co_await engine::WaitForSeconds{kShortBeepGap};
  }
  b_playingSound = false;
}

}  // namespace zelloran
