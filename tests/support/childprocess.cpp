/*
 * Runs test work outside the test process, either in a forked copy that sends a
 * QDataStream-encoded QStringList back through a pipe, or in a freshly started copy of the program
 * whose standard output is split into lines. The parent reads the pipe until the child closes its
 * end or the deadline passes, kills a late child, and then reaps it. The remaining helpers are
 * meant to run inside such children: a file-size limit, ignoring SIGXFSZ, and dropping superuser
 * rights.
 */
#include "childprocess.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Loops over partial writes and retries on EINTR; a zero-byte write or any other error gives
// false, which the child turns into exit code 1.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads until the other end closes or the deadline passes; false on the deadline.
bool readAll(int fd, QByteArray &bytes, const QDeadlineTimer &deadline)
{
    char buffer[4096];
    for (;;) {
        pollfd wanted{fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the deadline passed with nothing to read, so the caller treats the child as
        // unfinished.
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file comes only once every write end is closed, that is, when the child has
        // exited or closed its copy.
        if (n <= 0)
            return true;
        bytes.append(buffer, n);
    }
}

} // namespace

std::optional<QStringList> runInChild(const std::function<QStringList()> &work, int timeoutMs)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ends[0]);
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        // The parent decodes this with the matching QDataStream read below, so both sides must
        // stream the same type.
        out << work();
        const bool sent = writeAll(ends[1], report);
        // No exit handlers: they belong to the test process, not to its copy.
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    // The parent's write end is closed just above; if it stayed open, read would never see end of
    // file and every run would wait out the whole deadline.
    QByteArray report;
    const bool finished = readAll(ends[0], report, QDeadlineTimer(timeoutMs));
    ::close(ends[0]);
    // Killing the late child keeps the following waitpid from blocking.
    if (!finished)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A failed send (exit 1) and a child ended by a signal are both refused here, so a partial
    // report is never decoded.
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    QStringList texts;
    QDataStream in(report);
    in >> texts;
    return texts;
}

FreshCopyRun runFreshCopy(const QStringList &arguments, int timeoutMs,
                          const std::function<void()> &prepare)
{
    QProcess program;
    // The modifier runs in the child between fork and exec, so prepare affects only the new
    // program.
    if (prepare)
        program.setChildProcessModifier(prepare);
    program.start(QCoreApplication::applicationFilePath(), arguments);
    FreshCopyRun run;
    run.finished = program.waitForFinished(timeoutMs);
    if (!run.finished) {
        program.kill();
        // Waiting again after the kill lets exitStatus report the crash instead of a running
        // process.
        program.waitForFinished();
    }
    run.endedNormally = program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    run.lines = QString::fromLocal8Bit(program.readAllStandardOutput())
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

void limitFileSize(qint64 bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

bool runWithoutSuperuserRights()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t nobody = 65534;
    // Groups and the group id are dropped before the user id, since once setuid succeeds the
    // process can no longer change them; the last check confirms the rights are gone.
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0 &&
           ::geteuid() != 0;
}
