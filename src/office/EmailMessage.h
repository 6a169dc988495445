// EmailMessage: one mail message of the office computer, a child of the new-messages or the
// read-messages container of the mail screen.
//
// Who calls it: the message's button (Open); EmailsHandler reads its texts into the form.
// Depends on: EmailsHandler.
// Never: moves itself between the lists; the mail screen files it.
// Design decision: the texts are plain scene values on the message, so a message's look (its
// row in the list) and its content are independent scene choices.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace shelter {

class EmailsHandler;

class EmailMessage : public Component {
 public:
  std::string from;
  std::string subject;
  std::string detail;
  Ref<EmailsHandler> emailsHandler;

  // Opens this message in the mail screen's form.
  void Open();
};

}  // namespace shelter
