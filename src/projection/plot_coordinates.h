#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

double 座標変換x(const State& s, double x);
double 座標変換y(const State& s, double y);
double 座標変換r(const State& s, double r);
double 逆座標変換x(const State& s, double X);
double 逆座標変換y(const State& s, double Y);
void plot_point(State& s, Devices& devices, double& x, double& y);
double 中心a(double Px, double Py, double Ex, double Ey, double dl);
double 中心b(double Px, double Py, double Ex, double Ey, double dl);
double 円r(double Px, double Py, double, double, double, double, double cx, double cy);
double pi2rad(double x, double y, double a, double b);

}  // namespace kyrenite
