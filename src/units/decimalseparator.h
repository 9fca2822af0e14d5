#pragma once

#include <QChar>

// The locale's decimal separator, read once from the system at start. Numbers are
// shown and typed with it; tests pin it to "." or "," so both are covered anywhere.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
void takeDecimalSeparatorFromSystem();

// A period or a comma becomes the locale's decimal separator, as a numeric keypad's
// decimal key types it; any other character stays. Keeps "1.5" typed under a decimal
// comma from silently becoming 15.
QChar asDecimalSeparator(QChar c);
