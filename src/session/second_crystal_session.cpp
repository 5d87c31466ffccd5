/*
 * Writes the second crystal's choice into a session document and reads it back into a
 * SecondCrystalChoice. second_crystal_json writes every field. read_second_crystal starts from the
 * caller's choice, lets each key present replace its field once that key has passed its check, and
 * keeps the old value for any key left out. The readers all follow one pattern: an absent key is
 * no problem, a present key of the wrong shape returns a SessionProblem named
 * "second_crystal.<key>", and the first problem ends the reading. The caller's choice changes only
 * when every key has passed.
 */
#include "session/second_crystal_session.h"

#include <cmath>
#include <string>

namespace kyrenite {
namespace {

using json = nlohmann::ordered_json;

// The object's name in the session document, and the prefix of every key these helpers report.
constexpr const char* kKey = "second_crystal";
// The variant read must lie from 1 to this bound, so 0 and 49 are refused.
constexpr int kMostVariants = 48;

json vector_json(const Vec3& v) { return json::array({v.x, v.y, v.z}); }

// For example, key "plane_a" with why "not three numbers" reports the key
// "second_crystal.plane_a", and both the Japanese and the English message carry that full name.
SessionProblem bad(const std::string& key, const std::string& why) {
  const std::string full = std::string(kKey) + "." + key;
  return {full, "セッションの " + full + " の値が使えません（" + why + "）",
          "session key '" + full + "': " + why};
}

// Gives the word saved for each kind; read_choices accepts the same three words. A value outside
// the three cases also falls through to "named".
const char* kind_word(RelationshipKind kind) {
  switch (kind) {
    case RelationshipKind::parallel:
      return "parallel";
    case RelationshipKind::twin:
      return "twin";
    case RelationshipKind::named:
      break;
  }
  return "named";
}

bool finite_number(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Leaves target untouched when the key is absent. All three entries must be finite numbers before
// any is stored, so a bad third entry changes nothing.
std::optional<SessionProblem> read_vector(const json& object, const char* key, Vec3& target) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 3) return bad(key, "not three numbers");
  for (const json& v : *it)
    if (!finite_number(v)) return bad(key, "not three numbers");
  target = {(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>()};
  return std::nullopt;
}

std::optional<SessionProblem> read_text(const json& object, const char* key, std::string& target) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (!it->is_string()) return bad(key, "not a text");
  target = it->get<std::string>();
  return std::nullopt;
}

// For example, [4, 4, 6, 90, 90, 120] passes, while a zero length or an angle of 180 is refused.
// The cell is assigned only after all six values pass.
std::optional<SessionProblem> read_cell(const json& object, Cell& cell) {
  const auto it = object.find("lattice");
  if (it == object.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 6) return bad("lattice", "not six numbers");
  double v[6];
  for (int i = 0; i < 6; ++i) {
    if (!finite_number((*it)[i])) return bad("lattice", "not six numbers");
    v[i] = (*it)[i].get<double>();
  }
  for (int i = 0; i < 3; ++i)
    if (!(v[i] > 0)) return bad("lattice", "a length is not positive");
  for (int i = 3; i < 6; ++i)
    if (!(v[i] > 0 && v[i] < 180)) return bad("lattice", "an angle is outside (0, 180)");
  cell = {v[0], v[1], v[2], v[3], v[4], v[5]};
  return std::nullopt;
}

std::optional<SessionProblem> read_choices(const json& object, SecondCrystalChoice& choice) {
  // Starting from the current kind's word means that a missing "relationship" key keeps the kind,
  // because that word maps straight back to it.
  std::string kind = kind_word(choice.kind);
  if (auto p = read_text(object, "relationship", kind)) return p;
  if (kind == "named") {
    choice.kind = RelationshipKind::named;
  } else if (kind == "parallel") {
    choice.kind = RelationshipKind::parallel;
  } else if (kind == "twin") {
    choice.kind = RelationshipKind::twin;
  } else {
    return bad("relationship", "not one of \"named\", \"parallel\", \"twin\"");
  }
  // Both booleans share one check; the conditional expression picks which field receives the
  // value.
  for (const char* key : {"on", "all_variants"}) {
    const auto it = object.find(key);
    if (it == object.end()) continue;
    if (!it->is_boolean()) return bad(key, "not true or false");
    (std::string(key) == "on" ? choice.on : choice.all_variants) = it->get<bool>();
  }
  const auto variant = object.find("variant");
  if (variant != object.end()) {
    // A float such as 2.0 or a text "2" fails is_number_integer, so only a true integer from 1 to
    // 48 is taken.
    if (!variant->is_number_integer() || *variant < 1 || *variant > kMostVariants) {
      return bad("variant", "not a whole number from 1 to 48");
    }
    choice.variant = variant->get<int>();
  }
  return std::nullopt;
}

}  // namespace

// Writes every field, including those the chosen relationship does not use, so a later read
// restores them all.
json second_crystal_json(const SecondCrystalChoice& c) {
  const Cell& cell = c.cell;
  return {{"on", c.on},
          {"lattice", json::array({cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma})},
          {"space_group", c.space_group},
          {"file", c.cif_file},
          {"block", c.cif_block},
          {"relationship", kind_word(c.kind)},
          {"named", c.named},
          {"plane_a", vector_json(c.plane_a)},
          {"plane_b", vector_json(c.plane_b)},
          {"direction_a", vector_json(c.direction_a)},
          {"direction_b", vector_json(c.direction_b)},
          {"twin_plane", vector_json(c.twin_plane)},
          {"variant", c.variant},
          {"all_variants", c.all_variants}};
}

std::optional<SessionProblem> read_second_crystal(const json& document,
                                                  SecondCrystalChoice& choice) {
  const auto it = document.find(kKey);
  // Saved without one: none.
  if (it == document.end()) {
    // write_session stores this object only while the second crystal is on, so its absence reads
    // back as off. Every other field keeps the caller's value.
    choice.on = false;
    return std::nullopt;
  }
  if (!it->is_object())
    return SessionProblem{kKey, "セッションの second_crystal が使えません",
                          "session key 'second_crystal': not an object"};
  const json& object = *it;
  // Reading into a copy means that a refused key later on leaves `choice` as it was rather than
  // half updated.
  SecondCrystalChoice read = choice;
  // Keys are checked in this order: relationship and flags, lattice, texts, then vectors. The
  // first key refused is the one reported.
  if (auto p = read_choices(object, read)) return p;
  if (auto p = read_cell(object, read.cell)) return p;
  for (const auto& [key, target] :
       {std::pair{"space_group", &read.space_group}, std::pair{"file", &read.cif_file},
        std::pair{"block", &read.cif_block}, std::pair{"named", &read.named}}) {
    if (auto p = read_text(object, key, *target)) return p;
  }
  for (const auto& [key, target] :
       {std::pair{"plane_a", &read.plane_a}, std::pair{"plane_b", &read.plane_b},
        std::pair{"direction_a", &read.direction_a}, std::pair{"direction_b", &read.direction_b},
        std::pair{"twin_plane", &read.twin_plane}}) {
    if (auto p = read_vector(object, key, *target)) return p;
  }
  choice = read;
  return std::nullopt;
}

}  // namespace kyrenite
