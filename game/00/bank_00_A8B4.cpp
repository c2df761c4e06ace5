// All of VRAM cleared from bank $00 at start-up: the steps of CODE_80A8B4 at
// bank-$00 addresses, 8 master clocks per cycle.
//
// precision: instruction
// listing: same bytes as CODE_80A8B4 at bank $00
#include "80/CODE_80A8B4.h"

int bank_00_A8B4_M0X0(RecompCpu* cpu) { return CODE_80A8B4_ns::vram_clear_body<0x00>(cpu, "bank_00_A8B4_M0X0"); }
