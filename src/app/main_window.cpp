/*
 * Builds the main window around StereogramForm. The form is the central widget and its tools dock
 * is docked on the right. The menus are filled with actions the form already owns, looked up by
 * object name. The menu bar stays hidden until the form emits main_screen_opening. Menu titles are
 * set only in retranslate_menus, which runs once at construction and again on each LanguageChange
 * event, and also checks the language item that matches current_language(). Closing the window
 * closes the form before the base close handling.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>

#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "app/window_language.h"

namespace kyrenite {

MainWindow::MainWindow() {
  setObjectName("MainWindow");
  setWindowTitle("Kyrenite");
  // The opening picture stands alone, as it always did.
  menuBar()->hide();
  form_ = new StereogramForm(this);
  setCentralWidget(form_);
  // The menu bar is only ever shown here, never hidden again, so it stays once the main screen has
  // opened.
  connect(form_, &StereogramForm::main_screen_opening, menuBar(), &QWidget::show);
  // dock_tools and build_menus both reach the form's tools dock, and retranslate_menus writes into
  // the menus build_menus creates, so these three calls must keep this order.
  dock_tools();
  build_menus();
  retranslate_menus();
}

// Searches only the form's direct children; returns null when no such child carries that object
// name.
QAction* MainWindow::form_action(const char* name) const {
  return form_->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::build_menus() {
  file_ = menuBar()->addMenu(QString());
  // An action of the window that opens something (a crystal file) leads the File menu.
  for (QAction* action : form_->actions()) {
    // Compares with the platform's standard Open shortcut, so every form action bound to it is
    // added, in the form's own action order.
    if (action->shortcut() == QKeySequence(QKeySequence::Open)) file_->addAction(action);
  }
  file_->addAction(form_action("plot_data_action"));
  for (const char* session : {"open_session_action", "save_session_action"}) {
    file_->addAction(form_action(session));
  }
  file_->addAction(form_action("save_picture_action"));
  file_->addAction(form_action("export_table_action"));
  file_->addAction(form_action("copy_table_action"));
  file_->addAction(form_action("print_action"));
  file_->addSeparator();
  file_->addAction(form_action("restore_session_action"));
  file_->addSeparator();
  file_->addAction(form_action("quit_action"));

  view_ = menuBar()->addMenu(QString());
  view_->addAction(form_action("wulff_net_action"));
  view_->addAction(form_action("orientation_action"));
  view_->addSeparator();
  for (const char* zoom : {"zoom_in_action", "zoom_out_action", "zoom_reset_action"})
    view_->addAction(form_action(zoom));
  view_->addSeparator();
  // The dock's own toggle action is reused, so the menu's check mark follows the dock's
  // visibility; only its name and the Ctrl+T shortcut are added here.
  QAction* tools = form_->tools_dock().toggleViewAction();
  tools->setObjectName("tools_dock_action");
  tools->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  view_->addAction(tools);
  language_ = view_->addMenu(QString());
  // The group makes the two language items exclusive; their checked state is still set explicitly
  // in retranslate_menus so it matches the language actually in force.
  auto* languages = new QActionGroup(this);
  // Each language is named in itself, so it can be found whichever is shown.
  japanese_ = language_->addAction(QString::fromUtf8("日本語"));
  english_ = language_->addAction("English");
  for (QAction* choice : {japanese_, english_}) {
    choice->setCheckable(true);
    languages->addAction(choice);
  }
  japanese_->setObjectName("japanese_action");
  english_->setObjectName("english_action");
  // Choosing an item only calls set_language; titles and check marks change in changeEvent when a
  // LanguageChange event arrives.
  connect(japanese_, &QAction::triggered, this, [] { set_language(Language::ja); });
  connect(english_, &QAction::triggered, this, [] { set_language(Language::en); });

  help_ = menuBar()->addMenu(QString());
  help_->addAction(form_action("help_action"));
  // The About item is the only menu entry created by the window rather than taken from the form;
  // its text is set in retranslate_menus.
  about_ = help_->addAction(QString());
  about_->setObjectName("about_action");
  connect(about_, &QAction::triggered, this, [this] { show_about(); });
}

void MainWindow::dock_tools() {
  ToolsDock& dock = form_->tools_dock();
  addDockWidget(Qt::RightDockWidgetArea, &dock);
  dock.hide();
  // The laid-out area keeps its size: the window grows by the dock while it shows beside it.
  connect(&dock, &QDockWidget::visibilityChanged, this, [this, &dock](bool visible) {
    if (!isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
    if (visible && !dock.isFloating() && grown_by_ == 0) {
      grown_by_ =
          dock.width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
      resize(width() + grown_by_, height());
    } else if (!visible && grown_by_ != 0) {
      resize(width() - grown_by_, height());
      grown_by_ = 0;
    }
  });
}

void MainWindow::retranslate_menus() {
  file_->setTitle(tr("ファイル(&F)"));
  view_->setTitle(tr("表示(&V)"));
  language_->setTitle(tr("言語"));
  help_->setTitle(tr("ヘルプ(&H)"));
  about_->setText(tr("Kyrenite について…"));
  // Any language other than English checks the Japanese item.
  const bool english = current_language() == Language::en;
  english_->setChecked(english);
  japanese_->setChecked(!english);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate_menus();
}

// The form gets its own close before the base handler processes the event.
void MainWindow::closeEvent(QCloseEvent* event) {
  // The laid-out window keeps what must outlive it (the last session) when it closes.
  form_->close();
  QMainWindow::closeEvent(event);
}

void MainWindow::show_about() { QMessageBox::about(this, tr("Kyrenite について"), about_text()); }

// The first translated part takes KYRENITE_VERSION into %1. The library list is a fixed literal
// that is not translated; only the Qt version is filled in at run time from qVersion().
QString about_text() {
  return MainWindow::tr("<p><b>Kyrenite %1</b></p><p>結晶格子のステレオ投影図を描きます。</p>")
             .arg(KYRENITE_VERSION) +
         MainWindow::tr("<p>使っているライブラリーとそのライセンス:</p>") +
         QStringLiteral(
             "<ul><li>Qt %1 — LGPL-3.0</li>"
             "<li>gemmi — MPL-2.0</li>"
             "<li>PEGTL — MIT</li>"
             "<li>nlohmann/json — MIT</li>"
             "<li>CLI11 — BSD-3-Clause</li></ul>")
             .arg(qVersion()) +
         MainWindow::tr(
             "<p>日本語の表示には IPA フォント (IPA Font License v1.0) を使います。</p>");
}

}  // namespace kyrenite
