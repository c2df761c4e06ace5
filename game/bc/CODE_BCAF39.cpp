// Camera shift up: camera y $0895 - MoveStep ($1E3F); a difference with bit 15
// set stores 0 and leaves the direction word alone; otherwise the difference
// is stored and $1A5B = $FFFF. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AF39-$AF4F the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AF39  AD 95 08     LDA $0895
//   $BC:AF3C  38           SEC
//   $BC:AF3D  ED 3F 1E     SBC $1E3F
//   $BC:AF40  10 04        BPL $AF46
//   $BC:AF42  9C 95 08     STZ $0895
//   $BC:AF45  60           RTS
//   $BC:AF46  8D 95 08     STA $0895
//   $BC:AF49  A9 FF FF     LDA #$FFFF
//   $BC:AF4C  8D 5B 1A     STA $1A5B
//   $BC:AF4F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAF39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAF39_M0X0", 0xBCAF39);

    KIT_BLOCK(0xBCAF39, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $BC:AF39  LDA $0895
    kit_sec(cpu);                                                  // $BC:AF3C  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));           // $BC:AF3D  SBC $1E3F
    if (kit_branch(cpu, 0xBCAF39, !cpu->flag_n)) goto block_AF46;  // $BC:AF40  BPL $AF46

    KIT_BLOCK(0xBCAF42, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                        // $BC:AF42  STZ $0895
    KIT_RTS(0xBCAF45);                                             // $BC:AF45  RTS

block_AF46:
    KIT_BLOCK(0xBCAF46, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                   // $BC:AF46  STA $0895
    kit_lda16(cpu, 0xFFFF);                                        // $BC:AF49  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);                   // $BC:AF4C  STA $1A5B
    KIT_RTS(0xBCAF4F);                                             // $BC:AF4F  RTS
}
