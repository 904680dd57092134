/*
 * Keeps the listeners of each event name in one process-wide map and hands them out for a
 * broadcast. Subscribing and broadcasting both pass through Prepare, which prunes ended
 * subscriptions and checks the signature before the list is used. Ending a subscription elsewhere
 * just marks its job, and the entry stays until a later pass.
 */
#include "engine/core/event.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/lasting.h"

namespace quenby::Messenger {
namespace {

struct Subscription : Job {
  explicit Subscription(std::any listener)
      : Job(Kind::Subscription), listener(std::move(listener)) {}

  std::any listener;
};

struct Topic {
  std::vector<std::shared_ptr<Subscription>> subscriptions;
  bool permanent = false;
};

using Topics = std::map<std::string, Topic, std::less<>>;

// Drops ended subscriptions, and checks that those left share `signature`.
void Prepare(std::string_view name, Topic& topic, const std::type_info& signature) {
  std::erase_if(topic.subscriptions, [](const auto& entry) { return !entry->IsRunning(); });
  // Checking the first is enough, since each entry passed this test when it was added. Once all
  // have ended, the name may take another signature.
  if (!topic.subscriptions.empty() && topic.subscriptions[0]->listener.type() != signature) {
    throw SignatureError("event " + std::string(name) + " is used with two signatures");
  }
}

}  // namespace

void MarkAsPermanent(std::string_view name) {
  // Creates the topic if need be, so this may come before the first subscription.
  Lasting<Topics>()[std::string(name)].permanent = true;
}

void Cleanup() {
  for (auto& [name, topic] : Lasting<Topics>()) {
    if (topic.permanent) continue;
    for (const auto& subscription : topic.subscriptions) subscription->Stop();
    topic.subscriptions.clear();
  }
}

std::shared_ptr<Job> SubscribeAny(std::string_view name, std::any listener) {
  Topic& topic = Lasting<Topics>()[std::string(name)];
  Prepare(name, topic, listener.type());
  return topic.subscriptions.emplace_back(std::make_shared<Subscription>(std::move(listener)));
}

void ForEachListener(std::string_view name, const std::type_info& signature,
                     const std::function<void(const std::any&)>& visit) {
  auto& topics = Lasting<Topics>();
  const auto found = topics.find(name);
  if (found == topics.end()) return;
  Prepare(name, found->second, signature);
  // Iterates over a copy, because a listener that subscribes to the same event may reallocate the
  // list. The check below skips those stopped by an earlier listener.
  for (const auto& subscription : std::vector(found->second.subscriptions)) {
    if (subscription->IsRunning()) visit(subscription->listener);
  }
}

}  // namespace quenby::Messenger
