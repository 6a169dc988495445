// OfficeComputerGui: the office computer's screen - the home screen with today's task (its
// accept button runs the director's Dai_Accept) and the news line, the clock and date, the hint
// line, the balances, the screens of the OfficeScreens table with a side-bar button each (home,
// notifications with and without a reward, mail, shop, shelter, adoption and sale offers,
// gallery, statistics, encyclopedia) and the close button - with the ComputersManager,
// EmailsHandler and NewsFeed that run it. The big screens are built in files of their own
// (OfficeMailScreen, OfficeOffersScreen, OfficeEncyclopediaScreen).
//
// Who calls it: GameplayScene, once the director exists; the seat's dock events open it.
// Depends on: office (ComputersManager, OfficeScreens, EmailsHandler, NotificationEntry,
// NewsFeed), flow (ButtonSpriteSelection), UiBuilder, OfficeComputerStyle, the configuration.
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
