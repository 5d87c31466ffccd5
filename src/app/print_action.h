#pragma once

#include "app/core_for_qt.h"

#include <QObject>
#include <QString>
#include <optional>

class QPrinter;

namespace kyrenite {

class StereogramForm;

// Composes the printed page from the last computation and prints it on `printer` (a real printer
// or a PDF file). Returns the window's message when the job fails.
std::optional<QString> print_page_on(const WindowState& s, QPrinter& printer);

// 印刷: one page through the print dialog.
class PrintAction : public QObject {
  Q_OBJECT
 public:
  explicit PrintAction(StereogramForm& window);

 private:
  void on_click();

  StereogramForm& window_;
};

}  // namespace kyrenite
