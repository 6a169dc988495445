// LoadingPanel: the loading screen every scene change passes through, built the same way in
// each scene that loads another (the main menu and the play scene).
//
// Builds: the "LoadingPanel" picture (hidden) with its title, bar and four dots cycled by
// LoadingImage, and the "LoadingManager" object wired to them.
#pragma once

namespace engine {
class Transform;
}

namespace shelter {

class LoadingManager;

class LoadingPanel {
 public:
  static LoadingManager& Build(engine::Transform& canvas);
};

}  // namespace shelter
