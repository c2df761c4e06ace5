// One member of a placement group, for command 5 with EntryIndex = the
// member's placement index: SpawnedSpriteSlot (dp $86) = 0; a member whose
// PlacementUsedFlags byte is set is left alone. A member whose command word
// is $000C goes to the fixed-type branch CODE_BDFC1A; any other takes a slot
// among offsets 2 to 28 and a 32-tile block (Sprite_SpawnFromTemplate_A),
// its byte gets the slot offset (a byte store), the slot its index, x, y,
// $0B8D = $00EC and seven cleared words, and its script runs (CODE_B58052;
// DB set back to $BD); while SpritePassCountdown runs the sprite becomes
// type 3 showing its script's frame. Returns through CODE_BDFCCB.
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the common return exactly.
//
// free bytes: $BD:FC59 $BD:FC77 $BD:FC7F $BD:FCBA $86 direct page, not absolute $0086 (shortest)
// free bytes: $BD:FC5B $BD:FC73 $A4 direct page, not absolute $00A4 (shortest)
//
// precision: reconstructed
//
//   $BD:FC59  64 86        STZ $86
//   $BD:FC5B  A6 A4        LDX $A4
//   $BD:FC5D  BD 2B 19     LDA $192B,X
//   $BD:FC60  29 FF 00     AND #$00FF
//   $BD:FC63  D0 66        BNE $FCCB
//   $BD:FC65  B9 00 00     LDA $0000,Y
//   $BD:FC68  C9 0C 00     CMP #$000C
//   $BD:FC6B  F0 AD        BEQ $FC1A
//   $BD:FC6D  22 F3 F3 BD  JSL $BD:F3F3
//   $BD:FC71  B0 58        BCS $FCCB
//   $BD:FC73  A6 A4        LDX $A4
//   $BD:FC75  E2 20        SEP #$20
//   $BD:FC77  A5 86        LDA $86
//   $BD:FC79  9D 2B 19     STA $192B,X
//   $BD:FC7C  C2 20        REP #$20
//   $BD:FC7E  8A           TXA
//   $BD:FC7F  A6 86        LDX $86
//   $BD:FC81  9D FD 15     STA $15FD,X
//   $BD:FC84  B9 02 00     LDA $0002,Y
//   $BD:FC87  9D 19 0B     STA $0B19,X
//   $BD:FC8A  B9 04 00     LDA $0004,Y
//   $BD:FC8D  9D C1 0B     STA $0BC1,X
//   $BD:FC90  A9 EC 00     LDA #$00EC
//   $BD:FC93  9D 8D 0B     STA $0B8D,X
//   $BD:FC96  9E B9 0D     STZ $0DB9,X
//   $BD:FC99  9E 21 0E     STZ $0E21,X
//   $BD:FC9C  9E 95 15     STZ $1595,X
//   $BD:FC9F  9E A1 11     STZ $11A1,X
//   $BD:FCA2  9E 11 0D     STZ $0D11,X
//   $BD:FCA5  9E E5 0A     STZ $0AE5,X
//   $BD:FCA8  9E A5 12     STZ $12A5,X
//   $BD:FCAB  B9 06 00     LDA $0006,Y
//   $BD:FCAE  A8           TAY
//   $BD:FCAF  22 52 80 B5  JSL $B5:8052
//   $BD:FCB3  4B           PHK
//   $BD:FCB4  AB           PLB
//   $BD:FCB5  AD 35 05     LDA $0535
//   $BD:FCB8  F0 11        BEQ $FCCB
//   $BD:FCBA  A6 86        LDX $86
//   $BD:FCBC  A9 03 00     LDA #$0003
//   $BD:FCBF  9D 45 0D     STA $0D45,X
//   $BD:FCC2  BD 11 0D     LDA $0D11,X
//   $BD:FCC5  9D 75 13     STA $1375,X
//   $BD:FCC8  9E A1 11     STZ $11A1,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFC59_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFC59_M0X0", 0xBDFC59);

    KIT_BLOCK(0xBDFC59, kit_cycles(kW16, kW16, {0x64, 0xA6, 0xBD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFC59, 0x86), 0);                     // $BD:FC59  STZ $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFC59, 0xA4))); // $BD:FC5B  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFC59, 0x192B))); // $BD:FC5D  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FC60  AND #$00FF
    if (kit_branch(cpu, 0xBDFC59, !cpu->flag_z)) KIT_JMP(lbl::CODE_BDFCCB, 0xBDFC63); // $BD:FC63  BNE $FCCB

    KIT_BLOCK(0xBDFC65, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC65, 0x0000))); // $BD:FC65  LDA $0000,Y
    kit_cmp16(cpu, 0x000C);                                              // $BD:FC68  CMP #$000C
    if (kit_branch(cpu, 0xBDFC65, cpu->flag_z)) KIT_JMP(lbl::CODE_BDFC1A, 0xBDFC6B); // $BD:FC6B  BEQ $FC1A

    KIT_BLOCK(0xBDFC6D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_SpawnFromTemplate_A, 0xBDFC6D);                  // $BD:FC6D  JSL $BD:F3F3

    KIT_BLOCK(0xBDFC71, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDFC71, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFCCB, 0xBDFC71); // $BD:FC71  BCS $FCCB

    KIT_BLOCK(0xBDFC73, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0xA6, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0xB9, 0xA8, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFC73, 0xA4)));        // $BD:FC73  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:FC75  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBDFC73, 0x86)));          // $BD:FC77  LDA $86
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FC79  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FC7C  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BD:FC7E  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFC73, 0x86))); // $BD:FC7F  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:FC81  STA $15FD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC73, 0x0002))); // $BD:FC84  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BD:FC87  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC73, 0x0004))); // $BD:FC8A  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BD:FC8D  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x00EC);                                    // $BD:FC90  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BD:FC93  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $BD:FC96  STZ $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), 0);                            // $BD:FC99  STZ $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BD:FC9C  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FC9F  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:FCA2  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:FCA5  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BD:FCA8  STZ $12A5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC73, 0x0006))); // $BD:FCAB  LDA $0006,Y
    kit_tay16(cpu);                                                      // $BD:FCAE  TAY
    KIT_JSL(lbl::CODE_B58052, 0xBDFCAF);                                 // $BD:FCAF  JSL $B5:8052

    KIT_BLOCK(0xBDFCB3, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0xF0}));
    kit_phk(cpu);                                                        // $BD:FCB3  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:FCB4  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $BD:FCB5  LDA $0535
    if (kit_branch(cpu, 0xBDFCB3, cpu->flag_z)) KIT_JMP(lbl::CODE_BDFCCB, 0xBDFCB8); // $BD:FCB8  BEQ $FCCB

    KIT_BLOCK(0xBDFCBA, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFCBA, 0x86))); // $BD:FCBA  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BD:FCBC  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BD:FCBF  STA $0D45,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFCBA, 0x0D11)));  // $BD:FCC2  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BD:FCC5  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FCC8  STZ $11A1,X
    KIT_JMP(lbl::CODE_BDFCCB, 0xBDFCC8);                                 // falls into $BD:FCCB
}
