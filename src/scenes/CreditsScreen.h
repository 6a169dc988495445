// CreditsScreen: builds a credits screen - title, a scrolling list of CreditsList's lines with
// its scroll bar, the CreditScroller that eases it into motion, and a back button - for the
// menu and, later, the play scene's settings.
//
// Who calls it: scene builders; the caller binds the back button ("<screen>/Back").
// Depends on: shell (CreditScroller), engine ui (ScrollRect, Scrollbar, RectMask,
// VerticalLayoutGroup, ContentSizeFitter), UiBuilder, CreditsList.
// Never: scrolls by itself; CreditScroller does, from the moment the screen is shown.
// Paths under the screen: List (the window: CreditScroller.uguiScrollView and uguiScrollRect),
// List/Content (uguiContent), Scrollbar (uguiScrollbar), Back.
// Design decision: the content hangs from the list's top edge and is sized by its layout group,
// so the scroller's arithmetic (content height less window height) holds for any list length;
// the scroller freezes the layout once it has measured.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace shelter {

class CreditsScreen {
 public:
  static GameObject& Build(Transform& parent, const std::string& name, Camera& uiCamera);
};

}  // namespace shelter
