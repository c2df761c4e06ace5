// Cached environment variables. Every variable is looked up in the process
// environment once, on first use; later reads come from the cache, so no hot
// path ever calls getenv. env_set writes both the environment and the cache,
// so a read after it sees the new value and the programs this one starts
// inherit it; env_set_own writes the cache alone, for a value the program
// sets for itself (the programs it starts never take it for the user's).
#pragma once

#include <cstdint>

// The value, or null when the variable is absent. The text stays valid until
// the cache is reset.
const char* env_value(const char* name);

// True when the variable is present at all (an empty value counts).
bool env_present(const char* name);

// True when the value is non-empty and does not begin with "0".
bool env_flag(const char* name);

// True when the value is exactly "1".
bool env_is_one(const char* name);

// Default-on flag: absent or empty is on; off when the first character is "0".
bool env_flag_default_on(const char* name);

// Integer value (prefix 0x hexadecimal, leading 0 octal, else decimal; the
// longest readable prefix counts, an unreadable value reads as 0). Absent or
// empty gives dflt.
int64_t env_int(const char* name, int64_t dflt);

// Sets (value non-null) or removes (value null) the variable in the process
// environment and in the cache.
void env_set(const char* name, const char* value);

// Sets (value non-null) or removes (value null) the variable for the rest of
// this run only: later reads in this process see it, the process environment
// (and so every program this one starts) keeps what it had.
void env_set_own(const char* name, const char* value);

// Forgets every cached value, so the next read looks at the environment again.
// For tests.
void env_cache_reset();
