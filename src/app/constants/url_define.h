// Links and addresses. Each starts as the build setting QUENBY_<name>, which is empty by default;
// a control whose link is empty stays hidden.
#pragma once

#include <string>

#include "build_links.h"

namespace quenby::UrlDefine {

inline std::string ANDROID_APP_LINK = QUENBY_ANDROID_APP_LINK;
inline std::string APP_PAGE = QUENBY_APP_PAGE;
inline std::string ISOLATE_BLACKJACK = QUENBY_ISOLATE_BLACKJACK;
inline std::string ISOLATE_SPANISH21 = QUENBY_ISOLATE_SPANISH21;
inline std::string PRIVACY_POLICY = QUENBY_PRIVACY_POLICY;
inline std::string MESSAGE_REQUEST = QUENBY_MESSAGE_REQUEST;
inline std::string LEARN_TO_PLAY = QUENBY_LEARN_TO_PLAY;
inline std::string SUPPORT_MAIL = QUENBY_SUPPORT_MAIL;
inline std::string MAIL_SUBJECT = QUENBY_MAIL_SUBJECT;
inline std::string STORE_DETAILS = QUENBY_STORE_DETAILS;
inline std::string PACKAGE_ID = QUENBY_PACKAGE_ID;
inline std::string DEFAULT_GAME_ICON = QUENBY_DEFAULT_GAME_ICON;

}  // namespace quenby::UrlDefine
