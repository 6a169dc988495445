/*
 * Passes a press on the message straight to the mail screen.
 */
#include "office/EmailMessage.h"

#include "office/EmailsHandler.h"

namespace shelter {

void EmailMessage::Open() { emailsHandler->OpenEmail(this); }

}  // namespace shelter
