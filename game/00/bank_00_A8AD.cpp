// The PPU and DMA register reset run from bank $00 at start-up: the steps of
// CODE_80A8AD at bank-$00 addresses (the JSL pushes $00 as its return bank;
// 8 master clocks per cycle).
//
// precision: instruction
// listing: same bytes as CODE_80A8AD at bank $00
#include "80/CODE_80A8AD.h"

int bank_00_A8AD_M0X0(RecompCpu* cpu) { return CODE_80A8AD_ns::ppu_reset_entry_body<0x00>(cpu, "bank_00_A8AD_M0X0"); }
