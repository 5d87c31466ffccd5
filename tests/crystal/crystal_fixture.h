#pragma once

#include <gtest/gtest.h>

#include <string>

#include "crystal/crystal_file.h"

namespace kyrenite {

inline std::string cif_fixture(const std::string& name) {
  return std::string(KYRENITE_CIF_DIR) + "/" + name;
}

// The crystal of a fixture that must load; a failure says why it did not.
inline Crystal loaded_fixture(const std::string& name) {
  auto read = load_crystal(cif_fixture(name));
  if (const auto* why = std::get_if<CrystalProblem>(&read)) {
    ADD_FAILURE() << why->message_en;
    return {};
  }
  return std::get<Crystal>(read);
}

}  // namespace kyrenite
