#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/controllers.h"
#include "app/controls.h"
#include "app/core_for_qt.h"
#include "app/twips.h"
#include "app/window_language.h"
#include "geometry/input_check.h"
#include "geometry/measurement.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace kyrenite {

class CanvasWidget;
class ParameterEntry;
class QtTextMetrics;
class ShownDirection;
class ToolsDock;

// The laid-out form the stereogram is worked on (object name Form1Stereo): its state, its two
// drawing surfaces (the canvas and its own) and every control (typed in ui()). Each feature's
// handlers live in a controller of their own (controllers.h); the form builds the widgets, holds
// the state, runs the recompute, shows messages, sets its texts in the current language and
// tells the controllers through its signals.
class StereogramForm : public QWidget {
  Q_OBJECT
 public:
  explicit StereogramForm(QWidget* parent = nullptr);
  ~StereogramForm() override;

  // What the window holds, with every value typed since its last confirmation confirmed first
  // by the Enter rule (the parameter entry does it): no reader ever sees a stale value.
  WindowState& state();
  // The inputs, typed values confirmed, when they pass the check; otherwise the problem is shown
  // in the window and there are none.
  const ProjectionInputs* usable_inputs();
  // The state when it can draw: a picture is shown and the inputs are usable.
  WindowState* drawable_state();
  // What the window holds this moment, typed values not yet confirmed left aside: for observers.
  const WindowState& held_state() const { return state_; }
  DisplayList& canvas_list();
  CanvasWidget& canvas() { return *canvas_; }
  const CanvasWidget& canvas() const { return *canvas_; }
  // The panel of the later tools; whoever holds the window docks it.
  ToolsDock& tools_dock() { return *tools_dock_; }
  const TwipsScale& scale() const { return scale_; }

  const Controls& ui() const { return ui_; }

  // Every recompute goes through here: refuses unusable inputs with a message in the window
  // (keeping the previous picture), otherwise shows the net button, runs the pipeline, shows what
  // it could not do and repaints. Returns whether the pipeline ran.
  bool recompute();

  // The net alone on the canvas, before any projection has been computed.
  void draw_net_alone();

  // The direction in the boxes h, k, l and the moves between orientations.
  ShownDirection& shown_direction();
  const ShownDirection& shown_direction() const;

  // The value boxes, steppers and options of the parameter entry, and the typed values in them.
  ParameterEntry& entry();
  const ParameterEntry& entry() const;

  // The opening picture is still up; the main screen follows it by itself.
  bool showing_opening() const;
  void show_main_screen();
  // Ends the program at once, as 終了 does: nothing is asked and nothing is saved.
  void quit();

  // A text box's value and its rewriting, by the program's number rules.
  static void write_box(QLineEdit* box, double value);
  static double box_number(const QLineEdit* box);

  // Opening a crystal file: the action (Ctrl+O) that asks for one, and opening a named one now or
  // as soon as the main screen shows. A file that cannot be used changes nothing but the message.
  QAction* open_crystal_action() const;
  bool open_crystal(const QString& path);
  void open_crystal_on_main_screen(const QString& path);
  // Sets every caption and text again in the application's current language and fits each
  // caption to its box; runs by itself when the language changes.
  void retranslate();

  // The input-error line under the canvas. A message given as a function (a problem, or a text
  // through tr()) is written again when the language changes; a plain text stays as it is.
  void show_message(const QString& text);
  void show_message(std::function<QString()> text);
  template <class Problem>
  void show_problem(const Problem& problem) {
    show_message([problem] { return message_of(problem); });
  }
  void clear_message();

 signals:
  // A recompute is about to run on usable inputs: whoever derives inputs from others sets them now.
  void about_to_recompute();
  // A recompute has redrawn the canvas: whatever lies over the picture is drawn again now.
  void recomputed();
  // The window is closing: whatever must outlive it is kept now.
  void closing();
  // The opening picture has given way to the main screen.
  void main_screen_shown();
  // The captions have been set again in a new language: whoever shows text of their own sets it
  // again now.
  void retranslated();
  // The opening picture gives way to the main screen: whatever holds the window shows its own
  // parts now (the menu bar).
  void main_screen_opening();
  // A session has been put into the state: whoever shows part of it in controls of their own
  // shows it again now.
  void settings_applied();
  // A mark's menu is about to open: each tool adds its entries for that mark.
  void pole_menu_opening(QMenu* menu, const kyrenite::IndexedVector& mark);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void connect_handlers();
  void start_up();
  void start_wulff_defaults();
  void start_printer_defaults();
  QSize inner_size(double width_twips, double height_twips) const;
  int menu_height() const;  // of a main window holding this one, above the laid-out area
  void set_visible(std::initializer_list<const char*> names, bool visible);
  QSize main_screen_size() const;
  void fit_canvas();
  // The least room in which every control of the main screen can still be reached.
  QSize smallest_usable_size() const;

  void on_計算_click();

  TwipsScale scale_;
  Controls ui_{};
  std::unique_ptr<QtTextMetrics> metrics_;  // the measures of the fonts the replay draws with
  WindowState state_;
  CanvasWidget* canvas_ = nullptr;
  QTimer* timer_ = nullptr;
  QLabel* message_ = nullptr;
  std::function<QString()> message_text_;
  AttachedControllers attached_{};
  ToolsDock* tools_dock_ = nullptr;
  bool main_screen_ = false;
};

}  // namespace kyrenite
