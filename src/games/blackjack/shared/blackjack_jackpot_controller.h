// The jackpot panel of the blackjack tables, where aces win.
#pragma once

#include "table/jackpot/base_jackpot_panel_controller.h"
#include "table/jackpot/jackpot_prizes.h"

namespace quenby {

class BlackjackJackpotController : public BaseJackpotPanelController {
 public:
  // `key` is the ServerDataKey of the table's own counter.
  BlackjackJackpotController(Node node, const char* key)
      : BaseJackpotPanelController(std::move(node)), _key(key) {}

  void Init() override {
    SetJackpotKey(_key);
    SetRules(ACES_JACKPOT_PRIZES, "Based on the aces in each of your finished hands");
  }

 private:
  const char* _key;
};

}  // namespace quenby
