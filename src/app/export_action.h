#pragma once

#include "app/core_for_qt.h"

#include <QObject>
#include <QString>
#include <optional>

namespace kyrenite {

class StereogramForm;

// Saves the canvas picture with its conventions line as SVG, PNG (300 dpi) or PDF, chosen by the
// file's extension. Returns the window's message when it cannot.
std::optional<QString> save_canvas_picture(const DisplayList& canvas,
                                           const ProjectionInputs& inputs, const QString& path);

// Ctrl+S: the canvas picture to a file chosen in a save dialog.
class ExportAction : public QObject {
  Q_OBJECT
 public:
  explicit ExportAction(StereogramForm& window);

 private:
  void on_save();

  StereogramForm& window_;
};

}  // namespace kyrenite
