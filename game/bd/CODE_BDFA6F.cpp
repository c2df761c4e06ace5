// Placement spawn with a VRAM block: an entry whose PlacementUsedFlags byte
// is clear takes a slot among offsets 2 to 28 and a 32-tile block
// (Sprite_SpawnFromTemplate_A); its byte gets the slot offset (a byte
// store), the slot its placement index, the entry's x and y, $0B8D = $00EC
// and seven cleared words, and the entry's script runs (CODE_B58052, which
// leaves DB = $B5; DB is set back to $BD). While SpritePassCountdown runs
// the sprite becomes type 3 showing its script's frame. Every path ends in
// CODE_BDFAD7 (carry set): marked, no slot or block, or spawned.
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the shared exits exactly.
//
// free bytes: $BD:FA6F $BD:FA7F $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:FA83 $BD:FA8B $BD:FAC6 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $BD:FA6F  A6 A4        LDX $A4
//   $BD:FA71  BD 2B 19     LDA $192B,X
//   $BD:FA74  29 FF 00     AND #$00FF
//   $BD:FA77  D0 5E        BNE $FAD7
//   $BD:FA79  22 F3 F3 BD  JSL $BD:F3F3
//   $BD:FA7D  B0 58        BCS $FAD7
//   $BD:FA7F  A6 A4        LDX $A4
//   $BD:FA81  E2 20        SEP #$20
//   $BD:FA83  A5 86        LDA $86
//   $BD:FA85  9D 2B 19     STA $192B,X
//   $BD:FA88  C2 20        REP #$20
//   $BD:FA8A  8A           TXA
//   $BD:FA8B  A6 86        LDX $86
//   $BD:FA8D  9D FD 15     STA $15FD,X
//   $BD:FA90  B9 02 00     LDA $0002,Y
//   $BD:FA93  9D 19 0B     STA $0B19,X
//   $BD:FA96  B9 04 00     LDA $0004,Y
//   $BD:FA99  9D C1 0B     STA $0BC1,X
//   $BD:FA9C  A9 EC 00     LDA #$00EC
//   $BD:FA9F  9D 8D 0B     STA $0B8D,X
//   $BD:FAA2  9E B9 0D     STZ $0DB9,X
//   $BD:FAA5  9E 21 0E     STZ $0E21,X
//   $BD:FAA8  9E 95 15     STZ $1595,X
//   $BD:FAAB  9E A1 11     STZ $11A1,X
//   $BD:FAAE  9E 11 0D     STZ $0D11,X
//   $BD:FAB1  9E E5 0A     STZ $0AE5,X
//   $BD:FAB4  9E A5 12     STZ $12A5,X
//   $BD:FAB7  B9 06 00     LDA $0006,Y
//   $BD:FABA  A8           TAY
//   $BD:FABB  22 52 80 B5  JSL $B5:8052
//   $BD:FABF  4B           PHK
//   $BD:FAC0  AB           PLB
//   $BD:FAC1  AD 35 05     LDA $0535
//   $BD:FAC4  F0 11        BEQ $FAD7
//   $BD:FAC6  A6 86        LDX $86
//   $BD:FAC8  A9 03 00     LDA #$0003
//   $BD:FACB  9D 45 0D     STA $0D45,X
//   $BD:FACE  BD 11 0D     LDA $0D11,X
//   $BD:FAD1  9D 75 13     STA $1375,X
//   $BD:FAD4  9E A1 11     STZ $11A1,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA6F_M0X0", 0xBDFA6F);

    KIT_BLOCK(0xBDFA6F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA6F, 0xA4))); // $BD:FA6F  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFA6F, 0x192B))); // $BD:FA71  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FA74  AND #$00FF
    if (kit_branch(cpu, 0xBDFA6F, !cpu->flag_z)) KIT_JMP(lbl::CODE_BDFAD7, 0xBDFA77); // $BD:FA77  BNE $FAD7

    KIT_BLOCK(0xBDFA79, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_SpawnFromTemplate_A, 0xBDFA79);                  // $BD:FA79  JSL $BD:F3F3

    KIT_BLOCK(0xBDFA7D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDFA7D, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD7, 0xBDFA7D); // $BD:FA7D  BCS $FAD7

    KIT_BLOCK(0xBDFA7F, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0xA6, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0xB9, 0xA8, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA7F, 0xA4)));        // $BD:FA7F  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:FA81  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBDFA7F, 0x86)));          // $BD:FA83  LDA $86
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FA85  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FA88  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BD:FA8A  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA7F, 0x86))); // $BD:FA8B  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:FA8D  STA $15FD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA7F, 0x0002))); // $BD:FA90  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BD:FA93  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA7F, 0x0004))); // $BD:FA96  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BD:FA99  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x00EC);                                    // $BD:FA9C  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BD:FA9F  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $BD:FAA2  STZ $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), 0);                            // $BD:FAA5  STZ $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BD:FAA8  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FAAB  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:FAAE  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:FAB1  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BD:FAB4  STZ $12A5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA7F, 0x0006))); // $BD:FAB7  LDA $0006,Y
    kit_tay16(cpu);                                                      // $BD:FABA  TAY
    KIT_JSL(lbl::CODE_B58052, 0xBDFABB);                                 // $BD:FABB  JSL $B5:8052

    KIT_BLOCK(0xBDFABF, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0xF0}));
    kit_phk(cpu);                                                        // $BD:FABF  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:FAC0  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $BD:FAC1  LDA $0535
    if (kit_branch(cpu, 0xBDFABF, cpu->flag_z)) KIT_JMP(lbl::CODE_BDFAD7, 0xBDFAC4); // $BD:FAC4  BEQ $FAD7

    KIT_BLOCK(0xBDFAC6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFAC6, 0x86))); // $BD:FAC6  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BD:FAC8  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BD:FACB  STA $0D45,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFAC6, 0x0D11)));  // $BD:FACE  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BD:FAD1  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FAD4  STZ $11A1,X
    KIT_JMP(lbl::CODE_BDFAD7, 0xBDFAD4);                                 // falls into $BD:FAD7
}
