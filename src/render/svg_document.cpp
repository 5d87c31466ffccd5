#include "render/svg_document.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <vector>

#include "model/shortened_text.h"
#include "render/pixel_size.h"
#include "render/replay.h"

namespace kyrenite {
namespace {

// QSvgGenerator cannot name a class. So where the role changes, the replay draws a line at a
// place no picture reaches, with the painter as it stands, and the written document is cut
// there: the groups open at the cut are closed and opened again inside a group of the new role.
// Every element and every style stays exactly as the one generator wrote them.
constexpr double kCutAt = -7777.25;
const std::string kCutPoints = "-7777.25,-7777.25";

class RoleGrouping {
 public:
  RoleGrouping(const std::string& svg, const std::vector<Role>& roles) : svg_(svg), roles_(roles) {}

  std::string grouped() {
    cursor_ = svg_.find("</defs>");
    if (cursor_ == std::string::npos) return svg_;
    out_ = svg_.substr(0, cursor_);
    while (next()) {
    }
    const std::size_t end = svg_.rfind("</svg>");
    out_ += svg_.substr(cursor_, end - cursor_);
    if (cut_ > 0) out_ += "</g>\n";
    out_ += svg_.substr(end);
    return out_;
  }

 private:
  // Copies up to the next group or cut; false when there is neither.
  bool next() {
    const std::size_t group = svg_.find("<g ", cursor_);
    const std::size_t cut = svg_.find(kCutPoints, cursor_);
    if (cut != std::string::npos && cut < group) {
      const std::size_t element = svg_.rfind('<', cut);
      out_ += svg_.substr(cursor_, element - cursor_);
      out_ += cut_ > 0 ? "</g>\n</g>\n</g>\n" : "</g>\n</g>\n";
      const Role role = cut_ < roles_.size() ? roles_[cut_] : Role::other;
      out_ +=
          std::string("<g class=\"") + role_name(role) + "\">\n" + outer_ + "\n" + state_ + "\n";
      cursor_ = svg_.find("/>", cut) + 2;
      ++cut_;
      return true;
    }
    if (group == std::string::npos) return false;
    const std::size_t tag_end = svg_.find('>', group) + 1;
    (outer_.empty() ? outer_ : state_) = svg_.substr(group, tag_end - group);
    out_ += svg_.substr(cursor_, tag_end - cursor_);
    cursor_ = tag_end;
    return true;
  }

  const std::string& svg_;
  const std::vector<Role>& roles_;
  std::string out_;
  std::string outer_;  // the generator's own group round the whole drawing
  std::string state_;  // the style group open now
  std::size_t cursor_ = 0;
  std::size_t cut_ = 0;
};

}  // namespace

WriteError svg_document(const DisplayList& list, const std::string& about, std::string& out) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QSize size = pixel_size(list, kScreenDpi);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(static_cast<int>(kScreenDpi));
  generator.setTitle(QStringLiteral("Kyrenite"));
  // The generator writes its description as it is given, markup and all.
  if (!about.empty())
    generator.setDescription(QString::fromStdString(printable_bytes(about)).toHtmlEscaped());
  QPainter painter;
  if (!painter.begin(&generator)) return std::string("cannot start an SVG");
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  std::vector<Role> roles;
  replay_items(list, painter, kScreenDpi / kTwipsPerInch, 0, list.items().size(),
               {.role_change = [&roles](QPainter& p, Role role) {
                 p.drawLine(QPointF(kCutAt, kCutAt), QPointF(kCutAt + 1, kCutAt));
                 roles.push_back(role);
               }});
  painter.end();
  out = RoleGrouping(buffer.data().toStdString(), roles).grouped();
  return std::nullopt;
}

}  // namespace kyrenite
