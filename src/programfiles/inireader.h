#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// Reads keys from the text of a program file, held in memory: "[name]" section lines
// and key=value lines. Section and key names match whatever their letter case; the
// first section of a name, and in it the first key of a name, win, so nothing else is
// kept. A value is handed out with at most MaxValueLength characters, as stored files
// have always been read. Time and memory grow with the text's length alone, whatever
// sections and keys it repeats.
class IniReader
{
public:
    static constexpr qsizetype MaxValueLength = 2047;

    explicit IniReader(const QString &text);

    // Whether the section holds the key, whatever its value.
    bool hasKey(const QString &section, const QString &key) const;

    // The value with blanks around it dropped, then cut to MaxValueLength characters;
    // the default when the section or the key is missing (a key present with an empty
    // value gives the empty text).
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    // The value read as a whole number: an optional sign and decimal digits within
    // 32 bits, or "0x" and up to 32 bits of hexadecimal digits. Anything else, and a
    // missing section or key, gives the default.
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

private:
    void addLine(QStringView line);
    const QString *find(const QString &section, const QString &key) const;

    // Case-folded name of each section kept, to its number.
    QHash<QString, qsizetype> m_sectionNumbers;
    // Section number and case-folded key, to the value.
    QHash<std::pair<qsizetype, QString>, QString> m_values;
    // The section whose keys the lines now read belong to; none before the first section
    // and within a section whose name came before.
    std::optional<qsizetype> m_currentSection;
};
