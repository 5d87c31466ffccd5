#include "app/tools_dock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kyrenite {

ToolsDock::ToolsDock(QWidget* parent) : QDockWidget(parent) {
  setObjectName("ToolsDock");
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ToolsDockScroll");
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll);
  content->setObjectName("ToolsDockContent");
  sections_ = new QVBoxLayout(content);
  sections_->addStretch(1);
  scroll->setWidget(content);
  // Wide enough for a label, a box and a button side by side.
  scroll->setMinimumWidth(280);
  setWidget(scroll);
  retranslate();
}

QGroupBox* ToolsDock::add_section(const char* object_name, const char* source_title) {
  auto* section = new QGroupBox(widget());
  section->setObjectName(QString::fromUtf8(object_name));
  // Before the stretch, so sections stay packed at the top.
  sections_->insertWidget(sections_->count() - 1, section);
  titles_.emplace_back(section, source_title);
  section->setTitle(QCoreApplication::translate("tools", source_title));
  return section;
}

void ToolsDock::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void ToolsDock::retranslate() {
  // The title also names the View menu's entry that shows and hides the dock.
  setWindowTitle(tr("ツール"));
  for (const auto& [section, title] : titles_) {
    section->setTitle(QCoreApplication::translate("tools", title));
  }
}

}  // namespace kyrenite
