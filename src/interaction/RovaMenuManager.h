// RovaMenuManager: the kit's menu - the inventory with a count per kind, the notes collected
// from journals and interactables, and the game menu (resume, how to play).
//
// Who calls it: RovaInteractionManagerScript (Open on the menu input, Close); the engine
// (Update: tab and page inputs while open); its own buttons (tabs, pages, resume).
// Depends on: RovaInventoryManagerScript (counts, notes), RovaInputManager, engine UI; the
// controls guide and the stored key bindings (the game tab names the controls of the device in
// use).
// Never: stops game time - the shelter goes on while the player looks at the menu; the
// director's pause panel is the game's pause.
// Design decision: each tab is one text block paged a fixed number of lines at a time, so the
// same menu reads on a phone (tap the tab and page buttons) and on a desktop (the menu tab
// and page inputs) with no scrolling widget.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Message.h"

namespace shelter {

class RovaMenuManager : public Component {
 public:
  enum class eMenuTab : std::int32_t { INVENTORY = 0, NOTES = 1, GAME = 2 };
  static constexpr int kTabCount = 3;

  static inline Ref<RovaMenuManager> _instance;
  static Ref<RovaMenuManager> Instance() { return _instance; }

  Ref<GameObject> menuPanel;
  Ref<Text> tabTitleText;
  Ref<Text> contentText;
  Ref<Text> pageText;
  int linesPerPage = 8;

  void Awake() override;
  void Update() override;

  void Open();
  void Close();
  bool isOpen() const { return open_; }

  void SelectTab(eMenuTab tab);
  void NextTab(int step);   // +1 / -1, wrapping round
  void NextPage(int step);  // +1 / -1, within the tab's pages
  void Resume();            // the game menu's button: back to the shelter

  eMenuTab currentTab() const { return tab_; }
  int currentPage() const { return page_; }
  // The tab's lines, all pages (what the content text shows, a page at a time).
  std::vector<platform::Message> TabLines(eMenuTab tab) const;

 private:
  void Refresh();

  eMenuTab tab_ = eMenuTab::INVENTORY;
  int page_ = 0;
  bool open_ = false;
};

}  // namespace shelter
