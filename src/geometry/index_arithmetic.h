#pragma once

#include "model/state.h"

namespace kyrenite {

bool chk_ijk(State& s, int i, int j, int k, int n);
bool div_same(State& s, int& n);
int get_m(State& s, int ignored);
void sort_ijk_abs(State& s);
int hex_plane_index(State& s, double h, double k, double l);
int hex_axis_index(State& s, double U, double V, double W);

}  // namespace kyrenite
