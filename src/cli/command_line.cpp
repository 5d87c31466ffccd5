/*
 * Declares the program's subcommands on a CLI11 app and binds every option to a field of one
 * CommandLine, so that a single parse fills the request the caller then reads. Render and table
 * share the projection, holder-tilt, Kikuchi, data, symmetry or second-crystal options. Angle,
 * orientation, tilt, symmetry, family and relationship come from their own builders and are stored
 * as pointers in the request. Two helpers work on the raw argv: one spots the bare "--lang X" form
 * that opens the window, and the other turns numbers like "-.5" into "-0.5" and hands the
 * arguments over in reverse order.
 */
#include "cli/command_line.h"

#include <cctype>

namespace kyrenite {

namespace {

// Each subcommand gets its own --lang bound to the same string, so whichever command is parsed
// fills request.lang; IsMember refuses anything but ja or en while parsing.
void add_language_option(CLI::App& command, std::string& lang) {
  command
      .add_option("--lang", lang,
                  "language of the printed page's header (default ja) and of the messages "
                  "(default en): ja (Japanese) or en (English). Given alone, without a command, "
                  "it opens the window in that language instead of the system locale's")
      ->check(CLI::IsMember({"ja", "en"}));
}

}  // namespace

void define_command_line(CLI::App& app, CommandLine& request) {
  // Exactly one subcommand must be given, so a command line with no command fails to parse here;
  // the window's bare --lang form is what window_language_argument looks for instead.
  app.require_subcommand(1);

  request.render = app.add_subcommand(
      "render", "draw the canvas picture (or with --page the printed page) to FILE");
  request.render
      ->add_option("FILE", request.file,
                   "the picture: .svg, .png (96 dpi unless --dpi), .pdf or .json "
                   "(the display list in twips)")
      ->required();
  request.render
      ->add_option("--dpi", request.dpi,
                   "resolution of a PNG picture in dots per inch, 1 ... 600 (300 suits a "
                   "journal); default 96")
      ->type_name("N");
  request.render->add_flag("--page", request.page,
                           "draw the printed A4 page: header, marks, labels, traces and net");
  // Render and table bind their options to the same request.projection, so only the subcommand
  // that was parsed writes into it.
  add_projection_options(*request.render, request.projection);
  add_holder_tilt_options(*request.render, request.projection.holder);
  add_cone_options(*request.render, request.projection.overlays);
  // The Kikuchi option is added with different help on each command, because render draws the
  // bands while table adds a Bragg-angle column.
  add_kikuchi_option(*request.render, request.projection.overlays,
                     "draw the Kikuchi band of each listed reflection g for electrons of KV "
                     "kilovolts: the small circles at 90 - theta_B and 90 + theta_B degrees "
                     "from g, lattice constants in angstrom");
  add_data_options(*request.render, request.data);
  add_symmetry_options(*request.render, request.projection.symmetry);
  add_second_crystal_options(*request.render, request.projection.second);
  add_variant_options(*request.render, request.projection.second);
  add_language_option(*request.render, request.lang);

  request.table = app.add_subcommand(
      "table",
      "write the pole table (or with --axes the zone-axis table) as CSV: h,k,l,x,y with "
      "x right, y up, primitive radius 100");
  request.table->add_flag("--axes", request.axes, "write the zone-axis table, header u,v,w,x,y");
  request.table
      ->add_option("-o,--output", request.output,
                   "write to F instead of standard output (- also means standard output)")
      ->type_name("F");
  add_projection_options(*request.table, request.projection);
  add_holder_tilt_options(*request.table, request.projection.holder);
  add_kikuchi_option(*request.table, request.projection.overlays,
                     "add the column bragg_deg: each reflection's Bragg angle in degrees for "
                     "electrons of KV kilovolts (lattice constants in angstrom; empty where "
                     "none reflects)");
  add_data_options(*request.table, request.data);
  add_second_crystal_options(*request.table, request.projection.second);
  add_variant_options(*request.table, request.projection.second);
  add_language_option(*request.table, request.lang);

  // Each builder returns its subcommand, and --lang is added to it afterwards, so the pointer must
  // be stored before that call.
  request.angle = add_angle_command(app, request.angle_args);
  add_language_option(*request.angle, request.lang);

  request.orientation = add_orientation_command(app, request.projection, request.json);
  add_language_option(*request.orientation, request.lang);

  request.tilt = add_tilt_command(app, request.tilt_args, request.projection);
  add_language_option(*request.tilt, request.lang);

  // The symmetry and family subcommands are reached through request.symmetry, so
  // add_symmetry_commands must fill it before --lang can be added to them.
  add_symmetry_commands(app, request.projection, request.symmetry);
  add_language_option(*request.symmetry.symmetry, request.lang);
  add_language_option(*request.symmetry.family, request.lang);
  request.relationship = add_relationship_command(app, request.projection, request.json);
  add_language_option(*request.relationship, request.lang);
}

// Only two exact shapes count: "--lang X" as the only two arguments (argc 3), or "--lang=X" as the
// only one (argc 2). The value comes back unchecked; for "--lang=ja" it is the text after the 7
// characters of "--lang=", here "ja".
std::optional<std::string> window_language_argument(int argc, char** argv) {
  const std::string option = "--lang";
  if (argc == 3 && argv[1] == option) return std::string(argv[2]);
  if (argc == 2 && std::string(argv[1]).starts_with(option + "=")) {
    return std::string(argv[1]).substr(option.size() + 1);
  }
  return std::nullopt;
}

// A number written "-.5" would read as the short option "-."; it is passed on as "-0.5".
std::vector<std::string> command_line_arguments(int argc, char** argv) {
  std::vector<std::string> args;
  // Walks argv from the last argument down to index 1, so the vector ends with the first argument;
  // this is the reversed order that CLI11's vector parse takes.
  for (int i = argc - 1; i > 0; --i) {
    std::string arg = argv[i];
    // Only "-." followed by a digit is rewritten: "-.5" becomes "-0.5" by inserting "0" after the
    // minus, while "-." alone or "-.x" passes unchanged.
    if (arg.size() > 2 && arg[0] == '-' && arg[1] == '.' &&
        std::isdigit(static_cast<unsigned char>(arg[2]))) {
      arg.insert(1, "0");
    }
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace kyrenite
