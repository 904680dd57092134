// Passwords are stored only as Argon2id hashes.
#pragma once

#include <string>

namespace quenby::Password {

// Salt, costs and digest in one text, with a fresh salt each time. Empty if memory ran out.
std::string Hash(const std::string& password);
bool Matches(const std::string& hash, const std::string& password);
// A secret from the system's generator, which no game seed can reproduce.
std::string Generate();

}  // namespace quenby::Password
