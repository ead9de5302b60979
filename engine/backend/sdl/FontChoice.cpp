// Font lookup through fontconfig: the game's own families by name, else the best face for
// each language, and the log lines that tell a player what is missing.
#include "engine/backend/sdl/FontChoice.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstring>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* kCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkPackage = "fonts-noto-cjk";

struct DesignedFamily {
  const char* family;
  const char* file;  // where Debian puts it, for a machine whose fontconfig cannot be asked
  int index;         // the face in that file
};

struct FaceWant {
  const char* language;  // as fontconfig names it
  const char* alsoFor;   // another language the face sets, or nullptr
  const char* name;
  std::array<DesignedFamily, 2> designed;  // in order of preference; an empty family ends
  // Characters a face should have (its script's letters, digits and Latin letters the texts
  // mix in, for the Latin face accents and Cyrillic too), and the few it must have when no
  // face has them all.
  const char* full;
  const char* least;
};

// In the order of FontFace. The collection numbers its faces JP 0, KR 1, SC 2, TC 3. Noto
// Sans first for Latin: it matches the CJK family's letters; DejaVu is on nearly every
// machine.
const std::array<FaceWant, kFontFaceCount> kWants{{
    {"ko",
     nullptr,
     "Korean",
     {{{"Noto Sans CJK KR", kCollection, 1}, {}}},
     "한국어의 글자를 읽다 13 Aa",
     "한국어"},
    {"ja",
     nullptr,
     "Japanese",
     {{{"Noto Sans CJK JP", kCollection, 0}, {}}},
     "日本語のかなとカナ 13 Aa",
     "日本語"},
    {"zh-cn",
     nullptr,
     "Simplified Chinese",
     {{{"Noto Sans CJK SC", kCollection, 2}, {}}},
     "简体中文这边 13 Aa",
     "简体中文"},
    {"zh-tw",
     nullptr,
     "Traditional Chinese",
     {{{"Noto Sans CJK TC", kCollection, 3}, {}}},
     "繁體中文這邊 13 Aa",
     "繁體中文"},
    {"en",
     "ru",
     "Latin and Cyrillic",
     {{{"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
       {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}}},
     "AaZz0éèàçßñüöäãõÉ«»…ЖжЯяЁёЫы",
     "AaZz0"},
}};

const FaceWant& WantOf(FontFace face) { return kWants[static_cast<size_t>(face)]; }

const FcChar8* Fc(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

bool IsFile(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The file, face index and first family of a font fontconfig answered with.
bool Take(FcPattern* font, FaceFontChoice& choice) {
  FcChar8* path = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
      FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch)
    return false;
  choice.file = reinterpret_cast<const char*>(path);
  choice.index = index;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
    choice.family = reinterpret_cast<const char*>(family);
  return true;
}

// One family asked for by name; fontconfig always answers with something, so only the
// family asked for will do.
bool MatchFamily(const char* family, FaceFontChoice& choice) {
  bool found = false;
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, Fc(family));
  FcPatternAddInteger(want, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  if (FcPattern* got = FcFontMatch(nullptr, want, &result)) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(got, FC_FAMILY, n, &name) == FcResultMatch; ++n)
      found = found || std::strcmp(reinterpret_cast<const char*>(name), family) == 0;
    found = found && Take(got, choice);
    if (found) choice.family = family;
    FcPatternDestroy(got);
  }
  FcPatternDestroy(want);
  return found;
}

bool Covers(const FcCharSet* chars, std::string_view sample) {
  for (size_t i = 0, len = 0; i < sample.size(); i += len)
    if (!FcCharSetHasChar(chars, DecodeUtf8(sample, i, len))) return false;
  return true;
}

// Outline fonts only (a bitmap face cannot be set at every size), and no colour ones: the
// text is drawn white and tinted.
bool Usable(FcPattern* font) {
  FcBool scalable = FcFalse, color = FcFalse;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) return false;
  return FcPatternGetBool(font, FC_COLOR, 0, &color) != FcResultMatch || !color;
}

// The installed fonts in fontconfig's order of fitness for the language (a regular upright
// sans first), and the first whose characters really include the sample: fontconfig's own
// language coverage counts a face that lacks a few letters, and its order puts a face for
// another language first when nothing fits.
FontSearch SearchLanguage(const FaceWant& want, FaceFontChoice& choice) {
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, Fc(want.language));
  if (want.alsoFor) FcLangSetAdd(langs, Fc(want.alsoFor));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcPatternAddString(pattern, FC_FAMILY, Fc("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FontSearch found = FontSearch::NoFonts;
  if (fonts && fonts->nfont > 0) {
    found = FontSearch::NoneCoversLanguage;
    for (const char* sample : {want.full, want.least}) {
      for (int i = 0; i < fonts->nfont && found != FontSearch::Found; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* chars = nullptr;
        if (!Usable(font) || FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
            !Covers(chars, sample))
          continue;
        if (Take(font, choice)) found = FontSearch::Found;
      }
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

FontSearch ChooseFaceFont(FontFace face, FaceFontChoice& choice) {
  const FaceWant& want = WantOf(face);
  choice = {};
  if (!FcInit()) {
    for (const DesignedFamily& d : want.designed) {
      if (!d.family || !IsFile(d.file)) continue;
      choice = {d.file, d.index, d.family, true};
      return FontSearch::Found;
    }
    return FontSearch::NoFonts;
  }
  FontSearch found = FontSearch::NoneCoversLanguage;
  for (const DesignedFamily& d : want.designed) {
    if (d.family && MatchFamily(d.family, choice)) {
      choice.designed = true;
      found = FontSearch::Found;
      break;
    }
  }
  if (found != FontSearch::Found) found = SearchLanguage(want, choice);
  // fontconfig keeps its configuration until it is told to let go: a lookup is rare (once
  // per face), so it is let go each time, and nothing of it outlives the game.
  FcFini();
  return found;
}

void ReportFaceFont(FontFace face, FontSearch found, const FaceFontChoice& choice) {
  // Said once per run however many texts and renderers ask.
  static std::mutex mutex;
  static bool saidNoFonts = false, saidCjkPackage = false;
  static std::array<bool, kFontFaceCount> saidUncovered{};
  const std::lock_guard lock(mutex);
  const char* name = WantOf(face).name;
  if (found == FontSearch::NoFonts) {
    if (!std::exchange(saidNoFonts, true))
      Log::error("no fonts found: text will not show (install fonts-noto-core and {})",
                 kCjkPackage);
    return;
  }
  if (found == FontSearch::Found)
    Log::info("font {} for {}: {} face {}", choice.family, name, choice.file.string(),
              choice.index);
  if (face != FontFace::Latin && !choice.designed && !std::exchange(saidCjkPackage, true))
    Log::warn(
        "font Noto Sans CJK not found (install {}): Korean, Japanese and Chinese text is set "
        "in whatever installed font has their characters",
        kCjkPackage);
  if (found == FontSearch::NoneCoversLanguage &&
      !std::exchange(saidUncovered[static_cast<size_t>(face)], true))
    Log::error("no installed font has {} characters: {} text will not show", name, name);
}

bool FindFaceFont(FontFace face, std::filesystem::path& file, int& index, std::string* family) {
  FaceFontChoice choice;
  if (ChooseFaceFont(face, choice) != FontSearch::Found) return false;
  file = choice.file;
  index = choice.index;
  if (family) *family = choice.family;
  return true;
}

}  // namespace engine
