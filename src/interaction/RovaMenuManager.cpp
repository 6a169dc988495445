/*
 * Turns the current tab's data into lines and shows one page of them. Key input in Update and the
 * on-screen buttons end in the same NextTab and NextPage calls, which change the tab or page and
 * then redraw through Refresh. TabLines gathers the whole list anew at each call, so nothing
 * cached can go stale. Tab, page and the open flag are the only state kept here.
 */
#include "interaction/RovaMenuManager.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaInventoryManagerScript.h"
#include "shell/ControlsGuide.h"
#include "shell/Settings.h"

namespace shelter {
namespace {

// Refresh indexes this by the tab's number, so the order must follow eMenuTab and the length
// kTabCount.
constexpr const char* kTabTitles[] = {"Inventory", "Notes", "Game"};
// The controls guide's first rows: walk, look, interact, put in inventory, this menu, close.
constexpr std::size_t kGameTabRows = 6;

}  // namespace

void RovaMenuManager::Awake() {
  _instance = this;
  if (menuPanel) menuPanel->SetActive(false);
}

// Starts on the first page but keeps the tab that was last shown.
void RovaMenuManager::Open() {
  open_ = true;
  page_ = 0;
  if (menuPanel) menuPanel->SetActive(true);
  Refresh();
}

void RovaMenuManager::Close() {
  open_ = false;
  if (menuPanel) menuPanel->SetActive(false);
}

void RovaMenuManager::Update() {
  RovaInputManager* input = RovaInputManager::Instance().get();
  if (!open_ || input == nullptr) return;
  if (input->GetButtonDown(eRovaInput::MENU_PREVIOUS_TAB)) NextTab(-1);
  if (input->GetButtonDown(eRovaInput::MENU_NEXT_TAB)) NextTab(+1);
  if (input->GetButtonDown(eRovaInput::MENU_PREVIOUS_PAGE)) NextPage(-1);
  if (input->GetButtonDown(eRovaInput::MENU_NEXT_PAGE)) NextPage(+1);
  Refresh();  // the counts may change while the menu is open
}

// The page goes back to the first, as a page number from one tab means nothing in another.
void RovaMenuManager::SelectTab(eMenuTab tab) {
  tab_ = tab;
  page_ = 0;
  Refresh();
}

void RovaMenuManager::NextTab(int step) {
  // The remainder of a negative number is negative in C++, hence the added count: from tab 0 with
  // step -1, -1 % 3 is -1, plus 3 is 2, the last tab.
  const int next = ((static_cast<int>(tab_) + step) % kTabCount + kTabCount) % kTabCount;
  SelectTab(static_cast<eMenuTab>(next));
}

void RovaMenuManager::NextPage(int step) {
  const int lines = static_cast<int>(TabLines(tab_).size());
  // linesPerPage can be set from outside; at least 1 keeps the division below from dividing by
  // zero.
  const int per = std::max(1, linesPerPage);
  // Rounds up: 17 lines at 8 a page give (17 + 7) / 8 = 3 pages. An empty list still counts as one
  // page.
  const int pages = std::max(1, (lines + per - 1) / per);
  page_ = std::clamp(page_ + step, 0, pages - 1);
  Refresh();
}

// Goes through the interaction manager when there is one, because the player controller checks
// that manager's state before it walks; Close alone only clears the flag and hides the panel.
void RovaMenuManager::Resume() {
  if (auto manager = RovaInteractionManagerScript::Instance()) {
    manager->CloseMenu();
  } else {
    Close();
  }
}

std::vector<platform::Message> RovaMenuManager::TabLines(eMenuTab tab) const {
  using platform::Message;
  std::vector<Message> lines;
  const RovaInventoryManagerScript* inventory = RovaInventoryManagerScript::Instance().get();
  switch (tab) {
    case eMenuTab::INVENTORY:
      // Without an inventory the loop ends before its first pass, and the tab shows its "nothing
      // stored" line.
      for (int k = 0; inventory != nullptr && k < RovaInventoryManagerScript::kItemKinds; ++k) {
        const auto kind = static_cast<eInventoryItems>(k);
        if (const int count = inventory->GetCount(kind); count > 0) {
          lines.push_back(Message::Text(
              "{item}  x{count}",
              {Message::Own("item", std::string(RovaInventoryManagerScript::DisplayName(kind))),
               Message::Part("count", std::to_string(count))}));
        }
      }
      if (lines.empty()) lines.push_back(Message::Text("Nothing stored yet"));
      break;
    case eMenuTab::NOTES:
      if (inventory != nullptr) {
        // A note is one line here however long its text is, so it counts once towards the page
        // size.
        for (const auto& note : inventory->notes()) {
          lines.push_back(
              note.title.empty()
                  ? Message::Text("{text}", {Message::Own("text", note.text)})
                  : Message::Text("{title}: {text}", {Message::Own("title", note.title),
                                                      Message::Own("text", note.text)}));
        }
      }
      if (lines.empty()) lines.push_back(Message::Text("No notes yet"));
      break;
    case eMenuTab::GAME: {
      // The controls of the device in the player's hands, as the controls guide names them
      // (with the player's own keys): walking, looking, using, storing, this menu, closing.
      using Device = engine::InputSystem::Device;
      const Device device = engine::InputSystem::Of(world()).lastDevice();
      const std::vector<ControlsRow> rows = ControlsGuide::Rows(Settings::Load(Prefs()).keys);
      for (std::size_t i = 0; i < rows.size() && i < kGameTabRows; ++i) {
        const ControlsRow& row = rows[i];
        // The keyboard text is itself a message and is nested as one; the gamepad and touch texts
        // are plain strings. Any device other than these first two gets the touch wording.
        const platform::MessageArg how =
            device == Device::KeyboardMouse ? Message::Said("how", row.keyboardSaid)
            : device == Device::Gamepad     ? Message::Own("how", row.gamepad)
                                            : Message::Own("how", row.touch);
        lines.push_back(Message::Text("{what}: {how}", {Message::Own("what", row.what), how}));
      }
      break;
    }
  }
  return lines;
}

void RovaMenuManager::Refresh() {
  const std::vector<platform::Message> lines = TabLines(tab_);
  const int per = std::max(1, linesPerPage);
  const int pages = std::max(1, (static_cast<int>(lines.size()) + per - 1) / per);
  // Clamped again because the list may have become shorter since the page was chosen.
  page_ = std::clamp(page_, 0, pages - 1);
  if (tabTitleText) tabTitleText->text = kTabTitles[static_cast<int>(tab_)];
  if (contentText) {
    // The page's lines as one text of parts, each line in the player's language.
    platform::Message shown;
    const auto first = static_cast<std::size_t>(page_) * static_cast<std::size_t>(per);
    for (std::size_t i = first; i < lines.size() && i < first + static_cast<std::size_t>(per);
         ++i) {
      const std::string name = "line" + std::to_string(i - first);
      // Builds a pattern such as "{line0}\n{line1}" with one argument per line. Names count from
      // the top of the page, so they start at line0 on each page.
      shown.id += (shown.id.empty() ? "{" : "\n{") + name + "}";
      shown.args.push_back(platform::Message::Said(name, lines[i]));
    }
    contentText->Say(shown);
  }
  if (pageText) {
    // Pages count from 0 inside and from 1 on screen; a single page shows no number.
    pageText->text = pages > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pages) : "";
  }
}

}  // namespace shelter
