// Camera shift left: camera x $088B - MoveStep ($1E3F); a difference of $FFE0
// or more (unsigned) stores 0 and leaves the direction word alone; otherwise
// the difference is stored and $0A75 = $FFFF. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AF61-$AF7A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AF61  AD 8B 08     LDA $088B
//   $BC:AF64  38           SEC
//   $BC:AF65  ED 3F 1E     SBC $1E3F
//   $BC:AF68  C9 E0 FF     CMP #$FFE0
//   $BC:AF6B  90 04        BCC $AF71
//   $BC:AF6D  9C 8B 08     STZ $088B
//   $BC:AF70  60           RTS
//   $BC:AF71  8D 8B 08     STA $088B
//   $BC:AF74  A9 FF FF     LDA #$FFFF
//   $BC:AF77  8D 75 0A     STA $0A75
//   $BC:AF7A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAF61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAF61_M0X0", 0xBCAF61);

    KIT_BLOCK(0xBCAF61, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BC:AF61  LDA $088B
    kit_sec(cpu);                                                  // $BC:AF64  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));   // $BC:AF65  SBC $1E3F
    kit_cmp16(cpu, 0xFFE0);                                        // $BC:AF68  CMP #$FFE0
    if (kit_branch(cpu, 0xBCAF61, !cpu->flag_c)) goto block_AF71;  // $BC:AF6B  BCC $AF71

    KIT_BLOCK(0xBCAF6D, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                        // $BC:AF6D  STZ $088B
    KIT_RTS(0xBCAF70);                                             // $BC:AF70  RTS

block_AF71:
    KIT_BLOCK(0xBCAF71, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                   // $BC:AF71  STA $088B
    kit_lda16(cpu, 0xFFFF);                                        // $BC:AF74  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                   // $BC:AF77  STA $0A75
    KIT_RTS(0xBCAF7A);                                             // $BC:AF7A  RTS
}
