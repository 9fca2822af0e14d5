#pragma once

#include "programfiles/yieldpage.h"

#include <QString>

// The program text of a yield test, ready for frameProgramText, or why it cannot be
// written.
class YieldProgramText
{
public:
    static YieldProgramText built(QString text);
    static YieldProgramText stopped(QString message);

    bool isBuilt() const { return m_built; }
    const QString &text() const { return m_text; }               // empty when stopped
    const QString &stopMessage() const { return m_stopMessage; } // empty when built

private:
    YieldProgramText() = default;

    bool m_built = false;
    QString m_text;
    QString m_stopMessage;
};

// "[GENERAL]" and its 20 keys, each line ended by LF; numbers with a period, the yield
// limits in dyn/cm², the set point in °C ("-200" when it is off; the temperature edit is
// then not read). Stops, naming the field, when TorqueReduction is no number (the reader
// could not read it back) or a free text holds "CRC=" or a character the file cannot
// carry. Raises ConversionError when a yield limit, the set point in use, a speed or a
// duration is no number. The order of the yield limits and the speed unit are the
// caller's checks. page.spindleItem must be an item of the yield spindle list.
YieldProgramText yieldProgramText(const YieldPage &page, const YieldFileContext &context);
