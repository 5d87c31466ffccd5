/*
 * Maps each Role to the lowercase name that the JSON display list and the SVG class write for it.
 * Every enumerator has its own case, so the names stay one to one with the layers.
 */
#include "model/role.h"

namespace kyrenite {

// A new Role enumerator added without a case here would fall through to the final return and be
// exported as "other".
const char* role_name(Role role) {
  switch (role) {
    case Role::other:
      return "other";
    case Role::net:
      return "net";
    case Role::primitive:
      return "primitive";
    case Role::centre:
      return "centre";
    case Role::pole:
      return "pole";
    case Role::axis:
      return "axis";
    case Role::label:
      return "label";
    case Role::trace:
      return "trace";
    case Role::selection:
      return "selection";
    case Role::pick:
      return "pick";
    case Role::conventions:
      return "conventions";
    case Role::header:
      return "header";
    case Role::note:
      return "note";
    case Role::message:
      return "message";
    case Role::holder:
      return "holder";
    case Role::cone:
      return "cone";
    case Role::kikuchi:
      return "kikuchi";
    case Role::data:
      return "data";
    case Role::symmetry:
      return "symmetry";
    case Role::mirror:
      return "mirror";
    case Role::family:
      return "family";
    case Role::second:
      return "second";
  }
  // Reached only by a value that names no enumerator, such as a stray byte cast to Role; it is
  // treated as an item outside any layer.
  return "other";
}

}  // namespace kyrenite
