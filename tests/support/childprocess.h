#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Runs work in a forked copy of this test process and hands back the texts it returns.
// A test uses it for what must not reach the suite itself: a limit or a user that
// holds for the whole process, or a call that may block for good. The work runs no
// test macros; it reports through what it returns.
//
// Empty when the child did not finish within timeoutMs (it is killed then) or did not
// end normally.
std::optional<QStringList> runInChild(const std::function<QStringList()> &work,
                                      int timeoutMs = 10000);

// What a fresh copy of this test program printed, and how it ended.
struct FreshCopyRun
{
    bool finished = false; // within the time; a copy still running then is killed
    bool endedNormally = false;
    int exitCode = -1;
    QStringList lines; // of its standard output, empty ones left out
};

// Runs this test program anew with the arguments, for what a fork of a process with a
// window must not do (a Qt thread may hold a lock at the fork). prepare, if given, runs
// in the new process before the program starts, for its limits and signals.
FreshCopyRun runFreshCopy(const QStringList &arguments, int timeoutMs,
                          const std::function<void()> &prepare = {});

// In a child only: every file this process writes stops growing at the given size, as
// on a full disk. A write beyond raises SIGXFSZ, which ends the process unless it is
// ignored, as the program does at its start.
void limitFileSize(qint64 bytes);

// In a child only: a write beyond the file-size limit fails with "File too large"
// instead of ending the process, as in the program, for the layers below the window.
void ignoreFileSizeSignal();

// In a child only: drops a superuser's rights (to the "nobody" account), so that file
// permissions hold as they do for an operator. True when the process now runs without
// them; false when it ran as the superuser and could not drop them.
bool runWithoutSuperuserRights();
