// The ways out of the app: store pages, chat and mail.
#pragma once

#include <string>

#include "app/constants/url_define.h"

namespace quenby::Utility {

// These two addresses are put together from several settings. Empty when the build lacks one.
std::string GetRateLink();
std::string GetMailLink();

void MessageRequest();
// The maker's page in the multi-game edition, and the app's own in a single-game edition.
void RequestRate();
// For an address from outside: opens only a web or store link.
void OpenStorePage(const std::string& link);

}  // namespace quenby::Utility
