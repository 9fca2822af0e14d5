#pragma once

#include "programfiles/yieldpage.h"

#include <QString>

// A yield program read back for its page, or the one reason it cannot be.
class YieldProgramParse
{
public:
    static YieldProgramParse loaded(YieldPage page);
    static YieldProgramParse refused(QString message);

    bool isLoaded() const { return m_loaded; }
    const YieldPage &page() const { return m_page; }
    const QString &message() const { return m_message; } // empty when loaded

private:
    YieldProgramParse() = default;

    bool m_loaded = false;
    YieldPage m_page;
    QString m_message;
};

// Reads the section GENERAL of a verified program text into page texts: the yield limits
// in the displayed shear-stress unit and the set point in the displayed temperature unit
// as loaded number text (at least 2 and 1 decimals), the speeds (always RPM) and the
// torque reduction with at least 2 decimals, durations split into minutes and seconds. A
// missing key takes its default; the first spindle the yield list offers with the stored
// code is chosen (the list's first spindle when the key is missing); "-200" turns the set
// point off; UseResultsPath follows its key, or the results path when the key is missing.
// Refused, naming the key, when a number key is no number, the list offers no spindle with
// the stored code, a list position lies outside its list or a duration is negative. Values
// outside the page's ranges are left to the page's rules.
YieldProgramParse parseYieldProgram(const QString &verifiedText, const YieldFileContext &context);
