/*
 * Reads fuzzer bytes front to back as bytes, little-endian integers and doubles, a separator and a
 * text, and writes the same layouts for seeds. It also quotes texts for failure messages. A
 * FuzzInput's position only moves forward; rest reads what is left without taking it.
 */
#include "fuzzinput.h"

#include <cstring>

quint8 FuzzInput::takeByte()
{
    // Past the end the position stays put and 0 comes back, so a short input acts as one padded
    // with zeros.
    return m_at < m_size ? m_data[m_at++] : 0;
}

qint32 FuzzInput::takeInt32()
{
    // Byte i fills bits 8i to 8i+7, so the bytes 01 02 00 00 give 513.
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(takeByte()) << (8 * i);
    return qint32(value);
}

double FuzzInput::takeDouble()
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(takeByte()) << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QChar FuzzInput::takeSeparator()
{
    // Only the low bit counts: 0x03 gives ',' and 0x02 gives '.'.
    return (takeByte() & 1) ? QLatin1Char(',') : QLatin1Char('.');
}

QByteArray FuzzInput::rest() const
{
    if (m_at >= m_size)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(m_data + m_at), qsizetype(m_size - m_at));
}

QString FuzzInput::restAsText() const
{
    return fuzzText(rest());
}

QString fuzzText(const QByteArray &bytes)
{
    if (bytes.isEmpty() || quint8(bytes.at(0)) != 0xFF)
        return QString::fromLatin1(bytes);
    QString text;
    // A lone last byte is dropped, so FF 41 00 42 reads as "A".
    for (qsizetype i = 1; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8))));
    return text;
}

FuzzSeed &FuzzSeed::byte(quint8 value)
{
    m_data.append(char(value));
    return *this;
}

FuzzSeed &FuzzSeed::int32(qint32 value)
{
    for (int i = 0; i < 4; ++i)
        byte(quint8(quint32(value) >> (8 * i)));
    return *this;
}

FuzzSeed &FuzzSeed::real(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    for (int i = 0; i < 8; ++i)
        byte(quint8(bits >> (8 * i)));
    return *this;
}

FuzzSeed &FuzzSeed::separator(QChar separator)
{
    return byte(separator == QLatin1Char(',') ? 1 : 0);
}

FuzzSeed &FuzzSeed::text(const QString &text)
{
    // A text starting with U+00FF can't take the Latin-1 form, because its first byte would read
    // back as the UTF-16 marker.
    bool latin1 = text.isEmpty() || text.at(0).unicode() != 0xFF;
    for (const QChar c : text)
        latin1 = latin1 && c.unicode() <= 0xFF;
    if (latin1)
        return bytes(text.toLatin1());
    byte(0xFF);
    for (const QChar c : text)
        byte(quint8(c.unicode())).byte(quint8(c.unicode() >> 8));
    return *this;
}

FuzzSeed &FuzzSeed::bytes(const QByteArray &bytes)
{
    m_data.append(bytes);
    return *this;
}

QString shown(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The backslash is escaped too, so a backslash in the text can't be taken for the start of
        // an escape.
        if (u >= 0x20 && u < 0x7F && u != '\\')
            result.append(c);
        else
            result.append(QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0')));
    }
    return QLatin1Char('"') + result + QLatin1Char('"');
}

QString shown(const QByteArray &bytes)
{
    return shown(QString::fromLatin1(bytes));
}
