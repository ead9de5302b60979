// The storage prompt's texts, its check, its requests and its ways on.
#include "game/services/FakePermissions.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/UserData.h"
#include "game/core/XmlManager.h"
#include "game/services/PermissionService.h"

namespace zelloran {

// Asks for the permissions the game wants, in the device's language, and goes on to the title once
// all of them are granted. Start fills in the texts and runs CallPermission, which either uncovers
// the prompt or loads the title at once. The set button sends the requests; a grant runs
// CallPermission again, and a refusal swaps the guide for the denial popup. From there the player
// can ask again, quit, or play with saving turned off. The routes to the title meet in LoadTitle,
// whose flag lets only the first one through.
FakePermissions::Texts FakePermissions::TextsFor(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::Korean:
      // Each entry holds title, guide and denial in that order. Neighbouring literals without a
      // comma join into one string, so the commas alone separate the three texts.
      return {
          "-필수적 접근권한-\n기기 사진, 미디어, 파일 엑세스 허용",
          "[기기 사진, 미디어, 파일 엑세스] 게임을 실행하는데 필요한 파일을 단말기에 저장하기 위해 "
          "필요한 권한입니다. \n권한 설정 거부시 게임 실행이 불가능 합니다.",
          "권한 설정이 취소되었습니다.게임 이용을 위해서는 권한 설정이 필요합니다."};
    case L::Japanese:
      return {"端末内の写真、メディア、ファイルへのアクセスを許可",
              "[端末の写真・メディア・ファイルへのアクセス]"
              "\nゲーム起動に必要なファイルを端末に保存するために"
              "必要な権限です。 \n権限設定を拒否した場合、ゲーム起動ができなくなります。",
              "査定設定がキャンセルされました。ゲームをプレイするには、必要な評価が与えられている必"
              "要があり"
              "ます。"};
    // Chinese reported without a script shares the simplified texts; only the explicit traditional
    // value gets the other set.
    case L::Chinese:
    case L::ChineseSimplified:
      return {"允许存取装置中的相片、媒体和档案。",
              "[访问设备照片，媒体，文件]"
              "\n为了把运行游戏所需要的文件保存到设备上而所需的权限。\n拒绝设置权"
              "限时，无法运行游戏。",
              "取消权限设定，为使用游戏需设定权限。"};
    case L::ChineseTraditional:
      return {"允許存取裝置中的相片、媒體和檔案。",
              "[存取裝置照片、多媒體、檔案]"
              "\n為於裝置儲存執行遊戲時所需檔案必要權限。\n拒絕設定權限時，無法"
              "執行遊戲。",
              "取消權限設定，為使用遊戲需設定權限。"};
    case L::French:
      return {
          "Autoriser l'accès aux photos, médias et fichiers sur votre périphérique",
          "[Accédez à des photos, médias, et fichiers sur votre périphérique]\nPermission requise "
          "pour jouer.\nSi vous n'avez pas la permission, vous ne pouvez pas jouer au jeu.",
          "Paramètres d'accès annulés. Pour jouer au jeu, l'accès nécessaire doit être donné."};
    case L::German:
      return {
          "Zugriff auf Fotos, Medien und Dateien auf Ihrem Gerät zulassen",
          "[greife auf Fotos, Medien und Dateien auf deinem Gerät zu]\nZum Zugriff auf Spieldaten "
          "wird eine Berechtigung benötigt.\nWird die Berechtigung abgelehnt, kann das Spiel nicht "
          "gespielt werden.",
          "Zugriffseinstellungen aufgehoben. Zum Start des Spiels muss der erforderliche Zugriff "
          "genehmigt werden."};
    case L::Spanish:
      return {
          "Permitir acceder a fotos, media, y archivos en su dispositivo",
          "[acceso a fotos, media, y archivos de tu dispositivo]\nPermiso requerido para los datos "
          "del juego.\nSi el Permiso es Denegado no puedes jugar al juego.",
          "Cancelado la Configuración de la Evaluación.Para jugar al juego, se deben autorizar las "
          "evaluaciones necesarias."};
    case L::Portuguese:
      return {"Permitir acesso a fotos, mídia e arquivos no dispositivo",
              "[Acesse fotos, mídias e arquivos no seu dispositivo]\nPermissão necessário para "
              "reproduzir os dados do jogo.\nSe você negar a permissão não poderá jogar.",
              "Configuração de autorização foi cancelado.Para jogar o jogo, precisa configurar a "
              "autorização."};
    case L::Russian:
      return {
          "Разрешите доступ к фотографиям, мультимедиа и файлам на вашем устройстве",
          "[Доступ к фотографиям, мультимедиа и файлам на вашем устройстве]\nРазрешение "
          "необходимо для игры и сохранения игровых данных на устройстве.\nБез разрешения "
          "доступа невозможно играть в игру.",
          "Настройка доступа отменена.\nЧтобы играть, необходимо предоставить требуемый доступ."};
    // English serves every language without a case above, so the popups have text whatever the
    // device reports.
    default:
      return {"Allow to access photos, media, and files on your device",
              "[access photos, media, and files on your device]\nPermission required for play game "
              "data.\nIf you Permission Denied can't play game.",
              "Assess setting cancelled.In order to play the game, the necessary assess must be "
              "granted."};
  }
}

// The buttons reach their methods through these message strings, so a renamed method must keep its
// string or the sender must change too.
FakePermissions::FakePermissions() {
  RegisterMessage("PressPermissionSetButton", [this] { PressPermissionSetButton(); });
  RegisterMessage("PressNoneSelectedPermissionButton",
                  [this] { PressNoneSelectedPermissionButton(); });
  RegisterMessage("PressPlayWithoutSavingButton", [this] { PressPlayWithoutSavingButton(); });
}

void FakePermissions::Awake() {
  // Nothing of the player's is loaded yet: the buttons speak the device's language.
  UserData::PreviewLanguage(UserData::DeviceLanguage());
}

void FakePermissions::Start() {
  // The texts go in before the check, because CallPermission may uncover the prompt straight away.
  SetPopUpTexts();
  CallPermission();
}

void FakePermissions::SetPopUpTexts() {
  // The texts follow the system language itself, not the preview language set in Awake. Each text
  // field is optional and is skipped when unassigned.
  const Texts texts = TextsFor(engine::Platform::instance().systemLanguage());
  if (PermissionGuideTitleText) PermissionGuideTitleText->text(texts.title);
  if (PermissionGuideText) PermissionGuideText->text(texts.guide);
  if (PermissionDenialText) PermissionDenialText->text(texts.denial);
  // Shows the player the data folder, the same path that the warning about playing without saving
  // logs.
  if (folder_text) folder_text->text(engine::Platform::instance().persistentDataPath().string());
}

bool FakePermissions::CheckPermission(const std::string& a_permission) const {
  return PermissionService::instance().IsGranted(a_permission);
}

// Serves both as the first check and as the answer to each grant, testing the whole list every
// time. With two permissions wanted and one granted, missing is still true and the prompt stays;
// the second grant leads to the title. An empty list goes to the title at once.
void FakePermissions::CallPermission() {
  bool missing = false;
  for (const std::string& permission : WantedPermission)
    if (!CheckPermission(permission)) missing = true;
  if (missing) {
    // The cover is taken away only when there is something to ask; otherwise it is left as it is
    // while the title loads.
    if (ObjBlackCover) ObjBlackCover->SetActive(false);
    return;
  }
  LoadTitle();
}

void FakePermissions::LoadTitle() {
  // Two grants that answer close together ask for the title once.
  if (m_leaving) return;
  // Set before the load is asked for, so a call arriving meanwhile already finds it.
  m_leaving = true;
  LoadingSceneManager::LoadScene("TitleScene", true);
}

// May run once for each refused permission; repeating it changes nothing, as it only sets which
// popup is active.
void FakePermissions::ShowDenial() {
  if (PermissionGuidePopUp) PermissionGuidePopUp->SetActive(false);
  if (PermissionDenialPopUp) PermissionDenialPopUp->SetActive(true);
}

void FakePermissions::PressPermissionSetButton() {
  // The popups return to the guide before any request goes out, so a refusal that answers at once
  // is not covered up again by these lines.
  if (PermissionDenialPopUp) PermissionDenialPopUp->SetActive(false);
  if (PermissionGuidePopUp) PermissionGuidePopUp->SetActive(true);
  // The whole list is requested, permissions already granted included. If one is granted and
  // another refused, the denial popup shows and CallPermission still finds one missing, so the
  // title does not load. The callbacks hold this component, which must therefore live until the
  // answers are in.
  for (const std::string& permission : WantedPermission)
    PermissionService::instance().Request(
        permission, [this](const std::string&) { CallPermission(); },
        [this](const std::string&) { ShowDenial(); }, [this](const std::string&) { ShowDenial(); });
}

void FakePermissions::PressNoneSelectedPermissionButton() { engine::Platform::instance().quit(); }

void FakePermissions::PressPlayWithoutSavingButton() {
  engine::Log::warn("playing without saving: {} cannot be written",
                    engine::Platform::instance().persistentDataPath().string());
  // Saving is turned off before the title is asked for, since that scene loads the player data
  // when it is created. No permission is checked on this route.
  XmlManager::SaveToDisk(false);
  LoadTitle();
}

}  // namespace zelloran
