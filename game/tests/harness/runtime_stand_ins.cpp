// Inert stand-ins for the runtime's APU synchronisation and MSU-1 ports,
// which the console model and the I/O routing call and which the runtime
// does not provide yet. They are weak: the real ones take over once linked.
// The routines under test never wait for the sound CPU; a port read answers
// 0 and a port write still reaches the I/O write log (the bus logs it before
// routing it here).
#include "snes/apu/apu_sync.h"

#define WEAK __attribute__((weak))

WEAK uint64_t apu_guest_time() { return 0; }
WEAK void apu_port_write(uint16_t, uint8_t) {}
WEAK void apu_sync_cpu_port() {}
WEAK uint8_t apu_sync_out_port(int) { return 0; }
WEAK uint32_t apu_sync_output_read_count() { return 0; }
WEAK void apu_sync_note_pace(int, double) {}
WEAK int msu1_ready() { return 0; }
WEAK uint8_t msu1_read(uint16_t) { return 0; }
WEAK void msu1_write(uint16_t, uint8_t) {}
