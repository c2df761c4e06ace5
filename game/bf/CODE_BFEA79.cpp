// Ages the platform's ride history $1271: bit 15 (a hero stands on it in
// this frame) moves to bit 14, bit 14 to bit 13, bit 13 is dropped, bits 0
// to 12 stay. The old word is left in dp $4C.
//
// stated at: $BF:EA79 block
//
// precision: instruction
//
//   $BF:EA79  A6 82        LDX $82
//   $BF:EA7B  BD 71 12     LDA $1271,X
//   $BF:EA7E  85 4C        STA $4C
//   $BF:EA80  29 FF 1F     AND #$1FFF
//   $BF:EA83  9D 71 12     STA $1271,X
//   $BF:EA86  A5 4C        LDA $4C
//   $BF:EA88  4A           LSR A
//   $BF:EA89  29 00 60     AND #$6000
//   $BF:EA8C  1D 71 12     ORA $1271,X
//   $BF:EA8F  9D 71 12     STA $1271,X
//   $BF:EA92  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA79_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA79_M0X0", 0xBFEA79);

    KIT_BLOCK(0xBFEA79, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x29, 0x9D, 0xA5, 0x4A, 0x29, 0x1D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA79, 0x82))); // $BF:EA79  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA79, 0x1271))); // $BF:EA7B  LDA $1271,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEA79, 0x4C), cpu->a);                // $BF:EA7E  STA $4C
    kit_and16<kNoFlags>(cpu, 0x1FFF);                                    // $BF:EA80  AND #$1FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:EA83  STA $1271,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA79, 0x4C))); // $BF:EA86  LDA $4C
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:EA88  LSR A
    kit_and16<kNoFlags>(cpu, 0x6000);                                    // $BF:EA89  AND #$6000
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA79, 0x1271)));  // $BF:EA8C  ORA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:EA8F  STA $1271,X
    KIT_RTS(0xBFEA92);                                                   // $BF:EA92  RTS
}
