# Turns a rendered canvas SVG into a square icon: the view box is narrowed to the largest circle
# (the primitive) plus a small margin. The drawing itself, white sheet included, stays as the
# program made it, so the icon reads on light and dark panels alike.
# Usage: cmake -DINPUT=canvas.svg -DOUTPUT=icon.svg -P crop_icon.cmake
file(READ "${INPUT}" svg)

string(REGEX MATCHALL "<circle cx=\"[0-9.]+\" cy=\"[0-9.]+\" r=\"[0-9.]+\"" circles "${svg}")
set(radius 0)
foreach(circle IN LISTS circles)
  string(REGEX REPLACE ".*cx=\"([0-9.]+)\" cy=\"([0-9.]+)\" r=\"([0-9.]+)\"" "\\1;\\2;\\3" xyr "${circle}")
  list(GET xyr 2 r)
  if(r GREATER radius)
    set(radius ${r})
    list(GET xyr 0 cx)
    list(GET xyr 1 cy)
  endif()
endforeach()
if(radius EQUAL 0)
  message(FATAL_ERROR "${INPUT}: no circle to centre the icon on")
endif()

string(REGEX REPLACE "\\..*" "" whole_radius "${radius}")
math(EXPR half "(${whole_radius} + 1) * 108 / 100")
string(REGEX REPLACE "\\..*" "" x0 "${cx}")
string(REGEX REPLACE "\\..*" "" y0 "${cy}")
math(EXPR left "${x0} - ${half}")
math(EXPR top "${y0} - ${half}")
math(EXPR side "2 * ${half}")

string(REGEX REPLACE "<svg width=\"[^\"]*\" height=\"[^\"]*\"[ \n]*viewBox=\"[^\"]*\""
       "<svg width=\"${side}\" height=\"${side}\"\n viewBox=\"${left} ${top} ${side} ${side}\""
       svg "${svg}")
file(WRITE "${OUTPUT}" "${svg}")
