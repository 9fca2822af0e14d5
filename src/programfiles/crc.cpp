/*
 * Runs the checksum over a text one code unit at a time from start value 1. Each step picks a
 * table entry by the register's low byte XOR the unit and XORs it into the register shifted right
 * by eight.
 */
#include "programfiles/crc.h"

#include <stdexcept>

quint16 PumpAddCRC(quint16 CRC, char16_t b)
{
    if (b > 0xFF)
        throw std::out_of_range("PumpAddCRC: code unit above U+00FF has no table entry");
    const unsigned index = (CRC & 0xFFu) ^ b;
    return quint16((CRC >> 8) ^ (quint32(CRCtbl[index]) & 0xFFFFu));
}

quint16 ComputeCRC(const QString &buffer)
{
    quint16 crc = 1;
    for (const QChar c : buffer)
        crc = PumpAddCRC(crc, c.unicode());
    return crc;
}
