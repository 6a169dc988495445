// NewsFeed: the news label - a short plain text fetched from the web once when its scene
// starts, shown exactly as it arrives (line breaks included, nothing trimmed).
//
// Who calls it: the engine (start-up, once).
// Depends on: the engine's web client (Web(), polled by the world once per frame).
// Never: refreshes, retries or sets time-outs of its own (the web client's limits hold), and
// never shows an error page: only a successful answer (a 2xx status) reaches the label.
// Design decision: the label's scene text is the switch - left empty, the label shows
// noNewsText and nothing is fetched; any placeholder asks for the news and stays until the
// answer. A failed request (no connection, time-out, a status other than 2xx) or an address
// other than http or https shows noNewsText and logs why; a successful empty body empties the
// label. The cost: a placeholder is on screen for as long as the request takes.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class NewsFeed : public Component {
 public:
  std::string _Text;  // the last fetched text
  Ref<Text> newsFeed;
  std::string NewsURL;
  std::string noNewsText;

  void Start() override;

  Routine GetNews();
};

}  // namespace shelter
