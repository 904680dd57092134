# The links and addresses of a published build, as in -DQUENBY_PRIVACY_POLICY=https://...
# They reach the code through src/app/constants/url_define.h.

function(quenby_link name meaning)
  set(QUENBY_${name} "" CACHE STRING "${meaning}")
  set(link_defines "${link_defines}#define QUENBY_${name} R\"link(${QUENBY_${name}})link\"\n"
      PARENT_SCOPE)
endfunction()

quenby_link(ANDROID_APP_LINK "The store page of the multi-game app")
quenby_link(APP_PAGE "The maker's page in the store")
quenby_link(ISOLATE_BLACKJACK "The store page of the single-game Blackjack app")
quenby_link(ISOLATE_SPANISH21 "The store page of the single-game Spanish 21 app")
quenby_link(PRIVACY_POLICY "The privacy policy's web page")
quenby_link(MESSAGE_REQUEST "A link that opens a chat with the maker")
quenby_link(LEARN_TO_PLAY "A web page that teaches the games")
quenby_link(SUPPORT_MAIL "The support mail address")
quenby_link(MAIL_SUBJECT "The subject line of a mail to support")
quenby_link(STORE_DETAILS "The store address to which a package id is appended")
quenby_link(PACKAGE_ID "This app's package id in the store")
quenby_link(DEFAULT_GAME_ICON "The icon of one of the maker's games that names none")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/links/build_links.h CONTENT "@link_defines@" @ONLY)
target_include_directories(quenby_options INTERFACE ${PROJECT_BINARY_DIR}/links)
