/*
 * Builds the addresses that lead out of the app and opens them through the platform. Links built
 * from settings may be empty, and the shared opener then does nothing.
 */
#include "app/util/links.h"

#include <cctype>

#include "app/catalogue/game_catalogue.h"
#include "app/ports/ports.h"
#include "engine/ui/platform.h"

namespace quenby::Utility {
namespace {

std::string PercentEncode(std::string_view text) {
  constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  // Works byte by byte, so a UTF-8 letter becomes several escapes. The unsigned type keeps the
  // table index from going negative; a space, 32, gives "%20".
  for (const unsigned char c : text) {
    if (std::isalnum(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += {'%', HEX[c / 16], HEX[c % 16]};
    }
  }
  return encoded;
}

void Open(const std::string& link) {
  if (!link.empty()) Platform::OpenUrl(link);
}

}  // namespace

std::string GetRateLink() {
  if (IsQuenbyApp()) return UrlDefine::APP_PAGE;
  // Half an address would be useless, so both parts are required.
  if (UrlDefine::STORE_DETAILS.empty() || UrlDefine::PACKAGE_ID.empty()) return {};
  return UrlDefine::STORE_DETAILS + UrlDefine::PACKAGE_ID;
}

std::string GetMailLink() {
  if (UrlDefine::SUPPORT_MAIL.empty()) return {};
  return "mailto:" + UrlDefine::SUPPORT_MAIL + "?subject=" + PercentEncode(UrlDefine::MAIL_SUBJECT);
}

void MessageRequest() {
  Open(UrlDefine::MESSAGE_REQUEST);
  AnalyticsPort::Get().LogChatRequest();
}

void RequestRate() {
  Open(GetRateLink());
}

void OpenStorePage(const std::string& link) {
  // The schemes are matched in lower case only. None is a prefix of another, so a link opens at
  // most once.
  for (const char* scheme : {"https://", "http://", "market://", "itms-apps://"}) {
    if (link.starts_with(scheme)) Open(link);
  }
}

}  // namespace quenby::Utility
