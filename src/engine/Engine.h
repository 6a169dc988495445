// Engine.h: everything game code needs from the engine core, in one include.
//
// Game code lives in namespace shelter and sees the engine's names (GameObject, Ref, Time,
// Routine, WaitSeconds, ...) unqualified.
#pragma once

#include "engine/core/At.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace shelter {
using namespace engine;  // NOLINT(google-build-using-namespace): the game's own dialect
}  // namespace shelter
