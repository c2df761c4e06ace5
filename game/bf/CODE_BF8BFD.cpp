// Hero state: the placement approach. The hero walks to the target x
// $16B9,HeroIndex that the partner placement step left, at 1/16 of the
// remaining distance per frame. Every frame: bit 15 of the slot word $1271
// set, the hero gravity, the horizontal approach (CODE_BF8C67), the facing
// test (CODE_BF8C8E) only within 8 pixels of the target (DP $4E >> 3 = 0),
// the turn step, terrain collision B and one animation step. While the
// follow trail's write offset $1813 still equals its copy $1927 the frame
// ends in the hold check (CODE_BF8AA8, by a jump); once it differs the
// state becomes 6 and the trail is rebuilt with its newest point kept
// (CODE_BCB82A). Entered by the hero state dispatcher's tail jump; its RTL
// returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps. The extent $BF:8BFD-$8C50
// (its RTL stated at $BF:8C50) is 84 bytes, and the instructions the steps
// name come to 59 of them, by their encodings:
//   step 1, LDA $1271,Y / ORA #$8000 / STA $1271,Y: 3 + 3 + 3 = 9
//   steps 2 and 3, JSR $AF38 and JSR $8C67: 3 + 3 = 6 (15)
//   step 4, LDA $4E, three LSR A, BNE over JSR $8C8E: 2 + 3 + 2 + 3 = 10 (25)
//   steps 5 and 6, JSR $8CB0 and JSR $FB7F: 3 + 3 = 6 (31)
//   step 7, JSL $BE:80E1: 4 (35)
//   step 8, LDX $82 / LDA $1927 / CMP $1813 and a branch: 2 + 3 + 3 + 2 = 10
//     (45, the bytes before the hold jump), JMP $8AA8: 3 (48)
//   step 9, LDA #$0006 / STA $1029,X / JSL $BC:B82A / RTL: 3 + 3 + 4 + 1 = 11
//     (59)
// so 84 - 59 = 25 bytes are no described step, and where they lie, and so the
// address of every step after the first, is not known. The listing is
// partial: it holds step 1 at the entry and the stated RTL, and the
// interpreter runs the rest through the cartridge's own bytes.
// gap: $BF:8C06-$8C4F: steps 2 to 9 before the stated RTL (49 bytes of
// instructions) and 25 bytes that no step names
// free bytes: $BF:8BFD-$8C05 the OR of bit 15 by LDA / ORA # / STA (shortest)
// stated at: $BF:8C50 RTL
//
// precision: reconstructed
//
//   $BF:8BFD  B9 71 12     LDA $1271,Y
//   $BF:8C00  09 00 80     ORA #$8000
//   $BF:8C03  99 71 12     STA $1271,Y  // interpret
//
//   $BF:8C50  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8BFD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8BFD_M0X0", 0xBF8BFD);

    KIT_BLOCK(0xBF8BFD, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8BFD, 0x1271))); // $BF:8BFD  LDA $1271,Y
    kit_ora16(cpu, 0x8000);                                              // $BF:8C00  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:8C03  STA $1271,Y
    KIT_JMP_OTHER(0xBF8C06, 0xBF8C06);                                   // the interpreter runs on from $BF:8C06
}
