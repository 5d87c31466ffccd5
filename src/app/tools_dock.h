#pragma once

#include <QDockWidget>
#include <utility>
#include <vector>

class QGroupBox;
class QVBoxLayout;

namespace kyrenite {

// The panel beside the laid-out window where the tools that came after it live (holder, second
// crystal, symmetry, cones, data), one titled section a tool, stacked in the order they are
// added. Hidden until asked for, so the window opens as it always did.
class ToolsDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit ToolsDock(QWidget* parent = nullptr);

  // A new section at the bottom, for its tool to fill. The title is the untranslated text
  // (QT_TRANSLATE_NOOP("tools", …)); the dock sets it again in every language.
  QGroupBox* add_section(const char* object_name, const char* source_title);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QVBoxLayout* sections_ = nullptr;
  std::vector<std::pair<QGroupBox*, const char*>> titles_;
};

}  // namespace kyrenite
