#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Reads keys from the text of a program file, held in memory: "[name]" section lines
// and key=value lines. Section and key names match whatever their letter case; the
// first matching section, and in it the first matching key, win. Values are not cut
// to any length.
class IniReader
{
public:
    explicit IniReader(const QString &text);

    // Whether the section holds the key, whatever its value.
    bool hasKey(const QString &section, const QString &key) const;

    // The value with blanks around it dropped; the default when the section or the key
    // is missing (a key present with an empty value gives the empty text).
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    // The value read as a whole number: an optional sign and decimal digits within
    // 32 bits, or "0x" and up to 32 bits of hexadecimal digits. Anything else, and a
    // missing section or key, gives the default.
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QVector<Entry> entries;
        QHash<QString, qsizetype> firstEntryByKey; // case-folded key
    };

    void addLine(QStringView line);
    const Entry *find(const QString &section, const QString &key) const;

    QVector<Section> m_sections;
    QHash<QString, qsizetype> m_firstSectionByName; // case-folded name
};
