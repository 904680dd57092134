// The rules and the money of Ban Luck. The player banks against five computer seats, whose bets
// follow his wager and whose whole hands are drawn as the round begins; the table replays them
// later as the seats' turns. Each seat is settled in the ledger as soon as it is decided, before
// the table hears of it.
#pragma once

#include <array>
#include <functional>

#include "engine/core/sequence.h"
#include "games/blackjack/ban_luck/ban_luck_records.h"
#include "table/rules/base_game_server.h"

namespace quenby {

class BanLuckServer : public BaseGameServer {
 public:
  // As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence AnimStartGame(BanLuckStart) { return {}; }
    virtual Sequence AnimHandleHit(BanLuckHit) { return {}; }
    virtual Sequence AnimCheckResponse(BanLuckComResult, bool /*isFinish*/) { return {}; }
    virtual Sequence AnimCheckAllResponse(BanLuckResults) { return {}; }
    virtual Sequence AnimEscape() { return {}; }
  };

  // No round starts on less, and a wager is at most this share of the bankroll.
  static constexpr int MIN_BANKROLL = 20;
  static constexpr int WAGER_SHARE = 12;
  // The banker must reach this many points before he may settle a seat.
  static constexpr int REVEAL_POINT = 16;

  // A seat's bet, where it is not the wager times a random factor from 1 to 2.
  using SeatBets = std::array<std::optional<Decimal>, BAN_LUCK_MAX_COM>;

  explicit BanLuckServer(Client& client) : _client(client) {}

  static Decimal GetMaxWager(Decimal bankroll) { return bankroll / WAGER_SHARE; }
  // Whether a round may start on this wager with the bankroll as it is.
  static bool CanStart(Decimal wager);

  // Refused, with nothing changed, while a round is open or when CanStart says no.
  void RequestStartGame(Decimal wager, const SeatBets& seatBets = {});
  // Each is ignored unless it is on offer.
  void RequestHit();
  void RequestReveal(int comID);
  void RevealAll();
  // Leaves a Free Hand: the round ends, and the seats that are still open take their bets back.
  void RequestEscape();

  bool IsBankerTurn() const { return _round.IsOpen(); }
  // Reveal means any seat that is still open.
  bool IsOffered(BanLuckAction action) const;
  bool CanReveal(int comID) const;
  const BanLuckHandInfo& GetUserHandInfo() const { return _userHandInfo; }
  const std::vector<BLComHandInfo>& GetListComHandInfo() const { return _listComHandInfo; }
  Decimal GetBetMoneyOfCom(int seat) const { return _listComHandInfo.at(seat).betMoney; }

  // A seat's whole hand: it draws to 16 or more, stands on a Five Dragon, a Ban Luck or a Ban Ban,
  // and on 15 without an ace half the time. Against a banker's Ban Luck or Ban Ban it keeps two.
  static BanLuckHandInfo DrawComCard(const std::function<int()>& draw, bool isDealerBanLuckBanBan);
  // A seat's bet: the wager times a factor from 1 to 2, in whole chips.
  static Decimal GetSeatBet(Decimal wager, double factor);
  // What a winning hand takes of the bet.
  static int GetMultiplier(const BanLuckHandInfo& hand);

 private:
  BanLuckComResult Settle(BLComHandInfo& seat);
  // Settles every seat that is still open.
  BanLuckResults EndGame();
  void FinishIfSettled();

  Client& _client;
  BanLuckHandInfo _userHandInfo;
  std::vector<BLComHandInfo> _listComHandInfo;
};

}  // namespace quenby
