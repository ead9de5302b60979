// Building and opening outside addresses.
#include "game/screens/OutsideLinks.h"

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace zelloran {
namespace {

std::string& Last() {
  static std::string last;
  return last;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos)
      out += ch;
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
  // "@" joins the address's two halves; anything else that could end the address part
  // ("?", "&", "#") is encoded, so an edited setting cannot slip in a header of its own.
  return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(subject) +
         "&body=" + PercentEncode(body);
}

bool OpenURL(const std::string& url) {
  Last() = url;
  return engine::Platform::instance().openURL(url);
}

bool OpenSettingURL(const std::string& key) {
  const std::string url = engine::Settings::instance().get(key);
  if (url.empty()) {
    engine::Log::warn("nothing to open: the setting {} is empty", key);
    return false;
  }
  return OpenURL(url);
}

const std::string& LastOpenedURL() { return Last(); }

}  // namespace zelloran
