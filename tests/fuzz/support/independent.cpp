/*
 * Reads reals, whole numbers and INI text by a route of its own. A hand-written scan decides what
 * is accepted, and the C library's conversions under the C locale give the value. IndependentIni
 * keeps sections and entries in file order, with case-folded names for lookup.
 */
#include "independent.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t cLocale()
{
    // The locale is made once and kept. The _l conversions use it, so '.' is the decimal point
    // whatever locale the process has.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

QString trimmedOfBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace

long double largestRealBound()
{
    // This is DBL_MAX plus half its last step. 2^(1024-53-1) = 2^970, which is half of DBL_MAX's
    // spacing of 2^971. A magnitude at or above this bound rounds to infinity when narrowed to
    // double under round-to-nearest.
    return static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG - 1);
}

std::optional<long double> independentReal(const QString &text, QChar separator)
{
    // States of the scan: 0 start, 1 after the sign, 2 whole digits, 3 separator with
    // digits before it, 4 separator without digits before it, 5 fraction digits,
    // 6 after "e", 7 after the exponent's sign, 8 exponent digits.
    int state = 0;
    std::string ascii;
    for (const QChar c : text) {
        const bool digit = isAsciiDigit(c);
        const bool sep = c == separator;
        const bool e = c == QLatin1Char('e') || c == QLatin1Char('E');
        switch (state) {
        case 0:
        case 1:
            // At the start a sign, a digit or the separator may come; after a sign, only a digit
            // or the separator may come. With ',' as separator, "+-1" fails at the second sign.
            state = digit ? 2 : sep ? 4 : (state == 0 && isSign(c)) ? 1 : -1;
            break;
        case 2:
            state = digit ? 2 : sep ? 3 : e ? 6 : -1;
            break;
        case 3:
        case 5:
            state = digit ? 5 : e ? 6 : -1;
            break;
        case 4:
            state = digit ? 5 : -1;
            break;
        case 6:
            state = digit ? 8 : isSign(c) ? 7 : -1;
            break;
        case 7:
        case 8:
            state = digit ? 8 : -1;
            break;
        }
        if (state < 0)
            return std::nullopt;
        // The separator is written as '.', so with ',' the text "1,5" reaches strtold_l as "1.5".
        // Every other character kept here is ASCII.
        ascii.push_back(sep ? '.' : char(c.unicode()));
    }
    // Only states that end on a digit, or on a separator after digits, pass. With ',' as
    // separator, "1," and ",5" pass, while "," and "1e" don't.
    if (state != 2 && state != 3 && state != 5 && state != 8)
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long double value = strtold_l(ascii.c_str(), &end, cLocale());
    if (errno == ERANGE || end != ascii.c_str() + ascii.size() || !std::isfinite(value) ||
        std::fabs(value) >= largestRealBound())
        return std::nullopt;
    return value;
}

std::optional<qint32> independentWhole(const QString &text)
{
    std::string ascii;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isAsciiDigit(c) && !(i == 0 && isSign(c)))
            return std::nullopt;
        ascii.push_back(char(c.unicode()));
    }
    // A lone sign or an empty text has no last digit and is refused.
    if (ascii.empty() || ascii.back() < '0' || ascii.back() > '9')
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long long value = strtoll_l(ascii.c_str(), &end, 10, cLocale());
    // strtoll_l reads a long long, so "2147483648" converts but is refused here, while
    // "-2147483648" passes.
    if (errno == ERANGE || end != ascii.c_str() + ascii.size() || value < INT32_MIN ||
        value > INT32_MAX)
        return std::nullopt;
    return qint32(value);
}

std::optional<qint32> independentIniWhole(const QString &value)
{
    if (!value.startsWith(QLatin1String("0x")) && !value.startsWith(QLatin1String("0X")))
        return independentWhole(value);
    const QString digits = value.mid(2);
    std::string ascii;
    for (const QChar c : digits) {
        if (!isHexDigit(c))
            return std::nullopt;
        ascii.push_back(char(c.unicode()));
    }
    if (ascii.empty())
        return std::nullopt;
    errno = 0;
    const unsigned long long bits = strtoull_l(ascii.c_str(), nullptr, 16, cLocale());
    if (errno == ERANGE || bits > 0xFFFFFFFFull)
        return std::nullopt;
    // Up to eight hex digits become the bit pattern, so "0xFFFFFFFF" gives -1. A sign after the
    // prefix is not a hex digit and is refused.
    return qint32(quint32(bits));
}

IndependentIni::IndependentIni(const QString &text)
{
    QString lines = text;
    // Turning \r into \n splits CR and CRLF line ends alike; the extra empty lines match nothing.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &raw : lines.split(QLatin1Char('\n'))) {
        const QString line = trimmedOfBlanks(raw);
        // This is tested before '=', so "[a=b]" is a section named "a=b".
        if (line.size() >= 2 && line.front() == QLatin1Char('[') &&
            line.back() == QLatin1Char(']')) {
            const QString name = trimmedOfBlanks(line.mid(1, line.size() - 2));
            m_sections.append(Section{name, name.toCaseFolded(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Entries before the first section are dropped, and lines without '=' are skipped.
        if (equals >= 0 && !m_sections.isEmpty()) {
            const QString key = trimmedOfBlanks(line.left(equals));
            // Stored files have always been read with values of at most 2,047 characters.
            m_sections.last().entries.append(
                Entry{key, key.toCaseFolded(), trimmedOfBlanks(line.mid(equals + 1)).left(2047)});
        }
    }
}

std::optional<QString> IndependentIni::value(const QString &section, const QString &key) const
{
    const QString foldedSection = section.toCaseFolded();
    const QString foldedKey = key.toCaseFolded();
    for (const Section &s : m_sections) {
        if (s.foldedName != foldedSection)
            continue;
        for (const Entry &entry : s.entries) {
            if (entry.foldedKey == foldedKey)
                return entry.value;
        }
        // Only the first section with the folded name is searched, so a key that appears only in a
        // later duplicate section is not found. Within that section, the first matching key wins.
        return std::nullopt;
    }
    return std::nullopt;
}

QList<std::pair<QString, QString>> IndependentIni::keys() const
{
    QList<std::pair<QString, QString>> all;
    for (const Section &s : m_sections) {
        // Every entry is listed in file order, duplicates included, with its section's name as
        // written.
        for (const Entry &entry : s.entries)
            all.append({s.name, entry.key});
    }
    return all;
}
