#pragma once

#include <QChar>
#include <QString>

// The locale's decimal separator, read once from the system at start. Numbers are
// shown and typed with it; tests pin it to "." or "," so both are covered anywhere.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
void takeDecimalSeparatorFromSystem();

// A period or a comma becomes the locale's decimal separator, as a numeric keypad's
// decimal key types it; any other character stays. Keeps "1.5" typed under a decimal
// comma from silently becoming 15.
QChar asDecimalSeparator(QChar c);

// "0.00" with the locale's decimal separator ("0,00" under a decimal comma): the
// default text of emptied number fields and cells.
QString zeroDecimalText();
