/*
 * Builds the refusal of a four-index plane or direction in Japanese and English, quoting the typed
 * indices and the third index they would need.
 */
#include "geometry/four_index_problem.h"

#include "model/text_rules.h"

namespace kyrenite {

InputProblem four_index_problem(DirectionKind kind, const std::array<double, 4>& four) {
  const bool plane = kind == DirectionKind::plane;
  std::string written = plane ? "(" : "[";
  for (std::size_t i = 0; i < four.size(); ++i) {
    written += (i == 0 ? "" : " ") + number_to_text(four[i]);
  }
  written += plane ? ")" : "]";
  // Adding 0.0 turns -0 into +0, so for (0 0 0 1) the text asks for 0, not -0.
  const std::string third = number_to_text(-(four[0] + four[1]) + 0.0);
  return {"direction",
          written +
              (plane ? " は四指数の面ではありません: i は -(h+k) = "
                     : " は四指数の方向ではありません: t は -(u+v) = ") +
              third + " にしてください",
          written + " is not a four-index " +
              (plane ? "plane: i must be -(h+k) = " : "direction: t must be -(u+v) = ") + third};
}

}  // namespace kyrenite
