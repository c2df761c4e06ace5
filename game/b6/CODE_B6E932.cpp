// Step-script boss, move record: the boss's slot goes into the WRAM word
// $0100 (as the game does), its speeds are cleared and the sub-state moves
// on by one; the controller's list pointer ($145D, bank in the low byte of
// $1491; dp $4C-$4E) advances by 10 past the next move record; the boss's
// $1375 = the controller's $11D5; the record's move code gives the
// controller's $0E89 (0: 0, 1: -8 x its $13E9, 2: +8 x its $13E9, any other:
// the code), words 2, 4 and 6 its $0EF1, $0F8D and $0E21, and word 8 is the
// animation started by the long jump to Anim_Start.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// end one byte before CODE_B6E996 (that byte stays unlisted).
//
// precision: effect
//
//   $B6:E932  BB           TYX
//   $B6:E933  8E 00 01     STX $0100
//   $B6:E936  9E 89 0E     STZ $0E89,X
//   $B6:E939  9E F1 0E     STZ $0EF1,X
//   $B6:E93C  FE 2D 15     INC $152D,X
//   $B6:E93F  BE ED 0D     LDX $0DED,Y
//   $B6:E942  BD 5D 14     LDA $145D,X
//   $B6:E945  85 4C        STA $4C
//   $B6:E947  18           CLC
//   $B6:E948  69 0A 00     ADC #$000A
//   $B6:E94B  9D 5D 14     STA $145D,X
//   $B6:E94E  BD 91 14     LDA $1491,X
//   $B6:E951  85 4E        STA $4E
//   $B6:E953  BD D5 11     LDA $11D5,X
//   $B6:E956  99 75 13     STA $1375,Y
//   $B6:E959  A7 4C        LDA [$4C]
//   $B6:E95B  F0 16        BEQ $E973
//   $B6:E95D  C9 02 00     CMP #$0002
//   $B6:E960  F0 0B        BEQ $E96D
//   $B6:E962  B0 0F        BCS $E973
//   $B6:E964  18           CLC
//   $B6:E965  A9 01 00     LDA #$0001
//   $B6:E968  FD E9 13     SBC $13E9,X
//   $B6:E96B  80 03        BRA $E970
//   $B6:E96D  BD E9 13     LDA $13E9,X
//   $B6:E970  0A           ASL A
//   $B6:E971  0A           ASL A
//   $B6:E972  0A           ASL A
//   $B6:E973  9D 89 0E     STA $0E89,X
//   $B6:E976  A0 02 00     LDY #$0002
//   $B6:E979  B7 4C        LDA [$4C],Y
//   $B6:E97B  9D F1 0E     STA $0EF1,X
//   $B6:E97E  C8           INY
//   $B6:E97F  C8           INY
//   $B6:E980  B7 4C        LDA [$4C],Y
//   $B6:E982  9D 8D 0F     STA $0F8D,X
//   $B6:E985  C8           INY
//   $B6:E986  C8           INY
//   $B6:E987  B7 4C        LDA [$4C],Y
//   $B6:E989  9D 21 0E     STA $0E21,X
//   $B6:E98C  A0 08 00     LDY #$0008
//   $B6:E98F  B7 4C        LDA [$4C],Y
//   $B6:E991  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E932_ns {

using namespace boss_iii;

inline constexpr uint16_t kBossSlotCopy = 0x0100; // WRAM word the game writes the boss's slot into

// INY; INY; LDA [$4C],Y; STA field,X.
inline void next_word(Cpu* cpu, uint32_t e, uint16_t field) {
    iny(cpu, e);
    iny(cpu, e);
    lda_long_ind_y(cpu, e, kPtr);
    sta_x(cpu, e, field);
}

KIT_EFFECT_BODY(move_record) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    stx_abs(cpu, e, kBossSlotCopy);
    stz_x(cpu, e, kXSpeed);
    stz_x(cpu, e, kYSpeed);
    inc_x(cpu, e, kSubState);
    ldx_y(cpu, e, kCtrl);
    lda_x(cpu, e, kW145D);
    sta_dp(cpu, e, kPtr);
    clc(cpu, e);
    adc_imm(cpu, e, 0x000A);
    sta_x(cpu, e, kW145D);
    lda_x(cpu, e, kW1491);
    sta_dp(cpu, e, kPtr + 2);
    lda_x(cpu, e, kW11D5);
    sta_y(cpu, e, kW1375);
    lda_long_ind(cpu, e, kPtr);
    if (!branch(cpu, e, cpu->flag_z)) {
        cmp_imm(cpu, e, 0x0002);
        if (branch(cpu, e, cpu->flag_z)) {
            lda_x(cpu, e, kW13E9);
            asl_a(cpu, e);
            asl_a(cpu, e);
            asl_a(cpu, e);
        } else if (!branch(cpu, e, cpu->flag_c)) { // code 1
            clc(cpu, e);
            lda_imm(cpu, e, 0x0001);
            sbc_x(cpu, e, kW13E9);
            branch(cpu, e, true);
            asl_a(cpu, e);
            asl_a(cpu, e);
            asl_a(cpu, e);
        }
    }
    sta_x(cpu, e, kXSpeed);
    ldy_imm(cpu, e, 0x0002);
    lda_long_ind_y(cpu, e, kPtr);
    sta_x(cpu, e, kYSpeed);
    next_word(cpu, e, kYTarget);
    next_word(cpu, e, kW0E21);
    ldy_imm(cpu, e, 0x0008);
    lda_long_ind_y(cpu, e, kPtr);
    B3_JML(lbl::Anim_Start);
}

} // namespace CODE_B6E932_ns

int CODE_B6E932_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E932_M0X0", 0xB6E932, CODE_B6E932_ns::move_record);
}
