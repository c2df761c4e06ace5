// Line-guided platform: takes back the landing offset of the previous frame: DB := $B6 (left so),
// $0BC1,X minus the word of the landing table at $B6:AEFC + $14C5,X (entry 0 while no sequence
// runs). Near return, X kept.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AEBE) fixes their length.
// free bytes: none
// extent: $B6:AEAE-$AEBD, the routine's stated addresses, up to the next label CODE_B6AEBE
// stated at: $B6:AEBD RTS
//
// precision: reconstructed
//
//   $B6:AEAE  4B           PHK
//   $B6:AEAF  AB           PLB
//   $B6:AEB0  BC C5 14     LDY $14C5,X
//   $B6:AEB3  BD C1 0B     LDA $0BC1,X
//   $B6:AEB6  38           SEC
//   $B6:AEB7  F9 FC AE     SBC $AEFC,Y
//   $B6:AEBA  9D C1 0B     STA $0BC1,X
//   $B6:AEBD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AEAE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AEAE_M0X0", 0xB6AEAE);

    KIT_BLOCK(0xB6AEAE, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC, 0xBD, 0x38, 0xF9, 0x9D, 0x60}));
    kit_phk(cpu);                                                        // $B6:AEAE  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:AEAF  PLB
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEAE, 0x14C5))); // $B6:AEB0  LDY $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEAE, 0x0BC1))); // $B6:AEB3  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:AEB6  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AEAE, 0xAEFC)));  // $B6:AEB7  SBC $AEFC,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:AEBA  STA $0BC1,X
    KIT_RTS(0xB6AEBD);                                                   // $B6:AEBD  RTS
}
