#pragma once

#include <QString>

class QLineEdit;

namespace kyrenite {

// Marks the box while its text is not a clean number, so a misread is seen before it is used:
// its tooltip names the value actually used.
void mark_unclean_number(QLineEdit& box);

// Sets a box's own tooltip, kept under any warning about its text.
void set_own_tip(QLineEdit& box, const QString& tip);

}  // namespace kyrenite
