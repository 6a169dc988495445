// ActiveTabMarks: marks the tab whose page is shown (a bar under it), on screens of tabs and
// pages such as the settings.
//
// Who calls it: the engine (Update); the screen's builder pairs each page with its tab's mark.
// Depends on: nothing but the pages' and marks' objects.
// Never: switches pages; the tabs' own buttons do.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class ActiveTabMarks : public Component {
 public:
  std::vector<Ref<GameObject>> pages;
  std::vector<Ref<GameObject>> marks;  // one per page, in the same order

  void Update() override;
};

}  // namespace shelter
