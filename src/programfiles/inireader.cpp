#include "programfiles/inireader.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "numbers/numbershape.h"

#include <optional>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView withoutBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// The name inside a "[name]" line, or nothing for any other line.
std::optional<QStringView> sectionName(QStringView line)
{
    if (line.size() < 2 || !line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
        return std::nullopt;
    return withoutBlanks(line.mid(1, line.size() - 2));
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (isAsciiDigit(c))
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<qint32> hexadecimal(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // All 32 bits are taken as they stand, so 0xFFFFFFFF is -1.
    return qint32(quint32(value));
}

// Names compare whatever their letter case. Keys are ASCII as a rule; folding them
// without Qt's full case tables keeps a file's hundreds of lookups cheap.
QString foldedName(QStringView name)
{
    QString result(name.size(), Qt::Uninitialized);
    QChar *folded = result.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return name.toString().toCaseFolded();
        *folded++ = u >= 'A' && u <= 'Z' ? QChar(char16_t(u + ('a' - 'A'))) : c;
    }
    return result;
}

} // namespace

IniReader::IniReader(const QString &text)
{
    // A line ends at LF, CR LF or a lone CR; empty pieces between them are ignored.
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') &&
               text.at(end) != QLatin1Char('\r'))
            ++end;
        addLine(withoutBlanks(QStringView(text).mid(start, end - start)));
        start = end + 1;
    }
}

void IniReader::addLine(QStringView line)
{
    if (const std::optional<QStringView> name = sectionName(line)) {
        // Only the first section of a name is ever searched: a later one is skipped.
        const QString folded = foldedName(*name);
        if (m_sectionNumbers.contains(folded)) {
            m_currentSection.reset();
        } else {
            m_currentSection = m_sectionNumbers.size();
            m_sectionNumbers.insert(folded, *m_currentSection);
        }
        return;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Lines without "=" and keys before the first section belong to nothing.
    if (equals < 0 || !m_currentSection)
        return;
    std::pair<qsizetype, QString> key{*m_currentSection,
                                      foldedName(withoutBlanks(line.left(equals)))};
    if (!m_values.contains(key))
        m_values.insert(std::move(key),
                        withoutBlanks(line.mid(equals + 1)).left(MaxValueLength).toString());
}

const QString *IniReader::find(const QString &section, const QString &key) const
{
    const auto number = m_sectionNumbers.constFind(foldedName(section));
    if (number == m_sectionNumbers.cend())
        return nullptr;
    const auto value = m_values.constFind({*number, foldedName(key)});
    return value == m_values.cend() ? nullptr : &*value;
}

bool IniReader::hasKey(const QString &section, const QString &key) const
{
    return find(section, key) != nullptr;
}

QString IniReader::readString(const QString &section, const QString &key,
                              const QString &defaultValue) const
{
    const QString *value = find(section, key);
    return value ? *value : defaultValue;
}

qint32 IniReader::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    const QString *found = find(section, key);
    if (!found)
        return defaultValue;
    const QString &value = *found;
    if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return hexadecimal(QStringView(value).mid(2)).value_or(defaultValue);
    try {
        return textToInteger(value);
    } catch (const ConversionError &) {
        return defaultValue;
    }
}
