// Per-language lookup of a ten-language text.
#include "game/core/Message.h"

#include "game/core/UserData.h"

namespace zelloran {
namespace {
// Reads and writes a message's ten strings through kFields, a table of member pointers indexed by
// the Language value. GetMessage asks for the current language on each call. Text returns a
// reference, so its out-of-range answer needs this lasting empty string.
const std::string kEmpty;
}  // namespace

std::string Message::GetMessage() const { return Text(UserData::language()); }

const std::string& Message::Text(Language language) const {
  const int i = static_cast<int>(language);
  if (i < 0 || i >= kLanguageCount) return kEmpty;
  return this->*kFields[static_cast<size_t>(i)];
}

void Message::Set(Language language, std::string text) {
  const int i = static_cast<int>(language);
  // A value outside the ten is ignored, which also keeps the index inside kFields.
  if (i < 0 || i >= kLanguageCount) return;
  this->*kFields[static_cast<size_t>(i)] = std::move(text);
}

}  // namespace zelloran
