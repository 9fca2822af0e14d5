#pragma once

#include <QString>

// A property that every input must keep. When it fails, the condition, the place and
// what was read are printed and the process aborts: libFuzzer keeps the input as a
// finding, and a replay of that file fails the regression test.
[[noreturn]] void propertyFailed(const char *file, int line, const char *condition,
                                 const QString &detail);

#define FUZZ_REQUIRE(condition, detail)                                                            \
    do {                                                                                           \
        if (!(condition))                                                                          \
            propertyFailed(__FILE__, __LINE__, #condition, (detail));                              \
    } while (false)
