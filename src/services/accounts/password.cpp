#include "services/accounts/password.h"

#include <sodium.h>

namespace quenby::Password {
namespace {

// The lightest costs that OWASP recommends, since this runs on phones and between two frames.
constexpr unsigned long long PASSES = 2;
constexpr size_t MEMORY_BYTES = 19 << 20;

}  // namespace

std::string Hash(const std::string& password) {
  char hash[crypto_pwhash_argon2id_STRBYTES];
  const bool made =
      sodium_init() >= 0 &&
      crypto_pwhash_argon2id_str(hash, password.data(), password.size(), PASSES, MEMORY_BYTES) == 0;
  return made ? hash : "";
}

bool Matches(const std::string& hash, const std::string& password) {
  // A hash names its own costs, and one from the cloud could name enough to hang the device.
  return sodium_init() >= 0 &&
         crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), PASSES, MEMORY_BYTES) == 0 &&
         crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Generate() {
  if (sodium_init() < 0) return {};
  unsigned char secret[24];
  char hex[2 * sizeof secret + 1];
  randombytes_buf(secret, sizeof secret);
  return sodium_bin2hex(hex, sizeof hex, secret, sizeof secret);
}

}  // namespace quenby::Password
