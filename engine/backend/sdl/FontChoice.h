// Which font file sets each face of the text. The game is drawn in Noto: the four regional
// faces of Noto Sans CJK, and Noto Sans (else DejaVu Sans) for the Latin and Cyrillic
// languages, each asked for by name first, since a language query would land on another
// family for Latin and Cyrillic. A machine without them still shows text: fontconfig is
// then asked for the face that best covers the face's language, and a face only counts if
// it really has a few characters of that language.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

struct FaceFontChoice {
  std::filesystem::path file;
  int index = 0;
  std::string family;
  bool designed = false;  // one of the families the game is drawn in
};

enum class FontSearch {
  Found,
  NoneCoversLanguage,  // fonts are installed, none of them for this face's language
  NoFonts,             // fontconfig knows no font at all
};

// Asks fontconfig for the languages "ko", "ja", "zh-cn", "zh-tw" and, for the Latin face,
// "en" and "ru".
FontSearch ChooseFaceFont(FontFace face, FaceFontChoice& choice);

// Writes what a choice means for the player: an information line with the file, one
// warning per run naming the package when the game's CJK family is missing, and one error
// per face (or a single one when there are no fonts at all) when text cannot show.
void ReportFaceFont(FontFace face, FontSearch found, const FaceFontChoice& choice);

// The file and face index ChooseFaceFont settles on; false when there is none.
bool FindFaceFont(FontFace face, std::filesystem::path& file, int& index,
                  std::string* family = nullptr);

}  // namespace engine
