/*
 * Keeps a list of timed captions and lays them out at four screen edges each frame. The source
 * form of Show drops muted and too faint sounds, then hands over to the position form, which picks
 * the edge and passes the caption to Add. LateUpdate drops expired entries, builds one message per
 * edge and switches the backing panels. Both forms of Show reach the component through the static
 * instance, which Awake sets and OnDestroy clears.
 */
#include "scenes/sound/SoundCaptions.h"

#include <cmath>

#include "engine/audio/SpatialGains.h"
#include "shell/Settings.h"

namespace shelter {

bool SoundCaptions::Enabled() {
  const platform::PrefStore& prefs = World::current().prefs();
  const std::string key = Settings::Key("soundCaptions");
  return prefs.HasKey(key) && prefs.GetInt(key) != 0;
}

SoundCaptions::Edge SoundCaptions::EdgeOf(const Vector3& position, bool spatial) {
  if (!spatial) return Edge::Bottom;
  const engine::SpatialGains::Listener listener = engine::SpatialGains::FromCamera();
  if (!listener.present) return Edge::Bottom;
  const engine::SpatialGains::Heard heard =
      engine::SpatialGains::For(listener, position, 1.0f, 1.0f, 1e6f);
  const Vector2 d = heard.direction;
  // Within about 35 degrees of straight ahead or behind, the top or bottom; else a side.
  if (std::abs(d.x) > 0.57f) return d.x < 0.0f ? Edge::Left : Edge::Right;
  return d.y >= 0.0f ? Edge::Top : Edge::Bottom;
}

void SoundCaptions::Show(const std::string& caption, const Vector3& position, bool spatial,
                         double seconds) {
  if (caption.empty() || !instance || !Enabled()) return;
  const Edge edge = EdgeOf(position, spatial);
  // EdgeOf answers Bottom both for a sound behind and for one without a place; only the first may
  // get the arrow.
  const bool placed = spatial && engine::SpatialGains::FromCamera().present;
  instance->Add(caption, edge, placed && edge == Edge::Bottom, seconds);
}

void SoundCaptions::Show(const std::string& caption, const AudioSource& source, double seconds) {
  if (caption.empty() || !instance || !Enabled() || source.mute) return;
  const Vector3 at = source.transform().position();
  const bool spatial = source.spatialBlend > 0.0f;
  if (spatial) {
    const engine::SpatialGains::Heard heard =
        engine::SpatialGains::For(engine::SpatialGains::FromCamera(), at, source.spatialBlend,
                                  source.minDistance, source.maxDistance);
    // The louder ear decides: gains of 0.1 and 0.2 at volume 0.5 give 0.1, under kAudible, so no
    // caption.
    if (heard.spatial && std::max(heard.left, heard.right) * source.volume < kAudible) return;
  }
  Show(caption, at, spatial, seconds);
}

void SoundCaptions::Add(const std::string& caption, Edge edge, bool behind, double seconds) {
  const double until = Time::unscaledTime + seconds;
  for (Caption& c : captions_) {
    if (c.text == caption) {
      c.edge = edge;
      c.behind = behind;
      // A renewal never shortens a caption: one due to end at 12.5 and renewed at 11 for 0.3
      // seconds still ends at 12.5.
      c.until = std::max(c.until, until);
      return;
    }
  }
  captions_.push_back(Caption{caption, edge, behind, until});
}

void SoundCaptions::Awake() { instance = *this; }

void SoundCaptions::OnDestroy() {
  // A later component may already have taken over instance, and destroying this one must not clear
  // it.
  if (instance.get() == this) instance = nullptr;
}

std::string SoundCaptions::Shown(Edge edge) const {
  const auto e = static_cast<std::size_t>(edge);
  const bool shown = labels[e] && (!panels[e] || panels[e]->activeSelf());
  return shown ? labels[e]->text : std::string();
}

void SoundCaptions::LateUpdate() {
  std::erase_if(captions_, [](const Caption& c) { return c.until < Time::unscaledTime; });
  // Emptying the list keeps old captions from returning if the setting is turned back on within
  // their time.
  if (!Enabled()) captions_.clear();
  using platform::Message;
  std::array<Message, 4> lines;
  std::array<int, 4> counts{};
  // The newest first: the latest sound is what the player most needs to find.
  for (auto it = captions_.rbegin(); it != captions_.rend(); ++it) {
    const auto e = static_cast<std::size_t>(it->edge);
    // A full edge is skipped without ending the loop, since older captions may belong to other
    // edges.
    if (counts[e] == kPerEdge) continue;
    // Each line is the sound's caption, in the player's language, with the way to it.
    const std::vector<platform::MessageArg> sound{Message::Own("sound", it->text)};
    Message line;
    switch (it->edge) {
      case Edge::Left: line = Message::Text("< {sound}", sound); break;
      case Edge::Right: line = Message::Text("{sound} >", sound); break;
      case Edge::Top: line = Message::Text("^ {sound}", sound); break;
      case Edge::Bottom: line = Message::Text(it->behind ? "v {sound}" : "{sound}", sound); break;
    }
    const std::string name = "line" + std::to_string(counts[e]);
    // Two captions give the id {line0}, a line break, {line1}, and each name matches an argument
    // added below.
    lines[e].id += (counts[e] > 0 ? "\n{" : "{") + name + "}";
    lines[e].args.push_back(Message::Said(name, line));
    ++counts[e];
  }
  for (std::size_t e = 0; e < labels.size(); ++e) {
    if (!labels[e]) continue;
    labels[e]->Say(lines[e]);
    const bool any = !lines[e].id.empty();
    GameObject& shown = panels[e] ? *panels[e] : labels[e]->gameObject();
    if (shown.activeSelf() != any) shown.SetActive(any);
  }
}

}  // namespace shelter
