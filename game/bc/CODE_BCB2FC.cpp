// Hexadecimal readout: from Y = OamWritePointer, Camera_Update_Far draws the
// camera x word $088B at $0404, the camera y word $0895 at $1C04 and
// EntranceNumber at $04D8 (four digit sprites each); OamWritePointer = Y, 48
// further on. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B321), which stay unlisted.
// extent: $BC:B2FC-$B320, up to the next label CODE_BCB321
// gap: $BC:B31E-$B320 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B2FC-$B31D the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B2FC  A4 8E        LDY $8E
//   $BC:B2FE  A2 04 04     LDX #$0404
//   $BC:B301  AD 8B 08     LDA $088B
//   $BC:B304  22 78 9E B8  JSL $B8:9E78
//   $BC:B308  A2 04 1C     LDX #$1C04
//   $BC:B30B  AD 95 08     LDA $0895
//   $BC:B30E  22 78 9E B8  JSL $B8:9E78
//   $BC:B312  A2 D8 04     LDX #$04D8
//   $BC:B315  A5 3E        LDA $3E
//   $BC:B317  22 78 9E B8  JSL $B8:9E78
//   $BC:B31B  84 8E        STY $8E
//   $BC:B31D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB2FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB2FC_M0X0", 0xBCB2FC);

    KIT_BLOCK(0xBCB2FC, kit_cycles(kW16, kW16, {0xA4, 0xA2, 0xAD, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB2FC, 0x8E))); // $BC:B2FC  LDY $8E
    kit_ldx16<kNoFlags>(cpu, 0x0404);                                    // $BC:B2FE  LDX #$0404
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BC:B301  LDA $088B
    KIT_JSL(lbl::Camera_Update_Far, 0xBCB304);                           // $BC:B304  JSL $B8:9E78

    KIT_BLOCK(0xBCB308, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x1C04);                                    // $BC:B308  LDX #$1C04
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $BC:B30B  LDA $0895
    KIT_JSL(lbl::Camera_Update_Far, 0xBCB30E);                           // $BC:B30E  JSL $B8:9E78

    KIT_BLOCK(0xBCB312, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x04D8);                                    // $BC:B312  LDX #$04D8
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB312, 0x3E)));        // $BC:B315  LDA $3E
    KIT_JSL(lbl::Camera_Update_Far, 0xBCB317);                           // $BC:B317  JSL $B8:9E78

    KIT_BLOCK(0xBCB31B, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB31B, 0x8E), cpu->y);                // $BC:B31B  STY $8E
    KIT_RTS(0xBCB31D);                                                   // $BC:B31D  RTS
}
