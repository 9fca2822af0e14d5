#pragma once

#include <QByteArray>
#include <QString>

// A finished program text turned into the bytes of its file: the text in Windows-1252,
// then "CRC=" and the checksum of the text, then CR LF. No line break is added before
// "CRC=" and nothing in the text is replaced; the writers put numbers in with a period.
// A text holding a CR is refused, as is a character the code page cannot carry: the
// loader reads CR LF as LF, so such a file would fail its own checksum test.
class FramingResult
{
public:
    static FramingResult framed(QByteArray fileBytes);
    static FramingResult refused(QString error);

    bool isFramed() const { return m_framed; }
    // The whole file; empty when refused.
    const QByteArray &fileBytes() const { return m_fileBytes; }
    // Why the text cannot be written, naming the offending character where there is
    // one; empty when framed.
    const QString &error() const { return m_error; }

private:
    FramingResult() = default;

    bool m_framed = false;
    QByteArray m_fileBytes;
    QString m_error;
};

FramingResult frameProgramText(const QString &programText);
