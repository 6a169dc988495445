// PEDestoryTimed: a marker on particle-effect objects of the scene; it has no behaviour.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class PEDestoryTimed : public Component {};

}  // namespace shelter
