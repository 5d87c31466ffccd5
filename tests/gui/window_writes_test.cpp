// The window's writes (a session, a picture, the last session on closing) under a failing write:
// each is reported with the file and the system's reason, and the old file stays as it was.
#include <sys/resource.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "app/export_action.h"
#include "app/session_controls.h"
#include "control_clicks.h"
#include "test_settings.h"

using namespace kyrenite;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;

namespace {

// While it lives, every write to an ordinary file fails with "File too large", as on a full disk:
// a file-size limit of 0, with the signal that limit sends ignored.
class FailingWrites {
 public:
  FailingWrites() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FailingWrites() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = nullptr;
};

QString file_with(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

class WindowWritesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { kyrenite::testing::use_test_settings(); }
  void cleanup() { kyrenite::testing::forget_settings_and_last_session(); }

  void a_session_or_a_picture_that_cannot_be_written_is_reported_and_the_old_file_kept_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("session") << "s.json";
    QTest::newRow("svg") << "p.svg";
    QTest::newRow("png") << "p.png";
    QTest::newRow("pdf") << "p.pdf";
  }
  void a_session_or_a_picture_that_cannot_be_written_is_reported_and_the_old_file_kept() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    const QString path = file_with(dir.filePath(name), "old");
    std::optional<QString> failure;
    {
      const FailingWrites failing;
      failure = name.endsWith(".json")
                    ? save_window_session(window, path)
                    : save_canvas_picture(window.canvas_list(), window.state().inputs, path);
    }
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(path) && failure->contains("File too large"), qPrintable(*failure));
    QCOMPARE(read_all(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  void the_last_session_is_kept_when_it_cannot_be_written_on_closing() {
    QDir().mkpath(QFileInfo(last_session_path()).path());
    file_with(last_session_path(), "old");
    StereogramForm window;
    window.findChild<QAction*>(QString::fromUtf8("restore_session_action"))->setChecked(true);
    {
      const FailingWrites failing;
      window.close();
    }
    QCOMPARE(read_all(last_session_path()), QByteArray("old"));
    QVERIFY2(message(window).contains("File too large"), qPrintable(message(window)));
  }
};

QTEST_MAIN(WindowWritesTest)
#include "window_writes_test.moc"
