// The mark that notices and activities share.
#pragma once

#include <cstdint>

// The type of a notice or an activity that is shown without being asked for.
constexpr int32_t kImportant = 0x10000;
