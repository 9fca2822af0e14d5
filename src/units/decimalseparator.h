#pragma once

#include <QChar>

// The locale's decimal separator, read once from the system at start. Numbers are
// shown and typed with it; tests pin it to "." or "," so both are covered anywhere.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
void takeDecimalSeparatorFromSystem();
