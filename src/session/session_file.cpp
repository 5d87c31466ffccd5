#include "session/session_file.h"

#include <fstream>

#include "crystal/space_group.h"

namespace kyrenite {
namespace {

// A session is a few hundred bytes; anything far larger is not one.
constexpr std::streamsize kMaxSessionBytes = 1 << 20;

SessionProblem about_file(const std::string& path, const SessionProblem& problem) {
  return {problem.key, path + ": " + problem.message_ja, path + ": " + problem.message_en};
}

std::variant<std::string, SessionProblem> read_small_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const SessionProblem unreadable{"", "読み込めません", "cannot be read"};
  if (!in) return about_file(path, unreadable);
  // Reads at most one byte past the limit, so that a huge file is never read whole.
  std::string text(static_cast<std::size_t>(kMaxSessionBytes) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return about_file(path, unreadable);
  if (static_cast<std::streamsize>(text.size()) > kMaxSessionBytes) {
    return about_file(path, {"", "大きすぎます", "too large"});
  }
  return text;
}

}  // namespace

std::variant<OpenedSession, SessionProblem> open_session_file(const std::string& path,
                                                              const Session& start) {
  auto text = read_small_file(path);
  if (auto* problem = std::get_if<SessionProblem>(&text)) return *problem;
  auto read = read_session(std::get<std::string>(text), start);
  if (auto* problem = std::get_if<SessionProblem>(&read)) return about_file(path, *problem);
  OpenedSession opened{std::get<Session>(std::move(read))};
  if (!opened.session.space_group.empty()) {
    const Cell& cell = opened.session.inputs.cell;
    const auto group = find_space_group(opened.session.space_group, cell.alpha, cell.gamma);
    if (const auto* problem = std::get_if<CrystalProblem>(&group)) {
      return about_file(path, {"space_group", problem->message_ja, problem->message_en});
    }
    opened.space_group = std::get<const gemmi::SpaceGroup*>(group);
  }
  opened.session.inputs.space_group = opened.space_group;
  return opened;
}

}  // namespace kyrenite
