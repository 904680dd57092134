// What the Ban Luck engine tells its table: the seats, their hands and bets, and how each came out
// against the banker, who is the player.
#pragma once

#include <optional>
#include <vector>

#include "cards/blackjack/ban_luck_hand_ranker.h"
#include "engine/core/decimal.h"

namespace quenby {

constexpr int BAN_LUCK_MAX_COM = 5;

// The seats' bets in the ledger, one spot each.
enum class BanLuckSpot { Seat0, Seat1, Seat2, Seat3, Seat4 };

enum class BanLuckAction { Hit, Reveal, RevealAll, Escape };

// One computer seat for one round. Its whole hand is drawn as the round begins.
struct BLComHandInfo {
  Decimal betMoney;
  BanLuckHandInfo handInfo;
  bool canBeChecked = true;  // Until it is settled.
  int comID = 0;
};

struct BanLuckComResult {
  int comID = 0;
  BanLuckHandInfo handInfo;
  // Seen from the seat: what it wins from the banker, minus what it loses to him, 0 for a push.
  Decimal moneyChanged;
};

using BanLuckResults = std::vector<BanLuckComResult>;

struct BanLuckStart {
  BanLuckResults listComResult;  // The seats settled at once.
  BanLuckHandInfo userHandInfo;
  std::vector<BLComHandInfo> listComHandInfo;
};

struct BanLuckHit {
  int newCardID = 0;
  BanLuckHandInfo userHandInfo;
  // The seats settled because the hit ended the round; absent while it goes on.
  std::optional<BanLuckResults> listComResult;
};

}  // namespace quenby
