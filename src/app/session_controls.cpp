/*
 * Converts between the window's held state and a Session value, saves and opens that value as a
 * file, and wires the session actions onto the window. window_session copies the state field by
 * field, and apply_window_session copies a Session back, rewrites the controls, takes the restored
 * direction as home, emits settings_applied and recomputes. SessionControls owns three window
 * actions. When the window closes it saves the session to last_session_path if the restore action
 * is checked. On the first main_screen_shown it opens that file again.
 */
#include "app/session_controls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gemmi/symmetry.hpp>

#include "app/parameter_entry.h"
#include "app/printer_controls.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "crystal/crystal_file.h"
#include "files/file_output.h"
#include "model/shortened_text.h"
#include "session/session_file.h"

namespace kyrenite {
namespace {

// QSettings key for the restore checkbox; an absent key reads as false, so restoring starts off.
constexpr const char* kRestoreKey = "session/restore_at_start";

// The crystal a session names, read again for its name and formula; the session's own cell and
// space group stay in force. A file gone since is still named by its path.
std::optional<Crystal> session_crystal(const Session& session) {
  // With no crystal file named, the window holds no crystal at all.
  if (session.crystal_file.empty()) return std::nullopt;
  auto loaded = load_crystal(session.crystal_file, session.crystal_block);
  // A crystal that loads again is used as read, with its own name and formula.
  if (auto* crystal = std::get_if<Crystal>(&loaded)) return std::move(*crystal);
  // A crystal that no longer loads still keeps its source and block, so a later window_session
  // writes the same path and block back.
  Crystal named;
  named.name = shortened(session.crystal_file);
  named.source = session.crystal_file;
  named.block = session.crystal_block;
  return named;
}

// The window is the parent, so it deletes the action. Adding the action to the window lets its
// shortcut act while the window is active.
QAction* window_action(StereogramForm& window, const char* name) {
  auto* action = new QAction(&window);
  action->setObjectName(QString::fromUtf8(name));
  window.addAction(action);
  return action;
}

}  // namespace

// state() confirms any typed values before they are copied.
Session window_session(StereogramForm& window) {
  const WindowState& held = window.state();
  Session session;
  session.inputs = held.inputs;
  session.net = held.net;
  session.printer = held.printer;
  // With no crystal loaded, the file and block stay empty, and session_crystal then gives none
  // back.
  if (held.crystal) {
    session.crystal_file = held.crystal->source;
    session.crystal_block = held.crystal->block;
  }
  // The space group is stored by its xhm name. A null pointer leaves the Session's default.
  if (held.inputs.space_group != nullptr) session.space_group = held.inputs.space_group->xhm();
  session.language = current_language();
  session.intensity = held.intensity;
  session.holder = held.holder;
  session.holder_tilt = held.holder_tilt;
  session.holder_reach = held.holder_reach;
  session.data = held.data;
  session.second = held.second;
  return session;
}

void apply_window_session(StereogramForm& window, const Session& session) {
  // Leaves the opening phase before the state is written; show_main_screen stops the timer, so the
  // timer cannot switch screens over the applied session.
  if (window.showing_opening()) window.show_main_screen();
  if (session.language && *session.language != current_language()) set_language(*session.language);
  WindowState& held = window.state();
  held.inputs = session.inputs;
  held.net = session.net;
  held.printer = session.printer;
  held.crystal = session_crystal(session);
  // window_session saves no measured values, so any kept from the previous picture are dropped.
  held.measured.clear();
  held.intensity = session.intensity;
  held.holder = session.holder;
  held.holder_tilt = session.holder_tilt;
  held.holder_reach = session.holder_reach;
  held.data = session.data;
  // A direction saved from a drag has all its digits: shown rounded, kept exact.
  held.direction_by_hand = true;
  // With the flag just set to true, shown() rounds each component to four decimals.
  const Vec3 shown = window.shown_direction().shown(), &exact = held.inputs.direction;
  // The direction stays by hand only if rounding changes it. For example, 0.123456 is shown as
  // 0.1235, which differs, so the flag is true; 1, 0, 0 rounds to itself, so the flag is false.
  held.direction_by_hand = shown.x != exact.x || shown.y != exact.y || shown.z != exact.z;
  held.second = session.second;
  window.entry().write_inputs_to_controls();
  // Home is taken after the inputs are in place, so it returns to the restored direction.
  window.shown_direction().take_as_home();
  write_printer_to_controls(window.ui(), held.printer);
  emit window.settings_applied();
  // If the restored inputs fail the check, the problem is shown and the previous picture stays.
  window.recompute();
}

std::optional<QString> save_window_session(StereogramForm& window, const QString& path) {
  const std::string text = write_session(window_session(window));
  // write_file returns an error text on failure and nothing on success.
  if (const auto error = write_file(QFile::encodeName(path).toStdString(), text)) {
    return SessionControls::tr("セッションを保存できませんでした: %1")
        .arg(QString::fromLocal8Bit(*error));
  }
  return std::nullopt;
}

std::optional<QString> open_window_session(StereogramForm& window, const QString& path) {
  const auto opened = open_session_file(QFile::encodeName(path).toStdString(), Session{});
  // A refused file returns before apply_window_session, so the window is left as it was.
  if (const auto* problem = std::get_if<SessionProblem>(&opened)) {
    return message_of(*problem);
  }
  apply_window_session(window, std::get<OpenedSession>(opened).session);
  return std::nullopt;
}

QString SessionControls::session_filter() {
  return tr("Kyrenite セッション (*.json);;すべてのファイル (*)");
}

QString last_session_path() {
  // The folder may not exist yet; on_closing creates it before saving.
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/last-session.json";
}

SessionControls::SessionControls(StereogramForm& window) : QObject(&window), window_(window) {
  QAction* save = window_action(window, "save_session_action");
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(save, &QAction::triggered, this, [this] { on_save(); });
  QAction* open = window_action(window, "open_session_action");
  connect(open, &QAction::triggered, this, [this] { on_open(); });
  restore_ = window_action(window, "restore_session_action");
  restore_->setCheckable(true);
  // The checkbox starts from the stored setting.
  restore_->setChecked(QSettings().value(kRestoreKey, false).toBool());
  connect(restore_, &QAction::toggled, this,
          [](bool on) { QSettings().setValue(kRestoreKey, on); });
  connect(&window, &StereogramForm::closing, this, [this] { on_closing(); });
  const auto name_actions = [save, open, this] {
    save->setText(tr("セッションを保存…"));
    open->setText(tr("セッションを開く…"));
    restore_->setText(tr("起動時に前回のセッションを復元"));
  };
  // Names the actions now and again on every retranslated signal.
  name_actions();
  connect(&window, &StereogramForm::retranslated, this, name_actions);
  // Single-shot: only the first switch to the main screen restores the last session.
  connect(
      &window, &StereogramForm::main_screen_shown, this, [this] { restore_last(); },
      Qt::SingleShotConnection);
}

void SessionControls::on_save() {
  QString path = QFileDialog::getSaveFileName(&window_, tr("セッションを保存"),
                                              "kyrenite-session.json", session_filter());
  // A cancelled dialog gives an empty path.
  if (path.isEmpty()) return;
  // A name without a suffix gets .json, so "notes" becomes "notes.json" while "notes.txt" is kept.
  if (QFileInfo(path).suffix().isEmpty()) path += ".json";
  if (const auto failure = save_window_session(window_, path)) {
    window_.show_message(*failure);
  } else {
    // After a successful save, any earlier message is cleared.
    window_.clear_message();
  }
}

void SessionControls::on_open() {
  const QString path =
      QFileDialog::getOpenFileName(&window_, tr("セッションを開く"), {}, session_filter());
  if (path.isEmpty()) return;
  // On success, the recompute inside apply_window_session has already cleared the message.
  if (const auto failure = open_window_session(window_, path)) window_.show_message(*failure);
}

void SessionControls::on_closing() {
  // With restoring off, nothing is saved and any earlier last session is left alone.
  if (!restore_->isChecked()) return;
  QDir().mkpath(QFileInfo(last_session_path()).path());
  // The window may still be seen for a moment; an old last session stays as it was.
  if (const auto failure = save_window_session(window_, last_session_path())) {
    window_.show_message(*failure);
  }
}

void SessionControls::restore_last() {
  // Nothing happens unless restoring is on and a last session has been saved.
  if (!restore_->isChecked() || !QFileInfo::exists(last_session_path())) return;
  if (const auto failure = open_window_session(window_, last_session_path())) {
    window_.show_message(*failure);
  }
}

}  // namespace kyrenite
