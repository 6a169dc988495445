/*
 * Marks its object persistent at Start, so the protection begins only then.
 */
#include "flow/scenery/DontDestroy.h"

namespace shelter {

void DontDestroy::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace shelter
