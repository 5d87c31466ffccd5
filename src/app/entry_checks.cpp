// What keeps typed values from being misread: a box whose text is not a clean number is marked
// with the value actually used.
#include "app/entry_checks.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

#include "model/text_rules.h"

namespace kyrenite {
namespace {

constexpr const char* kUncleanStyle = "background: #ffe8a8;";
constexpr const char* kOwnTip = "kyrenite_own_tip";

QString used_value_tip(const QLineEdit& box) {
  const std::string text = box.text().toStdString();
  // The texts keep the window's translation context, where they have always been looked up.
  QString tip =
      QCoreApplication::translate("kyrenite::StereogramForm",
                                  "この欄の数として読めるのは先頭の部分だけです。使われる値: %1")
          .arg(QString::fromStdString(number_to_text(text_to_number(text))));
  if (box.text().contains(','))
    tip +=
        "\n" + QCoreApplication::translate("kyrenite::StereogramForm",
                                           "小数点にはピリオド「.」を使ってください（例: 3.21）");
  return tip;
}

}  // namespace

void mark_unclean_number(QLineEdit& box) {
  const bool clean = is_clean_number(box.text().toStdString());
  box.setStyleSheet(clean ? QString() : QString(kUncleanStyle));
  // A box's own tip (the four-index rule) stays under the warning.
  const QString own = box.property(kOwnTip).toString();
  QString tip = clean ? own : used_value_tip(box);
  if (!clean && !own.isEmpty()) tip += "\n" + own;
  box.setToolTip(tip);
}

void set_own_tip(QLineEdit& box, const QString& tip) {
  box.setProperty(kOwnTip, tip);
  mark_unclean_number(box);
}

}  // namespace kyrenite
