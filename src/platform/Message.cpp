/*
 * Builds messages and their parts, where the fields a part fills decide how it is shown: neither
 * key nor nested message for fixed text, a key for a catalogued one, a nested message for one with
 * parts of its own.
 */
#include "platform/Message.h"

#include <utility>

#include "platform/Translations.h"

namespace platform {

Message Message::Text(std::string id, std::vector<MessageArg> args) {
  Message message;
  message.id = std::move(id);
  message.args = std::move(args);
  return message;
}

Message Message::Count(std::string singular, std::string plural, long long count,
                       std::vector<MessageArg> args) {
  Message message = Text(std::move(singular), std::move(args));
  message.plural = std::move(plural);
  message.count = count;
  return message;
}

Message Message::InContext(std::string context, std::string id) {
  Message message = Text(std::move(id));
  message.context = std::move(context);
  return message;
}

MessageArg Message::Part(std::string name, std::string value) {
  return {std::move(name), std::move(value), "", nullptr};
}

MessageArg Message::Own(std::string name, std::string text) {
  // Copied before text is moved away; value and key start out equal.
  std::string key = text;
  return {std::move(name), std::move(text), std::move(key), nullptr};
}

MessageArg Message::Said(std::string name, Message message) {
  // Must run before the message is moved into the shared pointer.
  std::string english = Translations::English(message);
  return {std::move(name), std::move(english), "",
          std::make_shared<const Message>(std::move(message))};
}

bool MessageArg::operator==(const MessageArg& other) const {
  if (name != other.name || value != other.value || key != other.key) return false;
  // Two nulls are equal and one null is not; otherwise the nested messages are compared by
  // content, not by address.
  if (said == nullptr || other.said == nullptr) return said == other.said;
  return *said == *other.said;
}

}  // namespace platform
