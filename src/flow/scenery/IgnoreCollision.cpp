/*
 * Switches off contact between one pair of colliders, once, at Start.
 */
#include "flow/scenery/IgnoreCollision.h"

#include "engine/physics/Physics.h"

namespace shelter {

void IgnoreCollision::Start() { Physics::IgnoreCollision(*col_0, *col_1); }

}  // namespace shelter
