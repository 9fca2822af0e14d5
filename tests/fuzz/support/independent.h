#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// Readers written apart from the project's own, to check them against: each shape is
// tested by its own little scan and the value comes from the C library (strtold,
// strtoll, strtoull in the "C" locale). Other issues' readers use them too.

// Half a unit of the last place above the largest 64-bit real: from here on a value
// rounds to infinity as a 64-bit real.
long double largestRealBound();

// [sign] digits [separator digits] [(e|E) [sign] digits], at least one digit around the
// separator, nothing else; the value as strtold reads it. Nothing when the shape is
// wrong, strtold reports a range error, or the value reaches largestRealBound().
std::optional<long double> independentReal(const QString &text, QChar separator);

// [sign] decimal digits, nothing else, within 32 bits; strtoll's value.
std::optional<qint32> independentWhole(const QString &text);

// An INI value read as a whole number: "0x" (either case) and hexadecimal digits of at
// most 32 bits, all 32 taken as they stand (0xFFFFFFFF is -1); else independentWhole.
std::optional<qint32> independentIniWhole(const QString &value);

// "[name]" section lines and key=value lines of a text; lines end at LF or CR; blanks
// and tabs around names, keys and values do not count; keys before the first section
// and lines without "=" belong to nothing. Names and keys match whatever their case;
// the first section of a name and in it the first key win. A value, its blanks dropped,
// keeps its first 2,047 characters.
class IndependentIni
{
public:
    explicit IndependentIni(const QString &text);

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Every section and key present, in the order of the text.
    QList<std::pair<QString, QString>> keys() const;

private:
    // Names and keys are kept as written and in case-folded form, for the lookups.
    struct Entry
    {
        QString key;
        QString foldedKey;
        QString value;
    };
    struct Section
    {
        QString name;
        QString foldedName;
        QList<Entry> entries;
    };
    QList<Section> m_sections;
};
