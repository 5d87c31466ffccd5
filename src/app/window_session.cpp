// The window's side of session files: what it holds as a session, and a session put back into
// its state and every control.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gemmi/symmetry.hpp>

#include "app/crystal_controls.h"
#include "app/parameter_entry.h"
#include "app/printer_controls.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "crystal/crystal_file.h"
#include "model/shortened_text.h"

namespace kyrenite {
namespace {

// The crystal a session names, read again for its name and formula; the session's own cell and
// space group stay in force. A file gone since is still named by its path.
std::optional<Crystal> session_crystal(const Session& session) {
  if (session.crystal_file.empty()) return std::nullopt;
  auto loaded = load_crystal(session.crystal_file, session.crystal_block);
  if (auto* crystal = std::get_if<Crystal>(&loaded)) return std::move(*crystal);
  Crystal named;
  named.name = shortened(session.crystal_file);
  named.source = session.crystal_file;
  named.block = session.crystal_block;
  return named;
}

}  // namespace

Session StereogramForm::session() {
  entry().confirm_entries();
  Session session;
  session.inputs = state_.inputs;
  session.net = state_.net;
  session.printer = state_.printer;
  if (state_.crystal) {
    session.crystal_file = state_.crystal->source;
    session.crystal_block = state_.crystal->block;
  }
  if (state_.inputs.space_group != nullptr) session.space_group = state_.inputs.space_group->xhm();
  session.language = current_language();
  session.intensity = state_.intensity;
  session.holder = state_.holder;
  session.holder_tilt = state_.holder_tilt;
  session.holder_reach = state_.holder_reach;
  session.data = state_.data;
  session.second = state_.second;
  return session;
}

void StereogramForm::apply_session(const Session& session) {
  if (timer_->isActive()) show_main_screen();
  if (session.language && *session.language != current_language()) set_language(*session.language);
  state_.inputs = session.inputs;
  state_.net = session.net;
  state_.printer = session.printer;
  state_.crystal = session_crystal(session);
  state_.measured.clear();
  state_.intensity = session.intensity;
  state_.holder = session.holder;
  state_.holder_tilt = session.holder_tilt;
  state_.holder_reach = session.holder_reach;
  state_.data = session.data;
  // A direction saved from a drag has all its digits: shown rounded, kept exact.
  state_.direction_by_hand = true;
  const Vec3 shown = shown_direction().shown(), &exact = state_.inputs.direction;
  state_.direction_by_hand = shown.x != exact.x || shown.y != exact.y || shown.z != exact.z;
  state_.second = session.second;
  entry().write_inputs_to_controls();
  shown_direction().take_as_home();
  write_printer_to_controls(ui_, state_.printer);
  attached_.crystal->show_state();
  emit settings_applied();
  recompute();
}

}  // namespace kyrenite
