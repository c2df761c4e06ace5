// WRAM bank $7F cleared from bank $00 at start-up: the steps of CODE_80A912
// at bank-$00 addresses, 8 master clocks per cycle.
//
// precision: instruction
// listing: same bytes as CODE_80A912 at bank $00
#include "80/CODE_80A912.h"

int bank_00_A912_M0X0(RecompCpu* cpu) { return CODE_80A912_ns::wram_7f_clear_body<0x00>(cpu, "bank_00_A912_M0X0"); }
