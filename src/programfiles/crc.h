#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The 16-bit checksum that ends every program file. The instrument checks it too, so
// the rule must stay exactly as it is: start value 1, a table built by shifting left,
// an update that shifts right, no reflection and no final XOR. No published CRC-16
// variant gives the same values.

namespace crcdetail {

// Entry i: i in the upper byte of a 16-bit register, shifted left eight times, XOR
// with the polynomial 0x8005 whenever a 1 bit falls out.
constexpr std::array<qint32, 256> makeCrcTable()
{
    std::array<qint32, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint32 reg = quint32(i) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = (reg & 0x8000u) != 0;
            reg = (reg << 1) & 0xFFFFu;
            if (carry)
                reg ^= 0x8005u;
        }
        table[std::size_t(i)] = qint32(reg);
    }
    return table;
}

} // namespace crcdetail

inline constexpr std::array<qint32, 256> CRCtbl = crcdetail::makeCrcTable();

// One step of the checksum. Only code units up to U+00FF have a table entry; a larger
// one throws std::out_of_range instead of reading outside the table.
quint16 PumpAddCRC(quint16 CRC, char16_t b);

// The checksum of a whole text, over its UTF-16 code units. Throws std::out_of_range
// for a code unit above U+00FF (see PumpAddCRC).
quint16 ComputeCRC(const QString &buffer);
