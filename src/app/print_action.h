#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/core_for_qt.h"

class QPrinter;

namespace kyrenite {

class StereogramForm;

// Composes the printed page from the values in force and prints it on `printer` (a real printer
// or a PDF file): the marks of the last computation, or computed again when the values differ
// from those the picture was drawn from. Returns the window's message when the job fails.
std::optional<QString> print_page_on(const WindowState& s, QPrinter& printer);
// Whether the page is computed again instead of taking the picture's marks.
bool page_recomputed(const WindowState& s);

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
