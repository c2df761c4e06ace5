// Item resolution of the item display (entry carry set = the hero touched it, clear = it settled
// or its flight ended). The carry is parked in dp $4C (ROL), X = CurrentSpriteSlot. Item code 8,
// the single banana: the state word goes up by one, animation $0190 is started and the banana
// state CODE_B6D551 runs in this frame. Any other code c: Y = (c - 1) x 8, DB = $B6 (not
// restored), A = the record's settled state ($B6:F14A + Y); the carry is taken back (LSR dp $4C)
// and, when set, A = the record's contact state ($B6:F14C + Y), a negative one ending the frame
// through CODE_B6D504 with nothing written. Then the state word = A, the type word = the record's
// type ($B6:F146 + Y); a banana bunch (type $15) gets BunchBananas = 1 for code 16 (Y = $0078) and
// 10 otherwise; and the record's animation ($B6:F148 + Y) is started by a long jump to Anim_Start,
// whose RTL ends the frame.
//
// Codes 0 and beyond the records index the table as they come, the index carrying into the next
// bank (absolute indexed reads through the bus).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D551) fixes their
// length.
//
// precision: effect
//
//   $B6:D505  26 4C        ROL $4C
//   $B6:D507  A6 82        LDX $82
//   $B6:D509  BD C5 14     LDA $14C5,X
//   $B6:D50C  C9 08 00     CMP #$0008
//   $B6:D50F  F0 36        BEQ $D547
//   $B6:D511  3A           DEC A
//   $B6:D512  0A           ASL A
//   $B6:D513  0A           ASL A
//   $B6:D514  0A           ASL A
//   $B6:D515  A8           TAY
//   $B6:D516  4B           PHK
//   $B6:D517  AB           PLB
//   $B6:D518  B9 4A F1     LDA $F14A,Y
//   $B6:D51B  46 4C        LSR $4C
//   $B6:D51D  90 05        BCC $D524
//   $B6:D51F  B9 4C F1     LDA $F14C,Y
//   $B6:D522  30 E0        BMI $D504
//   $B6:D524  9D 29 10     STA $1029,X
//   $B6:D527  B9 46 F1     LDA $F146,Y
//   $B6:D52A  9D 45 0D     STA $0D45,X
//   $B6:D52D  C9 15 00     CMP #$0015
//   $B6:D530  D0 0E        BNE $D540
//   $B6:D532  A9 0A 00     LDA #$000A
//   $B6:D535  C0 78 00     CPY #$0078
//   $B6:D538  D0 03        BNE $D53D
//   $B6:D53A  A9 01 00     LDA #$0001
//   $B6:D53D  9D 75 13     STA $1375,X
//   $B6:D540  B9 48 F1     LDA $F148,Y
//   $B6:D543  5C AF 80 BE  JML $BE:80AF
//   $B6:D547  FE 29 10     INC $1029,X
//   $B6:D54A  A9 90 01     LDA #$0190
//   $B6:D54D  22 AF 80 BE  JSL $BE:80AF
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D505_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kRecords = 0xF146;  // type, animation, settled state, contact state
    rol_dp(cpu, e, ResolveCarry);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, ItemCode);
    cmp_imm(cpu, e, 0x0008);
    if (branch(cpu, e, cpu->flag_z)) goto banana;
    dec_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e);
    tay(cpu, e);
    phk_plb(cpu, e);
    lda_y(cpu, e, kRecords + 4);
    lsr_dp(cpu, e, ResolveCarry);
    if (!branch(cpu, e, !cpu->flag_c)) {  // contact: the record's contact state
        lda_y(cpu, e, kRecords + 6);
        if (branch(cpu, e, cpu->flag_n)) KIT_JMP(lbl::CODE_B6D504, e);
    }
    sta_x(cpu, e, wram::SpriteState);
    lda_y(cpu, e, kRecords);
    sta_x(cpu, e, wram::SpriteType);
    cmp_imm(cpu, e, 0x0015);
    if (!branch(cpu, e, !cpu->flag_z)) {  // a banana bunch: its count
        lda_imm(cpu, e, 0x000A);
        cpy_imm(cpu, e, 0x0078);
        if (!branch(cpu, e, !cpu->flag_z)) lda_imm(cpu, e, 0x0001);
        sta_x(cpu, e, BunchBananas);
    }
    lda_y(cpu, e, kRecords + 2);
    ID_JML(lbl::Anim_Start);
banana:
    inc_x(cpu, e, wram::SpriteState);
    lda_imm(cpu, e, 0x0190);
    MG_JSL(lbl::Anim_Start);
    KIT_JMP(lbl::CODE_B6D551, e);  // falls into the banana state
}

} // namespace CODE_B6D505_ns

int CODE_B6D505_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D505_M0X0", 0xB6D505, CODE_B6D505_ns::body); }
