// OfficeMailScreen: the office computer's mail screen - the new and read tabs, the two message
// lists with the shelter's letters, the opened message's form, "Mark all read" and "Delete" -
// wired to the EmailsHandler that runs it.
//
// Who calls it: OfficeComputerGui, once the screen object exists (Computer/Screen/Email).
// Depends on: office (EmailsHandler, EmailMessage), UiBuilder, OfficeComputerStyle.
// Never: decides what is read or new; EmailsHandler and the messages do.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class EmailsHandler;

class OfficeMailScreen {
 public:
  static void Build(GameObject& email, EmailsHandler& mail);
};

}  // namespace shelter
