#pragma once

#include <QObject>
#include <optional>
#include <string>

namespace kyrenite {

class StereogramForm;
struct WindowState;

// The table of the picture on screen as CSV, as `kyrenite table` writes it for the same settings:
// the pole table, or the axis table when axes are shown; none before the first picture.
std::optional<std::string> shown_table_csv(const WindowState& state);

// File ▸ Export table… writes that table to a file; Copy table puts it on the clipboard.
class TableExport : public QObject {
  Q_OBJECT
 public:
  explicit TableExport(StereogramForm& window);

 private:
  void on_export();
  void on_copy();
  // The table, or nothing with a message in the window.
  std::optional<std::string> table_or_say_why();

  StereogramForm& window_;
};

}  // namespace kyrenite
