// PPU and DMA register reset entry of bank $80: JSL to the register reset
// CODE_B8819F (forced blank, NMI and the automatic joypad read off, the
// scroll and DMA registers cleared), then RTS. The steps are in
// CODE_80A8AD.h.
//
// precision: instruction
//
//   $80:A8AD  22 9F 81 B8  JSL $B8:819F
//   $80:A8B1  60           RTS
#include "CODE_80A8AD.h"

int CODE_80A8AD_M0X0(RecompCpu* cpu) { return CODE_80A8AD_ns::ppu_reset_entry_body<0x80>(cpu, "CODE_80A8AD_M0X0"); }
