#pragma once

#include <QString>

// "0.00" with the locale's decimal separator ("0,00" under a decimal comma): the
// default text of emptied number fields and cells.
QString zeroDecimalText();
