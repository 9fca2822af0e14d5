#pragma once

#include <QMap>
#include <QString>

#include <optional>

// A number a load showed converted into a display unit, and the file's own value behind
// it. A converted value may need more digits than its text shows (25.25 °C is 77.45 °F,
// but 0.001 °C is 32.0018 °F only to 15 digits), so a save writes the file's value, not
// the one converted back, while the text is still the one the load showed under the
// load's units: what is saved is then what the screen shows.
struct LoadedNumber
{
    QString shown;  // the text the load showed
    QString stored; // the file's value as general number text, in the file's unit
};

// The loaded numbers of a cell row or a page, by file key.
using LoadedNumbers = QMap<QString, LoadedNumber>;

// The file's value of the key, while `text` is still the text the load showed.
inline std::optional<QString> storedWhileShown(const LoadedNumbers &numbers, const QString &key,
                                               const QString &text)
{
    const auto found = numbers.constFind(key);
    if (found == numbers.constEnd() || found->shown != text)
        return std::nullopt;
    return found->stored;
}
