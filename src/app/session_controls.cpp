#include "app/session_controls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "files/file_output.h"
#include "session/session_file.h"

namespace kyrenite {
namespace {

constexpr const char* kRestoreKey = "session/restore_at_start";

QAction* window_action(StereogramForm& window, const char* name) {
  auto* action = new QAction(&window);
  action->setObjectName(QString::fromUtf8(name));
  window.addAction(action);
  return action;
}

}  // namespace

std::optional<QString> save_window_session(StereogramForm& window, const QString& path) {
  const std::string text = write_session(window.session());
  if (const auto error = write_file(QFile::encodeName(path).toStdString(), text)) {
    return SessionControls::tr("セッションを保存できませんでした: %1")
        .arg(QString::fromLocal8Bit(*error));
  }
  return std::nullopt;
}

std::optional<QString> open_window_session(StereogramForm& window, const QString& path) {
  const auto opened = open_session_file(QFile::encodeName(path).toStdString(), Session{});
  if (const auto* problem = std::get_if<SessionProblem>(&opened)) {
    return message_of(*problem);
  }
  window.apply_session(std::get<OpenedSession>(opened).session);
  return std::nullopt;
}

QString SessionControls::session_filter() {
  return tr("Kyrenite セッション (*.json);;すべてのファイル (*)");
}

QString last_session_path() {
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
  restore_->setChecked(QSettings().value(kRestoreKey, false).toBool());
  connect(restore_, &QAction::toggled, this,
          [](bool on) { QSettings().setValue(kRestoreKey, on); });
  connect(&window, &StereogramForm::closing, this, [this] { on_closing(); });
  const auto name_actions = [save, open, this] {
    save->setText(tr("セッションを保存…"));
    open->setText(tr("セッションを開く…"));
    restore_->setText(tr("起動時に前回のセッションを復元"));
  };
  name_actions();
  connect(&window, &StereogramForm::retranslated, this, name_actions);
  connect(
      &window, &StereogramForm::main_screen_shown, this, [this] { restore_last(); },
      Qt::SingleShotConnection);
}

void SessionControls::on_save() {
  QString path = QFileDialog::getSaveFileName(&window_, tr("セッションを保存"),
                                              "kyrenite-session.json", session_filter());
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += ".json";
  if (const auto failure = save_window_session(window_, path)) {
    window_.show_message(*failure);
  } else {
    window_.clear_message();
  }
}

void SessionControls::on_open() {
  const QString path =
      QFileDialog::getOpenFileName(&window_, tr("セッションを開く"), {}, session_filter());
  if (path.isEmpty()) return;
  if (const auto failure = open_window_session(window_, path)) window_.show_message(*failure);
}

void SessionControls::on_closing() {
  if (!restore_->isChecked()) return;
  QDir().mkpath(QFileInfo(last_session_path()).path());
  // The window may still be seen for a moment; an old last session stays as it was.
  if (const auto failure = save_window_session(window_, last_session_path())) {
    window_.show_message(*failure);
  }
}

void SessionControls::restore_last() {
  if (!restore_->isChecked() || !QFileInfo::exists(last_session_path())) return;
  if (const auto failure = open_window_session(window_, last_session_path())) {
    window_.show_message(*failure);
  }
}

}  // namespace kyrenite
