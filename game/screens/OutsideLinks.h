// The outside addresses the game opens: the settings panel's four links and the end
// panel's app listing. Each comes from a setting (content/settings.xml, overridable per
// player) and is handed to the platform; the last one asked for is kept so that a script
// or a test can see what a button opened.
#pragma once

#include <string>
#include <string_view>

namespace zelloran {

// Percent-encodes everything outside the unreserved characters (and `keep`), so that a
// value cannot add fields or headers to the address it is put in.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

// "mailto:ADDRESS?subject=SUBJECT&body=BODY" with every part encoded.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

// Opens the address of the setting `key`; a missing setting gives a warning and opens
// nothing. Returns whether the platform took the address.
bool OpenSettingURL(const std::string& key);
bool OpenURL(const std::string& url);

// The last address handed to the platform in this run; empty before the first.
const std::string& LastOpenedURL();

}  // namespace zelloran
