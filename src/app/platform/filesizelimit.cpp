#include "app/platform/filesizelimit.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

void failWritesPastTheFileSizeLimit()
{
#ifdef Q_OS_UNIX
    // By default the system ends a process that writes past its limit (SIGXFSZ); ignored,
    // the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
