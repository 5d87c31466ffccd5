#pragma once

#include "model/state.h"

namespace kyrenite {

double coef_a(const State& s, double x, double y, double z);
double coef_b(const State& s, double x, double y, double z);
double coef_c(const State& s, double x, double y, double z);

}  // namespace kyrenite
