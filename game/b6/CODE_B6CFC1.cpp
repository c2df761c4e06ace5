// Reward release state: waits while the slot in ChildLink1 holds a sprite (its type word not 0).
// Then the controller frees its own slot (CODE_BDF488) and the reward sprite of the init script in
// ChildLink3 is spawned (CODE_B58000) with its frame cleared. RTL.
//
// A failed spawn (carry set, SpawnedSpriteSlot 0) clears no frame (mend spawn_failed at $B6:CFD8,
// on to the RTL), so slot 0's word stays; the console's bytes clear it whatever the carry says (a
// deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CFDE) fixes their length.
// free bytes: $B6:CFC1-$CFC2 LDX $82 direct page (shortest)
// free bytes: $B6:CFD8-$CFD9 LDX $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CFC1  A6 82        LDX $82
//   $B6:CFC3  BC 75 13     LDY $1375,X
//   $B6:CFC6  B9 45 0D     LDA $0D45,Y
//   $B6:CFC9  D0 12        BNE $CFDD
//   $B6:CFCB  BD 5D 14     LDA $145D,X
//   $B6:CFCE  48           PHA
//   $B6:CFCF  22 88 F4 BD  JSL $BD:F488
//   $B6:CFD3  7A           PLY
//   $B6:CFD4  22 00 80 B5  JSL $B5:8000
//   $B6:CFD8  A6 86        LDX $86  // mend spawn_failed $CFDD
//   $B6:CFDA  9E 11 0D     STZ $0D11,X
//   $B6:CFDD  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CFC1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CFC1_M0X0", 0xB6CFC1);

    KIT_BLOCK(0xB6CFC1, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CFC1, 0x82))); // $B6:CFC1  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CFC1, 0x1375))); // $B6:CFC3  LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CFC1, 0x0D45)));  // $B6:CFC6  LDA $0D45,Y
    if (kit_branch(cpu, 0xB6CFC1, !cpu->flag_z)) goto block_CFDD;        // $B6:CFC9  BNE $CFDD

    KIT_BLOCK(0xB6CFCB, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CFCB, 0x145D)));  // $B6:CFCB  LDA $145D,X
    kit_pha16(cpu);                                                      // $B6:CFCE  PHA
    KIT_JSL(lbl::CODE_BDF488, 0xB6CFCF);                                 // $B6:CFCF  JSL $BD:F488

    KIT_BLOCK(0xB6CFD3, kit_cycles(kW16, kW16, {0x7A, 0x22}));
    kit_ply16(cpu);                                                      // $B6:CFD3  PLY
    KIT_JSL(lbl::CODE_B58000, 0xB6CFD4);                                 // $B6:CFD4  JSL $B5:8000

    if (mend::spawn_failed(cpu)) goto block_CFDD;                        // mend spawn_failed
    KIT_BLOCK(0xB6CFD8, kit_cycles(kW16, kW16, {0xA6, 0x9E}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CFD8, 0x86)));        // $B6:CFD8  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:CFDA  STZ $0D11,X

block_CFDD:
    KIT_BLOCK(0xB6CFDD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CFDD);                                                   // $B6:CFDD  RTL
}
