#pragma once

// Qt's `slots` keyword macro would eat ZoneList::slots(); the core's state is read with the macro
// set aside, whichever order the headers arrive in.
#pragma push_macro("slots")
#undef slots
#include "model/devices.h"
#include "model/display_list.h"
#include "model/state.h"
#pragma pop_macro("slots")
