// The command dispatcher: for the entry at Y (bank $BD) reads the command
// word; 0 ends the pass. Otherwise A = X = the word shifted left (carry =
// its bit 15), Y is saved and the command runs by JSR through the 17-word
// table at $BD:F8B0 (the return address pushed is $FE7A, so the command's
// RTS comes back to $BD:FE7B); Y is restored and carry set goes on with the
// next entry, carry clear ends the pass. A command number of 17 or more
// calls what the console would: the word at $F8B0 + 2 x number in bank
// $BD, through the dispatch table or else the interpreter.
//
// The continuation CODE_BDFE68 (Y + 8, EntryIndex + 1, then back here) is
// listed a second time as this routine's own loop: it is reached only from
// the branch at $BD:FE7C, and running it here keeps a chain of any length in
// one native frame (each pass starts blocks at $BD:FE68 and $BD:FE70, which
// tick the watchdog and may yield there), where the two tail jumps would
// nest two frames per entry.
//
// The bytes are reconstructed from the routine's steps; they fit the call
// at $BD:FE78 and fill the stretch up to the cursor advance exactly. The
// table's place, the 34 bytes after the tick, is not fixed by them.
//
// free bytes: $BD:FE6E $A4 direct page, not absolute $00A4 (shortest)
//
// stated at: $BD:FE78 JSR
// stated at: $BD:FE7B block
//
// precision: reconstructed
//
//   $BD:FE70  B9 00 00     LDA $0000,Y
//   $BD:FE73  F0 09        BEQ $FE7E
//   $BD:FE75  0A           ASL A
//   $BD:FE76  AA           TAX
//   $BD:FE77  5A           PHY
//   $BD:FE78  FC B0 F8     JSR ($F8B0,X)
//                          // targets CODE_BDF8D2 CODE_BDFA61 CODE_BDFB0D CODE_BDF9E8 CODE_BDFA14
//                          // targets CODE_BDFB76 CODE_BDFA31 CODE_BDF972 CODE_BDFD00 CODE_BDFE37 CODE_BDFCCC
//                          // targets CODE_BDF98D CODE_BDF8D4 CODE_BDF902 CODE_BDF8D5 CODE_BDF9A2 CODE_BDFADB
//   $BD:FE7B  7A           PLY
//   $BD:FE7C  B0 EA        BCS $FE68
//   $BD:FE7E  60           RTS
//
//   $BD:FE68  98           TYA
//   $BD:FE69  18           CLC
//   $BD:FE6A  69 08 00     ADC #$0008
//   $BD:FE6D  A8           TAY
//   $BD:FE6E  E6 A4        INC $A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFE70_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFE70_M0X0", 0xBDFE70);

block_FE70:
    KIT_BLOCK(0xBDFE70, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFE70, 0x0000)));  // $BD:FE70  LDA $0000,Y
    if (kit_branch(cpu, 0xBDFE70, cpu->flag_z)) goto block_FE7E;         // $BD:FE73  BEQ $FE7E

    KIT_BLOCK(0xBDFE75, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0x5A, 0xFC}));
    kit_asl_a16<kFlagC>(cpu);                                            // $BD:FE75  ASL A
    kit_tax16(cpu);                                                      // $BD:FE76  TAX
    kit_phy16(cpu);                                                      // $BD:FE77  PHY
    KIT_JSR_TABLE(0xBDFE78, 0xF8B0, lbl::CODE_BDF8D2, lbl::CODE_BDFA61, lbl::CODE_BDFB0D, lbl::CODE_BDF9E8, lbl::CODE_BDFA14, lbl::CODE_BDFB76, lbl::CODE_BDFA31, lbl::CODE_BDF972, lbl::CODE_BDFD00, lbl::CODE_BDFE37, lbl::CODE_BDFCCC, lbl::CODE_BDF98D, lbl::CODE_BDF8D4, lbl::CODE_BDF902, lbl::CODE_BDF8D5, lbl::CODE_BDF9A2, lbl::CODE_BDFADB); // $BD:FE78  JSR ($F8B0,X)

    KIT_BLOCK(0xBDFE7B, kit_cycles(kW16, kW16, {0x7A, 0xB0}));
    kit_ply16(cpu);                                                      // $BD:FE7B  PLY
    if (kit_branch(cpu, 0xBDFE7B, cpu->flag_c)) goto block_FE68;         // $BD:FE7C  BCS $FE68

block_FE7E:
    KIT_BLOCK(0xBDFE7E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDFE7E);                                                   // $BD:FE7E  RTS

block_FE68:
    KIT_BLOCK(0xBDFE68, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0xE6}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FE68  TYA
    kit_clc(cpu);                                                        // $BD:FE69  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:FE6A  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FE6D  TAY
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBDFE68, 0xA4));             // $BD:FE6E  INC $A4
    goto block_FE70;
}
