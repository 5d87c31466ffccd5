/*
 * Opens a session file in three stages: the file is read with a size limit, the text is parsed
 * against a starting session, and any space group it names is looked up with the cell's alpha and
 * gamma. Each failure becomes a SessionProblem whose messages begin with the file's path, so the
 * caller learns which file was refused and, where known, which key.
 */
#include "session/session_file.h"

#include <cstddef>

#include "crystal/space_group.h"
#include "files/file_input.h"

namespace kyrenite {
namespace {

// A session is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxSessionBytes = 1 << 20;

// Keeps the key and puts the path before both messages: "too large" for a.json becomes "a.json:
// too large".
SessionProblem about_file(const std::string& path, const SessionProblem& problem) {
  return {problem.key, path + ": " + problem.message_ja, path + ": " + problem.message_en};
}

std::variant<std::string, SessionProblem> read_small_file(const std::string& path) {
  auto text = read_bounded_file(path, kMaxSessionBytes);
  if (const auto* fault = std::get_if<ReadFault>(&text)) {
    switch (*fault) {
      case ReadFault::not_regular:
        return about_file(path, {"", "通常のファイルではありません", "is not a regular file"});
      case ReadFault::too_large:
        return about_file(path, {"", "大きすぎます", "too large"});
      case ReadFault::missing:
      case ReadFault::unreadable:
        return about_file(path, {"", "読み込めません", "cannot be read"});
    }
  }
  return std::get<std::string>(std::move(text));
}

}  // namespace

std::variant<OpenedSession, SessionProblem> open_session_file(const std::string& path,
                                                              const Session& start) {
  auto text = read_small_file(path);
  // This problem already carries the path from read_small_file, so it is returned without adding
  // the path a second time.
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
  // This is set even when no group is named, so the inputs then carry null rather than any group
  // the start session held.
  opened.session.inputs.space_group = opened.space_group;
  return opened;
}

}  // namespace kyrenite
