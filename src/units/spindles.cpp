/*
 * Lists the spindle records in one table indexed by entry number, with entry 0 left blank so that
 * entries 1 to num_spdls line up with their numbers. firstYieldSpindleItem finds where the yield
 * spindles begin among them. It turns an entry number into an item index by taking one off, so
 * items count from entry 1.
 */
#include "units/spindles.h"

// The trailing comments give each entry's number. The first field is not unique across entries:
// the QM, QN and QP groups each reuse 1 to 7, so that field alone does not single out an entry.
// Entry 0 holds an empty description and zeros.
const SpindleRec SpindleData[num_spdls + 1] = {
    {0, QString(), 0, 0, 0},                       // unused
    {0, QStringLiteral("QKV"), 0.64, 1.223, 0},    // 1
    {1, QStringLiteral("QM-1"), 1, 0, 0},          // 2
    {2, QStringLiteral("QM-2"), 4, 0, 0},          // 3
    {3, QStringLiteral("QM-3"), 10, 0, 0},         // 4
    {4, QStringLiteral("QM-4"), 20, 0, 0},         // 5
    {5, QStringLiteral("QM-5"), 40, 0, 0},         // 6
    {6, QStringLiteral("QM-6"), 100, 0, 0},        // 7
    {7, QStringLiteral("QM-7"), 400, 0, 0},        // 8
    {1, QStringLiteral("QN-1"), 1, 0, 0},          // 9
    {2, QStringLiteral("QN-2"), 4, 0, 0},          // 10
    {3, QStringLiteral("QN-3"), 10, 0, 0},         // 11
    {4, QStringLiteral("QN-4"), 20, 0, 0},         // 12
    {5, QStringLiteral("QN-5"), 40, 0, 0},         // 13
    {6, QStringLiteral("QN-6"), 100, 0, 0},        // 14
    {7, QStringLiteral("QN-7"), 400, 0, 0},        // 15
    {1, QStringLiteral("QP-1"), 1, 0, 0},          // 16
    {2, QStringLiteral("QP-2"), 4, 0, 0},          // 17
    {3, QStringLiteral("QP-3"), 10, 0, 0},         // 18
    {4, QStringLiteral("QP-4"), 20, 0, 0},         // 19
    {5, QStringLiteral("QP-5"), 40, 0, 0},         // 20
    {6, QStringLiteral("QP-6"), 100, 0, 0},        // 21
    {7, QStringLiteral("QP-7"), 400, 0, 0},        // 22
    {14, QStringLiteral("QTX-14"), 125, 0.4, 0},   // 23
    {15, QStringLiteral("QTX-15"), 50, 0.48, 0},   // 24
    {16, QStringLiteral("QTX-16"), 128, 0.29, 0},  // 25
    {18, QStringLiteral("QTX-18"), 3.2, 1.32, 0},  // 26
    {21, QStringLiteral("QTX-21"), 5, 0.93, 0},    // 27
    {25, QStringLiteral("QTX-25"), 512, 0.22, 0},  // 28
    {27, QStringLiteral("QTX-27"), 25, 0.34, 0},   // 29
    {28, QStringLiteral("QTX-28"), 50, 0.28, 0},   // 30
    {29, QStringLiteral("QTX-29"), 100, 0.25, 0},  // 31
    {31, QStringLiteral("QTX-31"), 32, 0.34, 0},   // 32
    {34, QStringLiteral("QTX-34"), 64, 0.28, 0},   // 33
    {40, QStringLiteral("QU-40"), 0.327, 7.5, 0},  // 34
    {41, QStringLiteral("QU-41"), 1.228, 2, 0},    // 35
    {42, QStringLiteral("QU-42"), 0.64, 3.84, 0},  // 36
    {45, QStringLiteral("QW-45"), 224, 0.211, 0},  // 37
    {51, QStringLiteral("QU-51"), 5.178, 3.84, 0}, // 38
    {52, QStringLiteral("QU-52"), 9.922, 2, 0},    // 39
    {61, QStringLiteral("QS-1"), 6.4, 0, 0},       // 40
    {62, QStringLiteral("QS-2"), 32, 0, 0},        // 41
    {63, QStringLiteral("QS-3"), 128, 0, 0},       // 42
    {64, QStringLiteral("QS-4"), 640, 0, 0},       // 43
    {65, QStringLiteral("QS-5"), 1280, 0, 0},      // 44
    {66, QStringLiteral("QS-2C"), 32, 0.212, 0},   // 45
    {67, QStringLiteral("QS-3C"), 128, 0.21, 0},   // 46
    {70, QStringLiteral("QX-70"), 105, 0.677, 0},  // 47
    {71, QStringLiteral("QY-71"), 2.62, 0, 0.5},   // 48
    {72, QStringLiteral("QY-72"), 11.1, 0, 2},     // 49
    {73, QStringLiteral("QY-73"), 53.5, 0, 10},    // 50
    {74, QStringLiteral("QY-74"), 543, 0, 100},    // 51
    {75, QStringLiteral("QY-75"), 213, 0, 40},     // 52
    {81, QStringLiteral("QZ-81"), 3.7, 1.29, 0},   // 53
    {82, QStringLiteral("QZ-82"), 3.75, 1.29, 0},  // 54
    {83, QStringLiteral("QZ-83"), 12.09, 1.29, 0}, // 55
    {85, QStringLiteral("QZ-85"), 1.22, 1.29, 0},  // 56
    {86, QStringLiteral("QZ-86"), 3.65, 1.29, 0},  // 57
    {87, QStringLiteral("QZ-87"), 12.13, 1.29, 0}, // 58
    {91, QStringLiteral("QJ-A"), 20, 0, 0},        // 59
    {92, QStringLiteral("QJ-B"), 40, 0, 0},        // 60
    {93, QStringLiteral("QJ-C"), 100, 0, 0},       // 61
    {94, QStringLiteral("QJ-D"), 200, 0, 0},       // 62
    {95, QStringLiteral("QJ-E"), 500, 0, 0},       // 63
    {96, QStringLiteral("QJ-F"), 1000, 0, 0},      // 64
};

int firstYieldSpindleItem()
{
    // Starts past the blank entry 0.
    int entry = 1;
    // Scans entries 1 to num_spdls - 1 in order and stops at the first one for which
    // isYieldSpindle holds, so the table's order decides which record counts as first.
    while (entry < num_spdls && !isYieldSpindle(SpindleData[entry]))
        ++entry;
    // Entry 1 gives item 0. When no scanned entry qualifies, the loop ends at num_spdls and the
    // result is num_spdls - 1, the item of the last entry.
    return entry - 1;
}
