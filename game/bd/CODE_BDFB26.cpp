// Placement spawn without a VRAM block: an entry whose PlacementUsedFlags
// byte is clear takes a slot among offsets 2 to 28 (CODE_BDF3A2); its byte
// gets the slot offset (a byte store), the slot its placement index, the
// entry's x and y, $0B8D = $00EC and four cleared words, and the entry's
// script runs (CODE_B58052; DB set back to $BD). Carry set on every path,
// through its own SEC; RTS at $BD:FB6E.
//
// The bytes are reconstructed from the routine's steps; the two bytes
// at $BD:FB70-$BD:FB71, before command 5's exits, are not fixed by them.
//
// gap: $BD:FB70-$FB71 before the next label CODE_BDFB72: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:FB26 $BD:FB35 $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:FB39 $BD:FB41 $86 direct page, not absolute $0086 (shortest)
//
// stated at: $BD:FB6E block
//
// precision: reconstructed
//
//   $BD:FB26  A6 A4        LDX $A4
//   $BD:FB28  BD 2B 19     LDA $192B,X
//   $BD:FB2B  29 FF 00     AND #$00FF
//   $BD:FB2E  D0 3E        BNE $FB6E
//   $BD:FB30  20 A2 F3     JSR $F3A2
//   $BD:FB33  B0 39        BCS $FB6E
//   $BD:FB35  A6 A4        LDX $A4
//   $BD:FB37  E2 20        SEP #$20
//   $BD:FB39  A5 86        LDA $86
//   $BD:FB3B  9D 2B 19     STA $192B,X
//   $BD:FB3E  C2 20        REP #$20
//   $BD:FB40  8A           TXA
//   $BD:FB41  A6 86        LDX $86
//   $BD:FB43  9D FD 15     STA $15FD,X
//   $BD:FB46  B9 02 00     LDA $0002,Y
//   $BD:FB49  9D 19 0B     STA $0B19,X
//   $BD:FB4C  B9 04 00     LDA $0004,Y
//   $BD:FB4F  9D C1 0B     STA $0BC1,X
//   $BD:FB52  A9 EC 00     LDA #$00EC
//   $BD:FB55  9D 8D 0B     STA $0B8D,X
//   $BD:FB58  9E 95 15     STZ $1595,X
//   $BD:FB5B  9E A1 11     STZ $11A1,X
//   $BD:FB5E  9E 11 0D     STZ $0D11,X
//   $BD:FB61  9E E5 0A     STZ $0AE5,X
//   $BD:FB64  B9 06 00     LDA $0006,Y
//   $BD:FB67  A8           TAY
//   $BD:FB68  22 52 80 B5  JSL $B5:8052
//   $BD:FB6C  4B           PHK
//   $BD:FB6D  AB           PLB
//   $BD:FB6E  38           SEC
//   $BD:FB6F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFB26_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFB26_M0X0", 0xBDFB26);

    KIT_BLOCK(0xBDFB26, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB26, 0xA4))); // $BD:FB26  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFB26, 0x192B))); // $BD:FB28  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FB2B  AND #$00FF
    if (kit_branch(cpu, 0xBDFB26, !cpu->flag_z)) goto block_FB6E;        // $BD:FB2E  BNE $FB6E

    KIT_BLOCK(0xBDFB30, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3A2, 0xBDFB30);                                 // $BD:FB30  JSR $F3A2

    KIT_BLOCK(0xBDFB33, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDFB33, cpu->flag_c)) goto block_FB6E;         // $BD:FB33  BCS $FB6E

    KIT_BLOCK(0xBDFB35, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0xA6, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0xB9, 0xA8, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB35, 0xA4)));        // $BD:FB35  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:FB37  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBDFB35, 0x86)));          // $BD:FB39  LDA $86
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FB3B  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FB3E  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BD:FB40  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB35, 0x86))); // $BD:FB41  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:FB43  STA $15FD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB35, 0x0002))); // $BD:FB46  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BD:FB49  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB35, 0x0004))); // $BD:FB4C  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BD:FB4F  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x00EC);                                    // $BD:FB52  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BD:FB55  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BD:FB58  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FB5B  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:FB5E  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:FB61  STZ $0AE5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB35, 0x0006))); // $BD:FB64  LDA $0006,Y
    kit_tay16(cpu);                                                      // $BD:FB67  TAY
    KIT_JSL(lbl::CODE_B58052, 0xBDFB68);                                 // $BD:FB68  JSL $B5:8052

    KIT_BLOCK(0xBDFB6C, kit_cycles(kW16, kW16, {0x4B, 0xAB}));
    kit_phk(cpu);                                                        // $BD:FB6C  PHK
    kit_plb(cpu);                                                        // $BD:FB6D  PLB

block_FB6E:
    KIT_BLOCK(0xBDFB6E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:FB6E  SEC
    KIT_RTS(0xBDFB6F);                                                   // $BD:FB6F  RTS
}
