// Stand-ins for the runtime services the WRAM dump and edition modules link
// against; the parsers fuzzed here never call them. (The runtime core itself is built
// with the project's compiler, not with the fuzzing one.)
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "util/digest.h"
#include "util/env.h"
#include "frame_invariants.h"
#include "rom_identity.h"
#include "ws_trace.h"

void sha256(const void*, size_t, uint8_t out[32]) { std::memset(out, 0, 32); }
uint32_t crc32(const void*, size_t) { return 0; }
void sha256_hex(const uint8_t*, char out[65]) { std::memset(out, '0', 64), out[64] = '\0'; }
const char* env_value(const char*) { return nullptr; }
void env_set(const char*, const char*) {}
void env_set_own(const char*, const char*) {}
uint8_t* rom_load_verified(const char*, size_t*, char*, size_t) { return nullptr; }
int invariant_monitor_mode(const char*) { return 0; }
const char* ws_trace_path(const char*) { return nullptr; }
