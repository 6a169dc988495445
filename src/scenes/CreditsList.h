// CreditsList: the game's credits, line by line - who made it, how its pictures and sounds came
// about, the libraries it stands on - for every credits screen (the menu's and the play
// scene's).
//
// Owns: the lines and their kind; CreditsScreen lays them out.
// Never: names anything the project does not use: every library listed is one it builds with.
// Design decision: the lines live in code, next to the build that they describe, rather than in
// a data file; the cost is a rebuild for a changed line.
#pragma once

#include <string>
#include <vector>

namespace shelter {

class CreditsList {
 public:
  enum class Kind { Title, Heading, Line, Gap };

  struct Entry {
    Kind kind;
    std::string text;
  };

  static const std::vector<Entry>& Lines();
};

}  // namespace shelter
