#pragma once

#include <QObject>

class QLineEdit;

namespace kyrenite {

class StereogramForm;

// A tooltip for every control of the window that its caption alone does not explain, in the
// current language, and a name for the two picking options, whose own captions cannot show.
class ControlTips : public QObject {
  Q_OBJECT
 public:
  explicit ControlTips(StereogramForm& window);

 private:
  void name_controls();
  bool is_entry(const QLineEdit& box) const;  // a value or four-index box, checked as typed

  StereogramForm& window_;
};

}  // namespace kyrenite
