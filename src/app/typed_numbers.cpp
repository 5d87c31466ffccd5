/*
 * Strips braces and brackets, splits on spaces or commas, and parses each word; a single bad or
 * non-finite word rejects all. For example, "[1, −1 0]" gives 1, -1, 0.
 */
#include "app/typed_numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace kyrenite {

std::optional<std::vector<double>> typed_numbers(QString text) {
  text.remove(QRegularExpression("[{}()\\[\\]<>]"));
  std::vector<double> values;
  for (const QString& word : text.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double value = QString(word).replace(QChar(0x2212), '-').toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace kyrenite
