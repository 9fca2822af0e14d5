#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Reads the fuzzer's bytes front to back: fixed-size values first, then the rest as a
// text. Missing bytes read as zeros, so every input, however short, is a valid one.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    quint8 takeByte();
    qint32 takeInt32();    // four bytes, little-endian
    double takeDouble();   // eight bytes, little-endian IEEE 754
    QChar takeSeparator(); // "." or ",", from one byte

    // The bytes not yet taken.
    QByteArray rest() const;
    // The bytes not yet taken as a text; see fuzzText.
    QString restAsText() const;

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The bytes as a text. A first byte 0xFF marks UTF-16 code units, two bytes each,
// little-endian, of any value (lone surrogates too); otherwise every byte is one
// Latin-1 character, so seeds and dictionary tokens read as they are written.
QString fuzzText(const QByteArray &bytes);

// The same layouts written, for the seeds: the inverse of the FuzzInput readers.
class FuzzSeed
{
public:
    FuzzSeed &byte(quint8 value);
    FuzzSeed &int32(qint32 value);
    FuzzSeed &real(double value);
    FuzzSeed &separator(QChar separator);
    // A text in the Latin-1 form when every character has one, else in the UTF-16 form.
    FuzzSeed &text(const QString &text);
    FuzzSeed &bytes(const QByteArray &bytes);

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

// A text for a failure message: control characters, characters beyond ASCII and lone
// surrogates written as \uXXXX, so the message shows exactly what was read.
QString shown(const QString &text);
QString shown(const QByteArray &bytes);
