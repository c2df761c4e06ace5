/*
 * Reads digits one at a time; the digit helper's 99 for a non-digit ends the loop in either base.
 */
#include "diag_text.h"

int diag_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

const char* diag_parse_unsigned(const char* text, int base, uint64_t* out) {
    if (!text) return nullptr;
    const char* p = text;
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && diag_digit_value(p[2]) < 16) p += 2;
    uint64_t value = 0;
    const char* start = p;
    while (diag_digit_value(*p) < base) {
        uint64_t d = static_cast<uint64_t>(diag_digit_value(*p));
        // Tested before the step, which would wrap: in base 10 a value of UINT64_MAX / 10 still
        // takes digits 0 to 5.
        if (value > (UINT64_MAX - d) / static_cast<uint64_t>(base)) return nullptr;
        value = value * static_cast<uint64_t>(base) + d;
        ++p;
    }
    if (p == start) return nullptr;
    *out = value;
    return p;
}
