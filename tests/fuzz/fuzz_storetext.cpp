// The settings store's check that a written store holds all its keys, against what
// QSettings itself writes.
// Input: fields separated by NUL bytes, taken in pairs as a key and its value (at most
// 16 pairs), each a text as fuzzText reads it; a value whose first byte is 0x01 is a
// list of the texts between its 0x02 bytes.
// Properties:
// - the store QSettings writes for those keys and values is taken as holding them all;
// - no shorter beginning of it is, unless QSettings reads every key with its value
//   back from that beginning: a write cut short that lost a key line never passes.

#include "support/fuzzinput.h"
#include "support/property.h"

#include "settings/storefile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Files of one process: a tmpfs where there is one, as the writing syncs.
const QTemporaryDir &folder()
{
    static const QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                                       ? QStringLiteral("/dev/shm/fuzz_storetext-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/fuzz_storetext-XXXXXX"));
    return dir;
}

// A file name not used before in this process: QSettings keeps what it read of a file
// by its name.
QString freshFile()
{
    static int count = 0;
    return folder().filePath(QStringLiteral("store%1.conf").arg(++count));
}

QVariant valueOf(const QByteArray &field)
{
    if (!field.startsWith('\x01'))
        return fuzzText(field);
    QStringList list;
    for (const QByteArray &item : field.mid(1).split('\x02'))
        list.append(fuzzText(item));
    return list;
}

// Every key with its value as QSettings reads it from the text.
QVariantMap readBack(const QByteArray &text)
{
    const QString file = freshFile();
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return {};
    out.close();
    QVariantMap values;
    {
        const QSettings settings(file, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
    }
    QFile::remove(file);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!folder().isValid())
        return 0;
    FuzzInput input(data, size);
    const QList<QByteArray> fields = input.rest().split('\0');

    const QString file = freshFile();
    int keyCount = 0;
    {
        QSettings settings(file, QSettings::IniFormat);
        for (qsizetype at = 0; at + 1 < fields.size() && at < 32; at += 2)
            settings.setValue(fuzzText(fields.at(at)), valueOf(fields.at(at + 1)));
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(file);
            return 0;
        }
        keyCount = int(settings.allKeys().size());
    }
    QFile written(file);
    const QByteArray text = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    written.close();
    QFile::remove(file);

    FUZZ_REQUIRE(storeTextHoldsKeys(text, keyCount),
                 shown(text) + QStringLiteral(" with %1 keys not taken as whole").arg(keyCount));
    const QVariantMap whole = readBack(text);
    for (qsizetype cut = 0; cut < text.size(); ++cut)
        if (storeTextHoldsKeys(text.left(cut), keyCount))
            FUZZ_REQUIRE(readBack(text.left(cut)) == whole,
                         shown(text.left(cut)) + QStringLiteral(" taken as the whole of ") +
                             shown(text));
    return 0;
}
