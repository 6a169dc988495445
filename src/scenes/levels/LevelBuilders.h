// LevelBuilders: the builder of each level's own content, one source file per level
// (src/scenes/levels/LevelN.cpp), each listed in LevelCatalog's row for its level.
//
// Who calls them: GameplayScene::Build, in level order, once the shared place exists: the
// director, the kit, the cage blocks, the hospital, the ambulance, the wash station, the bowls.
// Depends on: SceneWiring (what the shared place hands the levels) and the kits of
// src/scenes/gameplay that several levels use (FeedingKit, VanCat, ...).
// Never: builds what every level shows; a builder puts what only its level must show under its
// level's root (w.levelRoots[N]), and what the director moves or shows under w.content.
#pragma once

namespace shelter {

struct SceneWiring;

using LevelBuilder = void (*)(SceneWiring& w);

void BuildLevel0(SceneWiring& w);
void BuildLevel1(SceneWiring& w);
void BuildLevel2(SceneWiring& w);
void BuildLevel3(SceneWiring& w);
void BuildLevel4(SceneWiring& w);
void BuildLevel5(SceneWiring& w);
void BuildLevel6(SceneWiring& w);
void BuildLevel7(SceneWiring& w);
void BuildLevel8(SceneWiring& w);
void BuildLevel9(SceneWiring& w);
void BuildLevel10(SceneWiring& w);

}  // namespace shelter
