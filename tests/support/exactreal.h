#pragma once

#include <QString>

// A real written with all its digits, for comparing results exactly: QCOMPARE on floating
// point values forgives the last bits, and a wrong last bit is a wrong byte in a program
// file.
inline QString exact(double value)
{
    return QString::number(value, 'g', 17);
}
