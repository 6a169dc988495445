// AnimationsHandler_Gameplay: a marker on animated objects of the play scene; it has no
// behaviour.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class AnimationsHandler_Gameplay : public Component {};

}  // namespace shelter
