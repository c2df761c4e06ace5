// The body of the PPU and DMA register reset entry, shared by its bank-$80
// routine and the bank-$00 copy the start-up path runs (same console steps;
// the bank of the addresses decides the master clocks per cycle, the JSL's
// return bank and the yield and return addresses): JSL to the register
// reset in bank $B8, then RTS.
//
// The listing is in CODE_80A8AD.cpp; the bank-$00 copy runs the same bytes.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace CODE_80A8AD_ns {

template <uint32_t Bank>
inline int ppu_reset_entry_body(RecompCpu* cpu, const char* name) {
    constexpr uint32_t B = Bank << 16;
    KIT_PROLOGUE(name, B | 0xA8AD);

    KIT_BLOCK(B | 0xA8AD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8819F, B | 0xA8AD); // JSL $B8:819F

    KIT_BLOCK(B | 0xA8B1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(B | 0xA8B1); // RTS
}

} // namespace CODE_80A8AD_ns
