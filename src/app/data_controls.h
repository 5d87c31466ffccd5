#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "app/core_for_qt.h"
#include "projection/plotted_data.h"
#include "scene/data_overlay.h"

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;

namespace kyrenite {

class StereogramForm;

// The user's own data on the picture: File ▸ Plot data… (or a CSV file dropped
// on the window) plots a file, Shift+click adds a point of the sample frame;
// the tools dock lists both, removes the one chosen, takes the pole figure's
// form and saves the added points as CSV; hovering over a data point tells its
// file, line and label. The window's state keeps the files by path and the
// points, so sessions keep them too.
class DataControls : public QObject {
  Q_OBJECT
 public:
  explicit DataControls(StereogramForm& window);

  // Plots a data file; a file that cannot be read changes nothing but the
  // message.
  bool plot_file(const QString& path);
  // Adds the sample-frame point a canvas position shows; false off the map.
  bool add_point(double x_twips, double y_twips);
  // Writes the added points as a CSV data file; why it could not otherwise.
  std::optional<QString> save_points(const QString& path) const;
  // What the pointer last hovered over: a data point's file, line and label;
  // empty for none.
  const QString& hover_text() const { return hover_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_section();
  void name_controls();
  void load_state_files();
  void on_plot_triggered();
  void on_remove();
  void on_save_points();
  void on_form_entered();
  void on_recomputed();
  void on_hover(double x_twips, double y_twips);
  void show_form();
  void list_data();
  void redraw();
  static QString dropped_csv(const QMimeData* data);

  StereogramForm& window_;
  QAction* plot_action_ = nullptr;
  QLabel* form_caption_ = nullptr;
  QLineEdit* form_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* plot_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* hint_ = nullptr;
  // The files of the state's data, read, in the same order, then the added
  // points as one more.
  DataOverlay overlay_;
  std::vector<std::vector<PlottedPoint>> placed_;  // where the last picture drew them
  ProjectionInputs drawn_;
  QString hover_;
};

}  // namespace kyrenite
