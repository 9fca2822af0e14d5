#pragma once

#include <QtGlobal>

// Opaque identifiers handed out by the conversion registry.
using TConvFamily = quint16;
using TConvType = quint16;
