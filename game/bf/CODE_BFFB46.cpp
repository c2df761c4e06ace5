// Far entry of terrain collision B for the minecart: gravity, the ageing of
// the collision flags, the collision with both horizontal speeds kept across
// it, then a terrain probe 16 pixels ahead in the direction of the X speed
// (right when it is 0) whose surface code goes to $1491,X.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// precision: instruction
//
//   $BF:FB46  20 2B B1     JSR $B12B
//   $BF:FB49  20 9A A8     JSR $A89A
//   $BF:FB4C  BD 25 0F     LDA $0F25,X
//   $BF:FB4F  48           PHA
//   $BF:FB50  BD 89 0E     LDA $0E89,X
//   $BF:FB53  48           PHA
//   $BF:FB54  20 7F FB     JSR $FB7F
//   $BF:FB57  68           PLA
//   $BF:FB58  9D 89 0E     STA $0E89,X
//   $BF:FB5B  68           PLA
//   $BF:FB5C  9D 25 0F     STA $0F25,X
//   $BF:FB5F  A9 10 00     LDA #$0010
//   $BF:FB62  BC 89 0E     LDY $0E89,X
//   $BF:FB65  10 03        BPL $FB6A
//   $BF:FB67  A9 F0 FF     LDA #$FFF0
//   $BF:FB6A  18           CLC
//   $BF:FB6B  7D 19 0B     ADC $0B19,X
//   $BF:FB6E  22 03 80 81  JSL $81:8003
//   $BF:FB72  A5 9C        LDA $9C
//   $BF:FB74  9D 91 14     STA $1491,X
//   $BF:FB77  6B           RTL
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BFFB46_ns {

inline uint16_t rd_slot(RecompCpu* cpu, uint32_t block, uint16_t word) {
    kit_charge_page_cross(cpu, block, word, cpu->x);
    return kit_rd16(cpu, kit_abs_x(cpu, word));
}

} // namespace CODE_BFFB46_ns

int CODE_BFFB46_M0X0(RecompCpu* cpu) {
    using namespace CODE_BFFB46_ns;
    KIT_PROLOGUE("CODE_BFFB46_M0X0", 0xBFFB46);

    KIT_BLOCK(0xBFFB46, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFFB46); // JSR $B12B: gravity

    KIT_BLOCK(0xBFFB49, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFB49); // JSR $A89A

    KIT_BLOCK(0xBFFB4C, kit_cycles(kW16, kW16, {0xBD, 0x48, 0xBD, 0x48, 0x20}));
    kit_lda16(cpu, rd_slot(cpu, 0xBFFB4C, wram::SpriteXTargetSpeed)); // LDA $0F25,X
    kit_pha16(cpu);                                                   // PHA
    kit_lda16(cpu, rd_slot(cpu, 0xBFFB4C, wram::SpriteXSpeed));       // LDA $0E89,X
    kit_pha16(cpu);                                                   // PHA
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFFB54);                 // JSR $FB7F

    KIT_BLOCK(0xBFFB57, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x68, 0x9D, 0xA9, 0xBC, 0x10}));
    kit_pla16(cpu);                                                      // PLA
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed), cpu->a);           // STA $0E89,X
    kit_pla16(cpu);                                                      // PLA
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXTargetSpeed), cpu->a);     // STA $0F25,X
    kit_lda16(cpu, 0x0010);                                              // LDA #$0010
    kit_ldy16(cpu, rd_slot(cpu, 0xBFFB57, wram::SpriteXSpeed));          // LDY $0E89,X
    if (!cpu->flag_n) {                                                  // BPL $FB6A
        kit_charge_branch(cpu, 0xBFFB57);
        goto block_FB6A;
    }

    KIT_BLOCK(0xBFFB67, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFFF0); // LDA #$FFF0

block_FB6A:
    KIT_BLOCK(0xBFFB6A, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x22}));
    kit_clc(cpu);                                                  // CLC
    kit_adc16(cpu, rd_slot(cpu, 0xBFFB6A, wram::SpriteXPos));      // ADC $0B19,X
    KIT_JSL(lbl::CODE_818003, 0xBFFB6E);                           // JSL $81:8003: probe ahead

    KIT_BLOCK(0xBFFB72, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x6B}));
    kit_charge_dp(cpu, 0xBFFB72);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::TerrainSurfaceAttr))); // LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAheadSurface), cpu->a);     // STA $1491,X
    KIT_RTL(0xBFFB77);                                                   // RTL
}
