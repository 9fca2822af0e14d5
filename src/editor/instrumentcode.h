#pragma once

#include <QtGlobal>

// The codes the instrument model is kept and stored under.
namespace InstrumentCode {
inline constexpr qint16 rh40 = 1;
inline constexpr qint16 rh20 = 2;
} // namespace InstrumentCode
