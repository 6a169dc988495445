// VideoAdNetwork: the second ad network's SDK — initialise with a game id, then load and show
// video ad units by name, each call with a listener.
//
// Owns: the contract only. SimulatedVideoAdNetwork is the default implementation; tests script
// a double.
// Depends on: nothing.
// Never: promises which thread a listener is called on; every operation is thread-safe and may
// be called from inside a listener (a unit reloads from its failure callbacks).
// Design decision: listeners are structs of callbacks held by the network until it has answered,
// so the game decides what a callback may still reach (the ad units guard theirs against being
// destroyed first); any callback may be left empty.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class VideoInitError { Internal, InvalidArgument, AdBlockerDetected };
enum class VideoLoadError { Initialization, Internal, InvalidArgument, NoFill, Timeout };
enum class VideoShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  Internal
};
enum class VideoShowCompletion { Skipped, Completed };

// The names the game writes in its log lines ("NoFill").
std::string_view ToString(VideoInitError error);
std::string_view ToString(VideoLoadError error);
std::string_view ToString(VideoShowError error);

struct VideoInitListener {
  std::function<void()> complete;
  std::function<void(VideoInitError, const std::string& message)> failed;
};

struct VideoLoadListener {
  std::function<void(const std::string& unitId)> loaded;
  std::function<void(const std::string& unitId, VideoLoadError, const std::string& message)> failed;
};

struct VideoShowListener {
  std::function<void(const std::string& unitId, VideoShowError, const std::string& message)> failed;
  std::function<void(const std::string& unitId)> started;
  std::function<void(const std::string& unitId)> clicked;
  std::function<void(const std::string& unitId, VideoShowCompletion)> completed;
};

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;

  virtual void Initialize(const std::string& gameId, bool testMode, VideoInitListener listener) = 0;
  virtual void Load(const std::string& unitId, VideoLoadListener listener) = 0;
  virtual void Show(const std::string& unitId, VideoShowListener listener) = 0;
};

}  // namespace platform
