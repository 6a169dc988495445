/*
 * Runs the mail screen's two lists by moving message objects between containers, so a list's
 * content is the container's children. The opened message and the flag for the tab on show are the
 * shared state: opening and deleting change the first and refill the form, and tab switches set
 * the second. Each change of a list ends by recounting the shown tab's messages; the hidden tab's
 * button catches up when its tab is pressed.
 */
#include "office/EmailsHandler.h"

#include <vector>

#include "engine/ui/Button.h"
#include "office/EmailMessage.h"

namespace shelter {

namespace {

const ColorBlock& TabTints(const Image& tabPicture) {
  return Ref<Button>(tabPicture.GetComponent<Button>())->colors;
}

}  // namespace

void EmailsHandler::initializeEmailScreen() { NewMessagesBtnPressed(); }

void EmailsHandler::NewMessagesBtnPressed() {
  newMessagesBtn->color = TabTints(*newMessagesBtn).selectedColor;
  readMessagesBtn->color = TabTints(*readMessagesBtn).normalColor;
  newMessagesContainer->SetActive(true);
  readMessagesContainer->SetActive(false);
  readTabShown_ = false;
  markAllAsReadBtn->SetActive(MessageCount(*newMessagesParent) > 0);
}

void EmailsHandler::ReadMessagesBtnPressed() {
  newMessagesBtn->color = TabTints(*newMessagesBtn).normalColor;
  readMessagesBtn->color = TabTints(*readMessagesBtn).selectedColor;
  newMessagesContainer->SetActive(false);
  readMessagesContainer->SetActive(true);
  readTabShown_ = true;
  deleteEmailBtn->SetActive(MessageCount(*readMessagesParent) > 0);
}

void EmailsHandler::UpdateEmailForm() {
  const EmailMessage* message = openedMessage_.get();
  emailFromText->text = message != nullptr ? message->from : "";
  emailSubjectText->text = message != nullptr ? message->subject : "";
  emailDetailText->text = message != nullptr ? message->detail : "";
}

void EmailsHandler::OpenEmail(Ref<EmailMessage> message) {
  Transform& entry = message->transform();
  openedMessage_ = message;
  // A message opened again from the read list keeps its place there; one that comes from the new
  // list goes to the end.
  if (entry.parent() == &newMessagesParent->transform()) {
    entry.SetParent(&readMessagesParent->transform(), false);
    entry.SetAsLastSibling();
  }
  UpdateEmailForm();
  RefreshShownTabButton();
}

void EmailsHandler::MarkAllAsReadBtnPressed() {
  // A copy: filing a message changes the container's list of children.
  const std::vector<Transform*> unread = newMessagesParent->transform().children();
  for (Transform* entry : unread) {
    entry->SetParent(&readMessagesParent->transform(), false);
    // Appending one by one keeps the order: new A, B filed after read C gives C, A, B.
    entry->SetAsLastSibling();
  }
  RefreshShownTabButton();
}

void EmailsHandler::DeleteEmailBtnPressed() {
  EmailMessage* message = openedMessage_.get();
  // Deleting needs an opened message that sits under read messages; otherwise the press changes
  // nothing.
  if (message == nullptr || message->transform().parent() != &readMessagesParent->transform()) {
    return;
  }
  Destroy(message->gameObject());
  openedMessage_.Reset();
  UpdateEmailForm();
  RefreshShownTabButton();
}

// A deleted message stays a child until the end of the frame; it no longer counts.
int EmailsHandler::MessageCount(const GameObject& parent) {
  int count = 0;
  for (const Transform* child : parent.transform().children()) {
    if (!child->gameObject().isDestroyed()) ++count;
  }
  return count;
}

// Runs after the lists have changed. Deleting the sole read message gives a count of 0 in the same
// frame, which hides the delete button at once.
void EmailsHandler::RefreshShownTabButton() {
  if (readTabShown_) {
    deleteEmailBtn->SetActive(MessageCount(*readMessagesParent) > 0);
  } else {
    markAllAsReadBtn->SetActive(MessageCount(*newMessagesParent) > 0);
  }
}

}  // namespace shelter
