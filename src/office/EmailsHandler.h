// EmailsHandler: the office computer's mail screen - the new-messages and read-messages tabs,
// the mark-all-as-read and delete buttons, and the form that shows the opened message.
//
// Who calls it: the mail screen's buttons (the two tabs, mark all as read, delete), the
// scene when the mail screen opens (initializeEmailScreen), and each message's own button
// through EmailMessage (OpenEmail).
// Depends on: EmailMessage (the messages: children of the two containers), engine UI (the
// tab pictures take the tints of the tab buttons on the same objects).
// Never: makes or stores messages: the messages are scene content, and which list a message
// is in is which container holds it.
// Design decision: opening a message fills the form and files it under read messages, marking
// all as read moves every new message there in order, and delete destroys the opened message;
// each refreshes only the button of the tab on show, as the tab switches do. The cost: a
// message opened from the new tab leaves that page at once (the form still shows it).
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelter {

class EmailMessage;

class EmailsHandler : public Component {
 public:
  Ref<GameObject> newMessagesParent;
  Ref<GameObject> readMessagesParent;
  Ref<Image> newMessagesBtn;   // its object also carries the new-messages tab's button
  Ref<Image> readMessagesBtn;  // its object also carries the read-messages tab's button
  Ref<GameObject> markAllAsReadBtn;
  Ref<GameObject> deleteEmailBtn;
  Ref<Text> emailFromText;
  Ref<Text> emailSubjectText;
  Ref<Text> emailDetailText;
  Ref<GameObject> newMessagesContainer;
  Ref<GameObject> readMessagesContainer;

  void initializeEmailScreen();
  void NewMessagesBtnPressed();
  void ReadMessagesBtnPressed();
  // Fills the form from the opened message; empties it while none is open.
  void UpdateEmailForm();

  void OpenEmail(Ref<EmailMessage> message);
  void MarkAllAsReadBtnPressed();
  void DeleteEmailBtnPressed();

  Ref<EmailMessage> openedMessage() const { return openedMessage_; }

 private:
  static int MessageCount(const GameObject& parent);
  void RefreshShownTabButton();

  Ref<EmailMessage> openedMessage_;
  bool readTabShown_ = false;
};

}  // namespace shelter
