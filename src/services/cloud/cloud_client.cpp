/*
 * Builds reading and writing out of the one virtual Update, hands answers to a later frame through
 * the scheduler, and keeps subscriptions from repeating themselves.
 */
#include "services/cloud/cloud_client.h"

#include "engine/core/scheduler.h"

namespace quenby {

void CloudClient::Read(CloudPath path, OnAnswer done) {
  // A change that edits nothing turns the update into a plain read.
  Update(
      {std::move(path)}, [](Values&) {},
      [done = std::move(done)](const std::optional<Values>& values) {
        if (done) done(values ? CloudResult(values->front()) : std::nullopt);
      });
}

void CloudClient::Write(CloudPath path, CloudValue value) {
  Update({std::move(path)}, [value = std::move(value)](Values& values) { values[0] = value; }, {});
}

void CloudClient::Answer(OnUpdated done, std::optional<Values> values) {
  if (!done) return;
  Scheduler::Post(
      [self = Ref<CloudClient>(this), done = std::move(done), values = std::move(values)] {
        if (self) done(values);
      });
}

CloudSubscription::CloudSubscription(CloudPath path, CloudClient::OnAnswer listener)
    : Job(Kind::Subscription), _path(std::move(path)), _listener(std::move(listener)) {}

void CloudSubscription::Report(const CloudResult& answer) {
  // `_last` is an optional within an optional. Before the first answer the outer one is empty, so
  // even a failure is passed on; a second failure in a row then equals it and is dropped.
  if (!IsRunning() || (_last && *_last == answer)) return;
  _last.emplace(answer);
  _listener(answer);
}

}  // namespace quenby
