/*
 * Turns the port's polling into an awaitable read; it looks once before waiting, so a ready answer
 * costs no delay.
 */
#include "app/ports/cloud_port.h"

namespace quenby {

Sequence ReadCloud(Owner&, std::vector<std::string> path, double interval, CloudAnswer& answer) {
  const int64_t transaction = CloudPort::Get().RequestGetData(path);
  std::optional<CloudAnswer> arrived;
  while (!(arrived = CloudPort::Get().TakeAnswer(transaction))) co_await WaitIdle(interval);
  answer = std::move(*arrived);
}

}  // namespace quenby
