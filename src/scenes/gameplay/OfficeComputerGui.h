// OfficeComputerGui: the office computer's screen - the home screen with today's task (its
// accept button runs the director's Dai_Accept) and the news line, the clock and date, the hint
// line, the balances, the side buttons of the nine screens (notifications with and without a
// reward, mail with new and read messages, shop, shelter, adoption and sale offers, gallery,
// statistics, an encyclopedia of animal pages) and the close button - with the ComputersManager,
// EmailsHandler and NewsFeed that run it.
//
// Who calls it: GameplayScene, once the director exists; the seat's dock events open it.
// Depends on: office (ComputersManager, EmailsHandler, EmailMessage, NotificationEntry,
// PetOfferEntry, NewsFeed), flow (ButtonSpriteSelection), UiBuilder, the configuration (news).
// Never: opens itself: the computer's panel is hidden until the director's
// toggleOfficeComputer_ON shows it.
// Paths (for scripts) start at the canvas "Computer": Screen/Home/Task/Accept, Screen/Close,
// Screen/Side/Notifications, Screen/AdoptPets/List/<offer>/Adopt, ...
// Design decision: the ComputersManager sits on its own always-active root ("OfficeComputer"),
// not on the hidden panel, so its clock, balances and hint line run from the scene's start and
// the panel opens already up to date; the cost is labels written while nobody sees them.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class GameManager;
class ComputersManager;

class OfficeComputerGui {
 public:
  static constexpr const char* kCanvas = "Computer";

  static ComputersManager& Build(GameManager& director);
};

}  // namespace shelter
