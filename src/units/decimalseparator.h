#pragma once

#include <QChar>
#include <QString>

// The locale's decimal separator, read once from the system at start. Numbers are
// shown and typed with it; tests pin it to "." or "," so both are covered anywhere.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
void takeDecimalSeparatorFromSystem();

// A number as typed or pasted: the other decimal separator ("." under a decimal comma,
// "," under a period) becomes the locale's, as a numeric keypad's decimal key does.
// Other separators leave the text unchanged.
QString withLocaleSeparator(QString text);
