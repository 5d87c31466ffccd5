#pragma once

// The core headers the window's files share.
#include "app/window_state.h"
#include "model/display_list.h"
