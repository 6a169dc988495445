// GameManager: the balances on the gameplay HUD, written every frame.
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "office/BalanceFormat.h"

namespace shelter {

void GameManager::ShowEarnings() {
  coinText->text = BalanceFormat::Padded(Prefs().GetInt(coinString));
  diamondText->text = BalanceFormat::Padded(Prefs().GetInt(diamondString));
}

}  // namespace shelter
