// OfficeFixture: the office corner of the shelter for the office tests - the interaction kit
// (from InteractionFixture), a director wired with the office's panels, the van and the
// currency keys, and a computer with its nine screens, clock and date labels, hint line, the
// two lists with their templates and the encyclopedia.
//
// The clock is a ManualClock at Wednesday 23 December 2026, 09:00; the culture is en-US until
// a test picks another. The currency keys are "Cash", "Diamonds", "Interest" and "Loan".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "support/InteractionFixture.h"

namespace shelter {
class ComputersManager;
class GameManager;
class PetOfferEntry;
}  // namespace shelter

namespace shelter::test {

class OfficeFixture : public InteractionFixture {
 protected:
  static constexpr const char* kCash = "Cash";
  static constexpr const char* kDiamonds = "Diamonds";
  static constexpr const char* kInterest = "Interest";
  static constexpr const char* kLoan = "Loan";

  OfficeFixture();
  ~OfficeFixture() override;

  void UseCulture(std::string_view name);
  static platform::LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0,
                                    int second = 0);

  // The director at stored level `level`, with the office fields its operations read (touch
  // controls, gameplay HUD, computer panel, van, balances and statistics labels).
  GameManager& MakeOfficeDirector(int level = 0);
  // A computer with every field wired and `hints` as its hint list, known to the director
  // (made first when there is none). It starts at the next Step.
  ComputersManager& MakeComputer(std::vector<std::string> hints = TenHints());
  static std::vector<std::string> TenHints();  // "hint 0" to "hint 9"

  // A notification template: an entry named `name` whose description label reads "template".
  static Prefab NotificationTemplate(const std::string& name);
  // An adoption template whose entry carries no flag.
  static Prefab OfferTemplate();
  // An offer entry placed by the scene in the adoption list, with the given flags.
  PetOfferEntry& PlaceOffer(const std::string& name, bool active, bool isAdopt, bool is2ndAdopt,
                            bool shop1, bool shop2);

  // A button with a picture and the tints the tests tell apart.
  Button& TintedButton(const std::string& name, Transform* parent = nullptr);
  static constexpr Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kSelected{0.2f, 0.6f, 1.0f, 1.0f};
  static constexpr Color kDisabled{0.5f, 0.5f, 0.5f, 0.4f};

  platform::ManualClock clock;
  std::unique_ptr<platform::Culture> culture;
  GameManager* director = nullptr;
  ComputersManager* computer = nullptr;
};

}  // namespace shelter::test
