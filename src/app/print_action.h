#pragma once

#include "app/core_for_qt.h"

#include <QObject>
#include <QString>
#include <optional>

class QPrinter;

namespace kyrenite {

class Form1Stereo;

// Composes the printed page from the last computation and prints it on `printer` (a real printer
// or a PDF file). Returns the window's message when the job fails.
std::optional<QString> print_page_on(const WindowState& s, QPrinter& printer);

// 印刷: one page through the print dialog.
class PrintAction : public QObject {
  Q_OBJECT
 public:
  explicit PrintAction(Form1Stereo& window);

 private:
  void on_click();

  Form1Stereo& window_;
};

}  // namespace kyrenite
