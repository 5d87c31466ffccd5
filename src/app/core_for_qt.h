#pragma once

// The core headers the window's files share.
#include "model/devices.h"
#include "model/display_list.h"
#include "model/state.h"
