// A write past the process's file-size limit fails with an error once the
// program has turned the file-size signal off; without that the system ends
// the process at the first such write.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process/filesignals.h"

namespace {

// Runs a child process that sets a file-size limit of 1000 bytes and writes
// 4000 bytes into `path`. Returns its wait status.
int WritePastTheLimit(const QByteArray& path, bool ignoreSignal) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The child starts from the default disposition, as a fresh program does.
    signal(SIGXFSZ, SIG_DFL);
    if (ignoreSignal) IgnoreFileSizeSignal();
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    limit.rlim_cur = 1000;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(3);
    static const char block[4000] = {};
    ssize_t written = 0;
    while (written < ssize_t(sizeof block)) {
      const ssize_t n = write(fd, block + written, sizeof block - written);
      if (n < 0) _exit(errno == EFBIG ? 0 : 2);  // refused with the cause
      written += n;
    }
    _exit(1);  // the limit did not hold
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return status;
}

TEST(FileSizeSignal, AWritePastTheLimitFailsWithEFBIGInsteadOfEndingTheProgram) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray path = dir.filePath(QStringLiteral("big.pdf")).toLocal8Bit();

  const int before = WritePastTheLimit(path, false);
  if (WIFEXITED(before) && WEXITSTATUS(before) == 3) GTEST_SKIP() << "no file-size limit here";
  ASSERT_TRUE(WIFSIGNALED(before)) << "status " << before;
  EXPECT_EQ(WTERMSIG(before), SIGXFSZ);

  const int after = WritePastTheLimit(path, true);
  ASSERT_TRUE(WIFEXITED(after)) << "status " << after;
  EXPECT_EQ(WEXITSTATUS(after), 0);
}

}  // namespace
