/*
 * Prints the failed property's place, condition and detail on stderr, flushes it, then aborts the
 * process.
 */
#include "property.h"

#include <cstdio>
#include <cstdlib>

void propertyFailed(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "\n*** Property failed at %s:%d\n    %s\n    %s\n", file, line, condition,
                 detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}
