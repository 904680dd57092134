// One-shot reads of the cloud database, for code below the cloud client.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ports/port.h"
#include "engine/core/owner.h"

namespace quenby {

// What stood at a path. Both parts are empty when nothing did.
struct CloudAnswer {
  std::string text;                           // a plain value, to be read with ParseInt and its kin
  std::map<std::string, std::string> fields;  // the plain values of a record
  bool failed = false;  // the read did not get through, so what is stored should stay
};

class CloudPort : public Port<CloudPort> {
 public:
  // Starts the client on the production root. Later calls do nothing.
  virtual void Init() {}
  // Starts a read of the keys' path from the root, and returns its transaction id.
  virtual int64_t RequestGetData(const std::vector<std::string>&) { return 0; }
  // Nothing while that read is under way; then its answer, once.
  virtual std::optional<CloudAnswer> TakeAnswer(int64_t) { return CloudAnswer{}; }
};

// Reads `path` into `answer`, a local of the sequence that awaits this one. It looks every
// `interval` seconds, for as long as it takes.
Sequence ReadCloud(Owner& owner, std::vector<std::string> path, double interval,
                   CloudAnswer& answer);

}  // namespace quenby
