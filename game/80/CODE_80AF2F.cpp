// Flash start of the level display set-up CODE_B985F0 (after the colour-table
// loader CODE_80ADA2), run once when a flash level entrance starts:
// FrameCounter (dp $28) = 0; CODE_B6B0E8 takes a reference on every occupied
// sprite palette slot and flags them in $1E1F; $1DFD = 0 (the flash fade is to
// run to its end); FX_ScriptedPaletteFlashSequencer is called 256 times while
// FrameCounter counts 0 to 255 (incremented in memory, loaded and compared
// with $0100 after each call), which carries out 32 full eight-frame cycles of
// the flash fade; then FrameCounter = 0 again and the mode value $0002 (flash
// fade) goes to $1DF1 and then $1DF3. The data bank is the sequencer's, $80.
// Each pass of the loop is a block of its own, so a run of the 256 calls
// yields at the frame deadline and resumes in the next frame.
//
// Bytes reconstructed from the routine's steps; the RTL is the routine's last
// byte, at the stated end $80:AF52. The steps' shortest forms end three
// bytes before it, so the stated extent fixes three bytes more, not which
// instruction takes them. Three forms take exactly three: the zero of
// $1DFD as a load of 0 and a store (not STZ), a second load of the mode
// before its second store, or the loop's test as a BEQ over a JMP. No
// convention tells them apart (each is the same length, and the shortest
// form ranks none above the others), so the load and store of the zero
// are a guess; the cartridge check settles it.
// extent: $80:AF2F-$AF52, the routine's stated addresses
// free bytes: $80:AF2F-$AF52 STZ for FrameCounter, direct page for FrameCounter (shortest)
// free bytes: $80:AF35-$AF3A LDA #$0000 and STA $1DFD for step 3's zero: the stated end $80:AF52
// fixes three bytes more than the steps' shortest forms; which step takes them is a guess (stated)
// stated at: $80:AF52 RTL
//
// precision: reconstructed
//
//   $80:AF2F  64 28        STZ $28
//   $80:AF31  22 E8 B0 B6  JSL $B6:B0E8
//   $80:AF35  A9 00 00     LDA #$0000
//   $80:AF38  8D FD 1D     STA $1DFD
//   $80:AF3B  20 11 B0     JSR $B011
//   $80:AF3E  E6 28        INC $28
//   $80:AF40  A5 28        LDA $28
//   $80:AF42  C9 00 01     CMP #$0100
//   $80:AF45  D0 F4        BNE $AF3B
//   $80:AF47  64 28        STZ $28
//   $80:AF49  A9 02 00     LDA #$0002
//   $80:AF4C  8D F1 1D     STA $1DF1
//   $80:AF4F  8D F3 1D     STA $1DF3
//   $80:AF52  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AF2F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AF2F_M0X0", 0x80AF2F);

    KIT_BLOCK(0x80AF2F, kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AF2F, 0x28), 0);                     // $80:AF2F  STZ $28
    KIT_JSL(lbl::CODE_B6B0E8, 0x80AF31);                                 // $80:AF31  JSL $B6:B0E8

    KIT_BLOCK(0x80AF35, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0000);                                              // $80:AF35  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a);                         // $80:AF38  STA $1DFD

block_AF3B:
    KIT_BLOCK(0x80AF3B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::FX_ScriptedPaletteFlashSequencer, 0x80AF3B);            // $80:AF3B  JSR $B011

    KIT_BLOCK(0x80AF3E, kit_cycles(kW16, kW16, {0xE6, 0xA5, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80AF3E, 0x28));             // $80:AF3E  INC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AF3E, 0x28))); // $80:AF40  LDA $28
    kit_cmp16(cpu, 0x0100);                                              // $80:AF42  CMP #$0100
    if (kit_branch(cpu, 0x80AF3E, !cpu->flag_z)) goto block_AF3B;        // $80:AF45  BNE $AF3B

    KIT_BLOCK(0x80AF47, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x8D, 0x8D, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AF47, 0x28), 0);                     // $80:AF47  STZ $28
    kit_lda16(cpu, 0x0002);                                              // $80:AF49  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $80:AF4C  STA $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                         // $80:AF4F  STA $1DF3
    KIT_RTL(0x80AF52);                                                   // $80:AF52  RTL
}
