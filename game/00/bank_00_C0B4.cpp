// The Mode 7 map writer run from bank $00 at start-up: the steps of
// CODE_80C0B4 at bank-$00 addresses, 8 master clocks per cycle.
//
// precision: instruction
// listing: same bytes as CODE_80C0B4 at bank $00
#include "80/CODE_80C0B4.h"

int bank_00_C0B4_M0X0(RecompCpu* cpu) { return CODE_80C0B4_ns::mode7_map_writer_body<0x00>(cpu, "bank_00_C0B4_M0X0"); }
