#pragma once

#include <memory>

class QGuiApplication;

namespace kyrenite {

// A QGuiApplication for drawing without a window: fonts and painters work, no display is needed
// (the offscreen platform unless QT_QPA_PLATFORM names another). Qt sees no command-line arguments.
class HeadlessApplication {
 public:
  explicit HeadlessApplication(char* program);
  ~HeadlessApplication();
  HeadlessApplication(const HeadlessApplication&) = delete;
  HeadlessApplication& operator=(const HeadlessApplication&) = delete;

 private:
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace kyrenite
