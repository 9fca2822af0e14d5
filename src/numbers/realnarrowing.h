#pragma once

// Narrowing of an extended-precision result to the real type it is stored in. Where
// the old run-time would have trapped (overflow, a value that is not a number) these
// raise ConversionError instead of letting inf or NaN travel on.

double toReal64(long double value);
float toReal32(long double value);

// Raises ConversionError unless the value is finite.
void requireFinite(long double value);
