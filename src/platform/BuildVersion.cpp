/*
 * Returns the SHELTER_VERSION text that the build defines, as a std::string.
 */
#include "platform/BuildVersion.h"

namespace platform {

std::string BuildVersion() { return SHELTER_VERSION; }

}  // namespace platform
