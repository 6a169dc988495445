// Message: a text the game makes of parts at run time ("Press {key} to {action}", "{count}
// animals"), kept as its catalogue entry and its parts so it can be shown in any language.
//
// Owns: the entry's English (msgid, and msgid_plural when a count picks the form), an optional
// context that tells the same English in two roles apart (msgctxt), the count, and the named
// parts that fill the placeholders.
// Depends on: the standard library only.
// Never: looks anything up; Translations::Say and Translations::English make the text.
// Design decision: placeholders are named ("{key}"), never positional, so a translation may
// put the parts in any order; a part may itself be a catalogued text (`key`), translated with
// the rest, or shown as it is (a number, a key's name, an animal's name).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Message;

struct MessageArg {
  std::string name;   // the placeholder it fills: "key" fills "{key}"
  std::string value;  // as shown in English
  std::string key;    // the catalogued text shown in other languages; "" shows `value` as it is
  std::shared_ptr<const Message> said;  // a part made of parts itself (`value` its English)

  bool operator==(const MessageArg& other) const;
};

struct Message {
  std::string context;  // msgctxt; "" for none
  std::string id;       // msgid: the English, with {name} placeholders
  std::string plural;   // msgid_plural; "" when no count picks the form
  long long count = 0;  // picks the plural form and fills "{count}"
  std::vector<MessageArg> args;

  bool operator==(const Message&) const = default;

  // A text with parts: Text("Press {key} to {action}", {Part("key", "E"), Own("action", h)}).
  static Message Text(std::string id, std::vector<MessageArg> args = {});
  // A text whose form follows a count: Count("{count} animal", "{count} animals", n).
  static Message Count(std::string singular, std::string plural, long long count,
                       std::vector<MessageArg> args = {});
  // The same English in a role of its own ("Shelter" the office tab, not the game's name).
  static Message InContext(std::string context, std::string id);
  // A part shown as it is, in every language (a number, a name, a key).
  static MessageArg Part(std::string name, std::string value);
  // A part that is itself a catalogued text, translated with the rest.
  static MessageArg Own(std::string name, std::string text);
  // A part that is itself made of parts ("{item}  x{count}" in a list of lines).
  static MessageArg Said(std::string name, Message message);
};

}  // namespace platform
