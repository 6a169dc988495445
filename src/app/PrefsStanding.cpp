/*
 * Turns the standing of a prefs store that has just been opened into a start decision: -1 lets the
 * start go on, 1 is the exit code of a start that ends.
 */
#include "app/PrefsStanding.h"

#include <cstdio>
#include <string>

#include "app/FrontEnd.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/SqlitePrefStore.h"

namespace shelter {

// Names the same two standings that leave the switch in Act; if the lists drift apart, a windowed
// start can stop with no front end to show the reason.
bool PrefsStanding::Stops(const platform::SqlitePrefStore& store) {
  using Standing = platform::SqlitePrefStore::Standing;
  return store.standing() == Standing::HeldByAnotherCopy || store.standing() == Standing::Refused;
}

int PrefsStanding::Act(const platform::SqlitePrefStore& store, FrontEnd* frontEnd) {
  using Standing = platform::SqlitePrefStore::Standing;
  switch (store.standing()) {
    case Standing::Saving: return -1;
    case Standing::NotSaving:
      // With at least one entry read, the store's problem is wrapped in a sentence about the
      // progress shown; with none, the problem stands alone.
      platform::Notices::Post(
          store.entriesRead() > 0
              ? platform::Message::Text(
                    "{problem} Your saved progress is shown.",
                    {platform::Message::Said("problem", store.problemMessage())})
              : store.problemMessage(),
          platform::NoticeSeverity::Warning);
      return -1;
    case Standing::HeldByAnotherCopy:
    case Standing::Refused: break;
  }
  const std::string text = store.problem() + (store.standing() == Standing::HeldByAnotherCopy
                                                  ? " Close it first; this copy ends without "
                                                    "changing them."
                                                  : " The game ends without changing it.");
  std::fprintf(stderr, "shelter: %s\n", text.c_str());
  if (frontEnd != nullptr) frontEnd->ShowStartFailure("Shelter", text);
  return 1;
}

}  // namespace shelter
