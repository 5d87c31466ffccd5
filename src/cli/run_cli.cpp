/*
 * Runs the command-line program: it builds the CLI11 app, parses the words, turns a failed parse
 * into one line through parse_problem, and hands a parsed line to exactly one runner. Most runners
 * first settle ProjectionSettings through prepare. They then either refuse through refuse_input,
 * which writes one line to stderr and gives status 2, or write through write_outputs or
 * write_printed. refusal_language is the shared state: run_cli sets it after a successful parse,
 * and refuse_input translates every later refusal into it.
 */
#include "cli/run_cli.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/data_csv.h"
#include "cli/parse_problem.h"
#include "crystal/crystal_note.h"
#include "files/file_output.h"
#include "geometry/electron_wavelength.h"
#include "geometry/input_check.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/printer_settings.h"
#include "render/headless_application.h"
#include "render/orientation_report.h"
#include "render/picture_writers.h"
#include "render/qt_text_metrics.h"
#include "render/table_csv.h"
#include "scene/conventions.h"
#include "scene/data_layer.h"
#include "scene/pipeline.h"
#include "scene/print_page.h"

namespace kyrenite {
namespace {

// Exit status for refused input or a failed write, as the help footer states.
constexpr int kBadInput = 2;
// The output was written but leaves something out: a table ran out of room.
constexpr int kIncompleteOutput = 3;

// The window's one message, said once however many tables ran out of room.
void report(const RecomputeReport& report) {
  // Only whether the report holds messages matters; their text is not printed, the limit
  // kTableCapacity is.
  if (report.messages().empty()) return;
  std::cerr << "kyrenite: " << kTableFullMessage << ": the search range holds more than "
            << kTableCapacity << " poles or axes; only the first are kept\n";
}

// Settles the settings from the options, or says why they cannot be used.
std::optional<std::string> prepare(const ProjectionArgs& args, ProjectionSettings& settings) {
  // The order matters: the options are applied first, then the combined inputs are checked, with
  // the message picked in the requested language. Only usable inputs get their crystal notes
  // printed.
  if (auto problem = apply_projection_args(args, settings)) return problem;
  if (auto problem = check_inputs(settings.inputs)) {
    return in_language(args.language, problem->message_ja, problem->message_en);
  }
  // What the crystal file leaves unsaid (no symmetry, a symbol the operations overrule) is
  // worth a line, not a refusal.
  if (const auto& crystal = settings.crystal.crystal) {
    for (const CrystalMessage& note : crystal->notes) {
      std::cerr << "kyrenite: " << in_language(args.language, note.message_ja, note.message_en)
                << '\n';
    }
  }
  return std::nullopt;
}

// Writes the command's result and, with --save-session, the session after it: both or neither.
int write_outputs(const FileOutput& result, const ProjectionArgs& args,
                  const ProjectionSettings& settings, bool incomplete) {
  std::vector<FileOutput> outputs{result};
  // The session text is made before anything is written, so write_files gets the result and the
  // session together.
  const std::string session =
      args.save_session.empty() ? std::string() : write_session(session_of(args, settings));
  if (!args.save_session.empty()) outputs.push_back({args.save_session, session});
  if (auto error = write_files(outputs)) return refuse_input(*error);
  // Status 3 is given only after a successful write.
  return incomplete ? kIncompleteOutput : 0;
}

// What a command prints on the standard output; a failure to print is reported like any other.
int write_printed(const std::string& text) {
  // "-" names the standard output.
  if (auto error = write_file("-", text)) return refuse_input(*error);
  return 0;
}

// The commands speak English unless --lang asks for Japanese.
Language language_of(const CommandLine& request) {
  return language_named(request.lang).value_or(Language::en);
}

// The --plot files and --pole-figure, read once the crystal's cell is settled. The table writes
// the rows of the one --plot file; a picture draws the session's data as well.
std::optional<std::string> prepare_data(const CommandLine& request, ProjectionSettings& settings,
                                        DataOverlay& overlay) {
  // A table writes one file's rows, so several --plot files are refused. With --axes the data rows
  // would replace the axis table, so that pair is refused too.
  const bool table = request.table->parsed();
  if (table && request.data.plot.size() > 1) {
    return "--plot: table writes the rows of one data file at a time";
  }
  if (request.axes && !request.data.plot.empty()) {
    return "--plot: cannot be combined with --axes (the data file's rows replace the table)";
  }
  const Cell& cell = settings.inputs.cell;
  if (auto problem = merge_data_args(request.data, cell, settings.data)) return problem;
  const Language language = request.projection.language;
  // A picture loads all data, the session's included. A table loads only the typed --plot file,
  // with the settled pole figure, and loads nothing without one.
  if (!table) return load_overlay(settings.data, cell, language, overlay);
  if (request.data.plot.empty()) return std::nullopt;
  return load_overlay({request.data.plot, {}, settings.data.pole_figure}, cell, language, overlay);
}

int run_table(const CommandLine& request) {
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  // The Bragg column is shown when --kikuchi was typed, and only then is a wavelength computed,
  // from the voltage apply_overlay_args settled.
  const bool bragg_column = !request.projection.overlays.kikuchi.empty();
  if (bragg_column && request.axes) {
    return refuse_input("--kikuchi: Bragg angles belong to planes, not to the zone axes of --axes");
  }
  const double wavelength =
      bragg_column ? electron_wavelength(settings.inputs.overlays.kikuchi.kilovolts) : 0;
  DataOverlay overlay;
  if (auto problem = prepare_data(request, settings, overlay)) return refuse_input(*problem);
  // The tables do not depend on text measures, so no font machinery is started.
  DisplayList canvas(kCanvasWidth, kCanvasHeight, approximate_text_metrics());
  const Projection projection =
      calc_and_draw(settings.inputs, settings.net, settings.printer.limit_r, canvas);
  report(projection.report);
  const bool hemisphere_column = !request.projection.hemisphere.empty();
  // When prepare_data loaded a --plot file, the table is that file's rows placed in the view frame
  // instead of the pole or axis table; the check in prepare_data leaves at most one file.
  const std::string csv =
      overlay.empty() ? table_csv(projection.tables, request.axes, hemisphere_column,
                                  settings.crystal.structure_factors.get(), wavelength,
                                  settings.second ? &projection.second : nullptr)
                      : data_csv(overlay.files.front(),
                                 place_overlay(overlay, settings.inputs, projection.frame).front());
  const std::string target = request.output.empty() ? "-" : request.output;
  const RecomputeReport& full = projection.report;
  // Incomplete when the table actually written (axes or poles) ran out of room, or the second
  // crystal's did; a full pole table under --axes, for example, does not count.
  const bool incomplete = (request.axes ? full.axis_table_full : full.pole_table_full) ||
                          (settings.second && full.second_table_full);
  return write_outputs({target, csv}, request.projection, settings, incomplete);
}

// Larger pictures would need hundreds of megabytes for one page.
constexpr double kMaxDpi = 600;

// Empty text gives kScreenDpi. Otherwise the whole text must parse and lie from 1 to kMaxDpi:
// "300" passes, while "300dpi" stops early and "0.5" is below the range, so both are refused. The
// negated test also refuses NaN.
std::optional<double> png_dpi(const std::string& text, std::string& problem) {
  if (text.empty()) return kScreenDpi;
  double dpi = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, dpi);
  if (error != std::errc() || stop != end || !(dpi >= 1 && dpi <= kMaxDpi)) {
    problem = "--dpi: '" + text + "' is not a resolution from 1 to 600 dots per inch";
    return std::nullopt;
  }
  return dpi;
}

int run_render(const CommandLine& request, char* program) {
  // The file name and resolution are checked before the projection options are applied, so such
  // mistakes are refused first.
  const auto format = picture_format(request.file);
  if (!format) {
    return refuse_input(request.file + ": unknown extension (use .svg, .png, .pdf or .json)");
  }
  std::string dpi_problem;
  const auto dpi = png_dpi(request.dpi, dpi_problem);
  if (!dpi) return refuse_input(dpi_problem);
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  DataOverlay overlay;
  if (auto problem = prepare_data(request, settings, overlay)) return refuse_input(*problem);
  if (request.page && !overlay.empty()) {
    std::cerr << "kyrenite: --plot: the data is drawn on the picture, not on the printed page\n";
  }
  // Declared before the metrics and the displays, so it is built before them and destroyed after
  // them.
  const HeadlessApplication application(program);
  const QtTextMetrics metrics;
  const PrinterSettings& printer = settings.printer;
  DisplayList canvas(kCanvasWidth, kCanvasHeight, metrics);
  DisplayList page(kA4PrintableWidth, kA4PrintableHeight, metrics);
  const Projection projection =
      calc_and_draw(settings.inputs, settings.net, printer.limit_r, canvas);
  // Data is drawn only on the canvas, hence the warning above for --page.
  draw_overlay_on_canvas(overlay, projection, settings.inputs, canvas);
  // The captioned picture is the canvas height plus kCaptionBand, which leaves room for the
  // caption line.
  DisplayList captioned(kCanvasWidth, kCanvasHeight + kCaptionBand, metrics);
  // A picture whose orientation was given as one says it back in the same terms.
  const bool euler = !request.projection.euler.empty() || !request.projection.matrix.empty();
  // The page's header is Japanese, as printed from the window, and a picture's line English,
  // unless --lang or the session asks otherwise.
  const Language page_language = settings.language.value_or(Language::ja);
  const Language line_language =
      request.page ? page_language : settings.language.value_or(Language::en);
  if (request.page) {
    print_projection(
        settings.inputs, projection.tables, settings.net, printer, page,
        crystal_notes(settings.crystal.crystal, settings.inputs.space_group, page_language),
        page_language, &projection.second);
  } else {
    caption_canvas(canvas, settings.inputs, captioned, line_language, euler);
  }
  report(projection.report);
  const DisplayList& picture = request.page ? page : captioned;
  const std::string about = conventions_line(settings.inputs, line_language, euler);
  const EncodedPicture encoded = request.page ? encode_page(picture, *format, *dpi, about)
                                              : encode_picture(picture, *format, *dpi, about);
  // A failed encoding is refused before write_outputs, so neither the file nor the session is
  // written.
  if (encoded.problem)
    return refuse_input("cannot write " + request.file + ": " + *encoded.problem);
  // Any report message marks the picture as incomplete, which gives status 3 after the write.
  return write_outputs({request.file, encoded.bytes}, request.projection, settings,
                       !projection.report.messages().empty());
}

int run_orientation(const CommandLine& request) {
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  const ViewFrame frame = build_view_frame(settings.inputs);
  // Prints the orientation of the settled view frame, as JSON with --json.
  return write_printed(request.json ? orientation_json(frame) : orientation_text(frame));
}

int run_tilt(const CommandLine& request) {
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  const TiltAnswer answer =
      answer_tilt(request.tilt_args, request.projection.holder, settings.inputs);
  if (answer.problem) return refuse_input(*answer.problem);
  return write_printed(answer.text);
}

int run_symmetry(const CommandLine& request) {
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  const SymmetryCommands& commands = request.symmetry;
  // The symmetry and family commands share one answer shape; whichever was parsed picks the
  // function.
  const SymmetryAnswer answer = commands.symmetry->parsed()
                                    ? answer_symmetry(settings.inputs, commands.json)
                                    : answer_family(commands, settings.inputs);
  if (answer.problem) return refuse_input(*answer.problem);
  // A note goes to stderr and does not stop the answer from being printed.
  if (answer.note) std::cerr << "kyrenite: " << *answer.note << '\n';
  return write_printed(answer.text);
}

int run_relationship(const CommandLine& request) {
  ProjectionSettings settings;
  if (auto problem = prepare(request.projection, settings)) return refuse_input(*problem);
  // Without a settled second crystal there is nothing to relate, so the command is refused.
  if (!settings.second) {
    return refuse_input(
        "relationship: give --relationship, --parallel-planes with --parallel-directions, or "
        "--twin");
  }
  return write_printed(request.json ? relationship_json(*settings.second)
                                    : relationship_text(*settings.second));
}

// Answers from its own arguments alone, so no projection settings are prepared.
int run_angle(const AngleArgs& args) {
  const AngleAnswer answer = answer_angle(args);
  if (answer.problem) return refuse_input(*answer.problem);
  return write_printed(answer.text);
}

}  // namespace

namespace {
// The language refusals are made in, once the command line has said.
Language refusal_language = Language::en;
}  // namespace

// Translates the message into refusal_language, then turns line breaks into spaces so every
// refusal is one stderr line. It returns kBadInput so callers can return that as the exit status.
int refuse_input(std::string message) {
  message = refusal_in(message, refusal_language);
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  std::cerr << "kyrenite: " << message << '\n';
  return kBadInput;
}

int run_cli(int argc, char** argv) {
  CLI::App app(
      "Kyrenite draws stereographic projections of crystal lattices. Without a command "
      "it opens the window.",
      "kyrenite");
  CommandLine request;
  define_command_line(app, request);
  app.set_version_flag("--version", std::string("kyrenite ") + KYRENITE_VERSION);
  app.footer(
      "Exit status: 0 done; 2 bad input or a write that failed (one line on stderr, no file "
      "written); 3 written but incomplete: the search range holds more than 5000 poles or axes "
      "and only the first were kept.");

  try {
    app.parse(command_line_arguments(argc, argv));
  } catch (const CLI::CallForHelp&) {
    // Help and version go to the standard output and end with status 0 unless printing fails.
    return write_printed(app.help("", CLI::AppFormatMode::All));
  } catch (const CLI::CallForVersion& version) {
    return write_printed(std::string(version.what()) + '\n');
  } catch (const CLI::ParseError& error) {
    // refusal_language is still English here, so the language is read from the raw words (without
    // the program name) and passed to parse_problem.
    const std::vector<std::string> given(argv + 1, argv + argc);
    return refuse_input(parse_problem(error, app, given, requested_language(given)));
  }
  request.projection.language = language_of(request);
  // Set before any runner, so refusals from all of them come out in the chosen language.
  refusal_language = request.projection.language;
  request.projection.language_given = !request.lang.empty();
  // Commands are tried in a fixed order. A line naming none of these goes to run_render when
  // render was parsed, and to run_table otherwise.
  if (request.angle->parsed()) return run_angle(request.angle_args);
  if (request.orientation->parsed()) return run_orientation(request);
  if (request.tilt->parsed()) return run_tilt(request);
  if (request.symmetry.symmetry->parsed() || request.symmetry.family->parsed())
    return run_symmetry(request);
  if (request.relationship->parsed()) return run_relationship(request);
  return request.render->parsed() ? run_render(request, argv[0]) : run_table(request);
}

}  // namespace kyrenite
