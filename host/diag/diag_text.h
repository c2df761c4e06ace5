// Number reading shared by the diagnostics' text parsers.
#pragma once

#include <cstdint>

// Parses an unsigned number in base 10 or 16 ("0x" accepted in base 16, when
// a hex digit follows) at the start of the text, which must begin with a
// digit (no sign, no blank). Returns the character after the digits, or null
// when there were no digits or the value does not fit in 64 bits.
const char* diag_parse_unsigned(const char* text, int base, uint64_t* out);

// Value of a hex digit, or 99 for any other character.
int diag_digit_value(char c);
