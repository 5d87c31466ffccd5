#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_crystal.h"
#include "cli/holder_options.h"
#include "cli/overlay_options.h"
#include "cli/second_crystal_options.h"
#include "cli/symmetry_options.h"
#include "model/inputs.h"
#include "model/language.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "session/session.h"

namespace kyrenite {

// The projection options as typed; numbers are checked when they are applied, so a refusal can
// name the value and say what is wrong with it.
struct ProjectionArgs {
  std::vector<std::string> lattice;
  std::vector<std::string> direction;
  std::string direction_kind;  // empty: not given
  std::string show;
  std::string range, diameter, map_diameter, label_size, turn;
  std::vector<std::string> euler, matrix;  // the whole orientation instead of direction and turn
  HolderArgs holder;                       // tilts applied after the orientation
  OverlayArgs overlays;                    // cones and Kikuchi bands
  SymmetryArgs symmetry;                   // --symmetry, --family
  std::string projection;                  // empty: not given, stereographic
  std::string hemisphere;                  // empty: not given, the upper hemisphere
  bool symmetric = false;
  bool wulff = false;
  bool declutter = false;
  bool overbar = false;
  CrystalArgs crystal;
  SecondCrystalArgs second;           // a second crystal over the first
  std::string session, save_session;  // files
  Language language = Language::en;   // of the refusals
  bool language_given = false;        // by --lang
};

// The whole text must be one finite number; "+" is allowed before it.
std::optional<double> parse_number(const std::string& text);

CLI::Option* add_lattice_option(CLI::App& command, std::vector<std::string>& lattice);
void add_projection_options(CLI::App& command, ProjectionArgs& args);

// What the options set: the projection's inputs and the net.
struct ProjectionSettings {
  ProjectionInputs inputs;
  WulffNet net;
  PrinterSettings printer;
  CrystalChoice crystal;
  std::optional<Language> language;  // of the page: --lang, else the session's
  SessionData data;                  // the session's data, with --plot and --pole-figure added
  std::optional<SecondCrystalSettings> second;
  SecondCrystalChoice session_second;  // the session's, used unless the options give one
};

// The settings as a session: what --save-session writes.
Session session_of(const ProjectionArgs& args, const ProjectionSettings& settings);

// Puts the options into the settings the way the window's entries do (the map diameter, search
// range and search diameter are capped at 20), over the session file's settings when --session
// names one. Returns why an option or the session is unusable.
std::optional<std::string> apply_projection_args(const ProjectionArgs& args,
                                                 ProjectionSettings& settings);

}  // namespace kyrenite
