#pragma once

#include <QString>
#include <QtGlobal>

// The spindle table: every spindle the instrument can drive, with its constants.

// One spindle the instrument can drive.
struct SpindleRec
{
    qint32 srcode;  // entry code: key Spindle of the program files; not unique (1 to 7 recur)
    QString srname; // shown in the spindle lists, written as SpindleName
    double srsmc;   // SMC constant, written to the program files only
    double srsrc;   // shear rate per RPM (1/s per RPM); 0: no shear rate
    double srymc;   // yield constant; above 0 only for spindles that serve yield tests
};

constexpr int num_spdls = 64;

// Only a spindle with a yield constant serves yield tests: the yield page offers no other.
inline bool isYieldSpindle(const SpindleRec &spindle)
{
    return spindle.srymc > 0;
}

// Indexed 1 to num_spdls (index 0 is unused). Both spindle lists follow this order:
// list item k is row k + 1.
extern const SpindleRec SpindleData[num_spdls + 1];

// The item of the first spindle the yield list offers.
int firstYieldSpindleItem();
