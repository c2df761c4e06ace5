/*
 * Runs SPC700 instructions one step at a time on a complete APU object and checks registers,
 * flags, RAM, program counter and returned cycle counts. The fixture builds the APU, then load()
 * or run1() places machine code in RAM and spc_step() executes one instruction of it. Expected
 * values mostly sit in tables of cases, one row per situation, with opcodes given as raw bytes.
 * Registers, flags and RAM persist between steps within a test, so a later check can depend on an
 * earlier step unless fresh() has rebuilt the machine. The last test covers saving and loading the
 * CPU state through a state stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/spc700.h"
#include "util/state_stream.h"

namespace {

constexpr uint16_t kOrg = 0x0200;

// An APU with the boot program unmapped and the SPC700 at $0200, stepped one
// instruction at a time.
class Spc : public ::testing::Test {
protected:
    // The overrides must follow apu_reset, which itself sets pc to $FFC0 and sp to 0. The boot
    // program is unmapped so that reads near the top of memory see RAM, where some tests put their
    // own vectors and code.
    void SetUp() override {
        apu = apu_create();
        apu_reset(apu);
        apu->boot_mapped = 0;
        // A shortcut to the CPU inside the APU. It is not released separately, and it goes stale
        // once apu_free runs.
        s = apu->spc;
        s->pc = kOrg;
        s->sp = 0xEF;
    }
    void TearDown() override { apu_free(apu); }
    // A new machine for the next row of a table.
    void fresh() {
        // The old APU must go first, because SetUp overwrites the apu pointer. SetUp also
        // refreshes s, so any copy of the old apu or s taken before this call is dangling
        // afterwards.
        apu_free(apu);
        SetUp();
    }

    // Bytes go straight into the RAM array, not through the CPU's bus, so loading has no register
    // side effects. The 16-bit index wraps from $FFFF to $0000. Apart from RAM, just pc changes;
    // flags and registers keep what the test set before.
    void load(std::initializer_list<uint8_t> code, uint16_t at = kOrg) {
        uint16_t a = at;
        for (uint8_t b : code) apu->ram[a++] = b;
        s->pc = at;
    }
    // Loads code at $0200 and runs one instruction; returns its cycles.
    uint8_t run1(std::initializer_list<uint8_t> code) {
        // Consecutive calls overwrite the code at $0200 but keep registers, flags and other RAM,
        // which lets a test chain instructions.
        load(code);
        return spc_step(s);
    }
    // Y is the high byte of the pair: Y = $12 and A = $34 give $1234.
    uint16_t ya() const { return (uint16_t)(s->y << 8 | s->a); }

    ApuState* apu = nullptr;
    SpcState* s = nullptr;
};

struct Flags {
    int n, v, h, z, c;
};

// Non-fatal EXPECTs let one failing row report all its wrong flags at once; the trace label tells
// which table it came from.
void expect_flags(const SpcState* s, Flags f, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(s->n, f.n);
    EXPECT_EQ(s->v, f.v);
    EXPECT_EQ(s->h, f.h);
    EXPECT_EQ(s->z, f.z);
    EXPECT_EQ(s->c, f.c);
}

// SetUp has already moved pc and sp away from their reset values, so this second reset has to
// bring them back. Reading s afterwards relies on reset keeping the same CPU object.
TEST_F(Spc, ResetTakesPcFromTheBootProgramVector) {
    apu_reset(apu);
    EXPECT_EQ(s->pc, 0xFFC0);
    EXPECT_EQ(s->sp, 0);
    EXPECT_EQ(spc_get_psw(s), 0);
}

TEST_F(Spc, NamedCycleCounts) {
    struct Case {
        uint8_t op;
        uint8_t cycles;
    } cases[] = {
        {0x00, 2}, {0xCF, 9}, {0x9E, 12}, {0x2F, 4}, {0x3F, 8}, {0x4F, 6}, {0x01, 8}, {0x0F, 8},
        {0x6F, 5}, {0x7F, 6}, {0xEF, 3}, {0xFF, 3}, {0xA0, 3}, {0xC0, 3}, {0x1F, 6},
    };
    // Two checks per opcode: the shared table entry and the count that spc_step really returns.
    // They are separate because a step can add cycles to the table value, as a taken conditional
    // branch does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(spc_cycle_table[c.op], c.cycles);
        fresh();
        s->x = 1; // keeps DIV away from its divide-by-zero path
        EXPECT_EQ(run1({c.op, 0x00, 0x00}), c.cycles);
    }
}

// The table holds the cost of an untaken conditional branch, and a taken one costs 2 more. BRA
// ($2F) always jumps, so its entry of 4 is already complete and it gets no extra here.
TEST_F(Spc, EveryOpcodeRunsAndReportsItsTableCount) {
    for (int op = 0; op < 256; op++) {
        SCOPED_TRACE(op);
        fresh();
        // Operands 0: every conditional branch is either untaken or has a
        // zero offset; the flags below make the plain branches untaken.
        load({(uint8_t)op, 0x00, 0x00});
        // X = 1 keeps DIV from dividing by zero, and Y = 1 makes DBNZ Y count down to 0 and fall
        // through.
        s->x = 1;
        s->y = 1;
        s->z = 0;
        s->c = 0;
        s->n = 0;
        s->v = 0;
        uint8_t expect = spc_cycle_table[op];
        bool cond_taken = false;
        // The bit number sits in the top three opcode bits, so masking with $1F catches all eight
        // forms: $E3 & $1F = $03. Direct page byte 0 holds 0, so every bit tested is clear.
        if ((op & 0x1F) == 0x03) cond_taken = false; // BBS on 0: untaken
        if ((op & 0x1F) == 0x13) cond_taken = true;  // BBC on 0: taken
        // BPL, BVC, BCC and BNE branch on a clear flag, and all four flags were cleared above, so
        // these are taken. Their counterparts on a set flag are not.
        if (op == 0x10 || op == 0x50 || op == 0x90 || op == 0xD0) cond_taken = true;
        if (op == 0x2E || op == 0xDE) cond_taken = false; // A = 0 = m
        if (op == 0x6E) cond_taken = true;                 // 0 - 1 = $FF
        if (op == 0xFE) cond_taken = false;                // Y 1 -> 0
        EXPECT_EQ(spc_step(s), expect + (cond_taken ? 2 : 0));
    }
}

// Opcodes $88, $A8 and $68 are ADC, SBC and CMP with an immediate operand. For subtraction, C and
// H mean "no borrow": $05 - $03 with C = 0 takes one more away and gives $01, with C and H both 1.
// CMP ignores the incoming carry and leaves A alone, so its result column repeats a.
TEST_F(Spc, AdcSbcCmpFlags) {
    struct Case {
        uint8_t op, a, m, c_in;
        uint8_t result;
        Flags f; // for CMP: V and H stay as preset (1)
    } cases[] = {
        {0x88, 0x0F, 0x01, 0, 0x10, {0, 0, 1, 0, 0}},
        {0x88, 0x0E, 0x01, 1, 0x10, {0, 0, 1, 0, 0}},
        {0x88, 0x7F, 0x01, 0, 0x80, {1, 1, 1, 0, 0}},
        {0x88, 0xFF, 0x01, 0, 0x00, {0, 0, 1, 1, 1}},
        {0x88, 0x80, 0x80, 0, 0x00, {0, 1, 0, 1, 1}},
        {0x88, 0x12, 0x34, 1, 0x47, {0, 0, 0, 0, 0}},
        {0xA8, 0x10, 0x01, 1, 0x0F, {0, 0, 0, 0, 1}},
        {0xA8, 0x00, 0x01, 1, 0xFF, {1, 0, 0, 0, 0}},
        {0xA8, 0x80, 0x01, 1, 0x7F, {0, 1, 0, 0, 1}},
        {0xA8, 0x05, 0x03, 0, 0x01, {0, 0, 1, 0, 1}},
        {0xA8, 0x7F, 0xFF, 1, 0x80, {1, 1, 1, 0, 0}},
        {0x68, 0x10, 0x20, 0, 0x10, {1, 1, 1, 0, 0}},
        {0x68, 0x20, 0x20, 0, 0x20, {0, 1, 1, 1, 1}},
        {0x68, 0x80, 0x01, 0, 0x80, {0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        fresh();
        s->a = c.a;
        s->c = c.c_in;
        // Presetting both to 1 shows that ADC and SBC clear them where the row says 0, and that
        // CMP does not touch them.
        s->v = s->h = 1;
        run1({c.op, c.m});
        EXPECT_EQ(s->a, c.result) << (int)c.op << " " << (int)c.a << " " << (int)c.m;
        expect_flags(s, c.f, "alu");
    }
}

TEST_F(Spc, MemoryAluFormsReadSourceThenDestination) {
    // OR dp,dp: source $10, destination $11.
    apu->ram[0x10] = 0x0F;
    // The two bytes share no bits, so $FF proves both were read, and the unchanged $10 proves
    // which one was the destination.
    apu->ram[0x11] = 0xF0;
    run1({0x09, 0x10, 0x11});
    EXPECT_EQ(apu->ram[0x11], 0xFF);
    EXPECT_EQ(apu->ram[0x10], 0x0F);
    // ADC dp,#imm: immediate first, then the destination.
    apu->ram[0x20] = 0x05;
    // The carry takes part in the memory form too: $05 + $03 + 1 = $09.
    s->c = 1;
    run1({0x98, 0x03, 0x20});
    EXPECT_EQ(apu->ram[0x20], 0x09);
    // SBC (X),(Y): destination (X) - source (Y).
    s->x = 0x30;
    s->y = 0x31;
    apu->ram[0x30] = 0x10;
    apu->ram[0x31] = 0x01;
    // C = 1 means no borrow, so this is exactly $10 - $01 = $0F. Swapped operands would give $F1.
    s->c = 1;
    run1({0xB9});
    EXPECT_EQ(apu->ram[0x30], 0x0F);
    // CMP dp,#imm writes nothing.
    apu->ram[0x40] = 0x33;
    run1({0x78, 0x33, 0x40});
    EXPECT_EQ(apu->ram[0x40], 0x33);
    EXPECT_EQ(s->z, 1);
    EXPECT_EQ(s->c, 1);
}

// H reflects the low 12 bits: $0FFF + $0001 carries out of bit 11 and sets it. In SUBW ($9A) H and
// C are 1 when there was no borrow. The incoming carry is ignored: $1000 - $0001 with C = 0 is
// $0FFF, where a borrow would make it $0FFE. CMPW ($5A) leaves YA as it was.
TEST_F(Spc, WordArithmeticHalfCarryAtBit11) {
    struct Case {
        uint8_t op;
        uint16_t ya, m;
        uint8_t c_in;
        uint16_t result;
        Flags f; // CMPW leaves V and H alone (preset 0)
    } cases[] = {
        {0x7A, 0x0FFF, 0x0000, 0, 0x0FFF, {0, 0, 0, 0, 0}},
        {0x7A, 0x0FFF, 0x0001, 0, 0x1000, {0, 0, 1, 0, 0}},
        {0x7A, 0x1000, 0x0001, 1, 0x1001, {0, 0, 0, 0, 0}}, // no carry in
        {0x7A, 0x7FFF, 0x0001, 0, 0x8000, {1, 1, 1, 0, 0}},
        {0x7A, 0xFFFF, 0x0001, 0, 0x0000, {0, 0, 1, 1, 1}},
        {0x7A, 0x8000, 0x8000, 0, 0x0000, {0, 1, 0, 1, 1}},
        {0x9A, 0x1000, 0x0001, 0, 0x0FFF, {0, 0, 0, 0, 1}},
        {0x9A, 0x0001, 0x0002, 1, 0xFFFF, {1, 0, 0, 0, 0}}, // no carry in
        {0x9A, 0x8000, 0x0001, 0, 0x7FFF, {0, 1, 0, 0, 1}},
        {0x9A, 0x1234, 0x1234, 0, 0x0000, {0, 0, 1, 1, 1}},
        {0x9A, 0x0FFF, 0x0001, 0, 0x0FFE, {0, 0, 1, 0, 1}},
        {0x5A, 0x1234, 0x1235, 0, 0x1234, {1, 0, 0, 0, 0}},
        {0x5A, 0x1234, 0x1234, 0, 0x1234, {0, 0, 0, 1, 1}},
        {0x5A, 0x8000, 0x0001, 0, 0x8000, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        fresh();
        s->a = (uint8_t)c.ya;
        s->y = (uint8_t)(c.ya >> 8);
        s->c = c.c_in;
        // Words in the direct page are stored low byte first, at $40 and $41.
        apu->ram[0x40] = (uint8_t)c.m;
        apu->ram[0x41] = (uint8_t)(c.m >> 8);
        run1({c.op, 0x40});
        EXPECT_EQ(ya(), c.result) << std::hex << (int)c.op << " " << c.ya << " " << c.m;
        expect_flags(s, c.f, "word");
    }
}

TEST_F(Spc, WordMovesAndIncrements) {
    // MOVW YA,dp: N and Z from 16 bits.
    apu->ram[0x50] = 0x00;
    // With $8000 the low byte is 0, so flags taken from A alone would give Z = 1 and N = 0.
    apu->ram[0x51] = 0x80;
    run1({0xBA, 0x50});
    EXPECT_EQ(ya(), 0x8000);
    EXPECT_EQ(s->n, 1);
    EXPECT_EQ(s->z, 0);
    // MOVW dp,YA sets no flag.
    s->n = 0;
    s->z = 1;
    s->a = 0x00;
    s->y = 0x00;
    run1({0xDA, 0x60});
    EXPECT_EQ(s->z, 1);
    // INCW / DECW: only N and Z, carry across bytes.
    apu->ram[0x70] = 0xFF;
    apu->ram[0x71] = 0x7F;
    // $7FFF + 1 = $8000 overflows as a signed word without a carry out. An ordinary addition would
    // therefore turn C to 0 and V to 1, so these presets expose any stray flag update.
    s->c = 1;
    s->v = 0;
    run1({0x3A, 0x70});
    EXPECT_EQ(apu->ram[0x70], 0x00);
    EXPECT_EQ(apu->ram[0x71], 0x80);
    EXPECT_EQ(s->n, 1);
    EXPECT_EQ(s->c, 1);
    EXPECT_EQ(s->v, 0);
    apu->ram[0x72] = 0x01;
    apu->ram[0x73] = 0x00;
    run1({0x1A, 0x72});
    EXPECT_EQ(apu->ram[0x72], 0x00);
    EXPECT_EQ(s->z, 1);
    EXPECT_EQ(s->n, 0);
}

// MUL puts Y * A into YA but derives N and Z from the high byte alone. $10 * $10 = $0100 leaves A
// = 0, yet Z is 0 because Y is 1.
TEST_F(Spc, MulTakesNzFromY) {
    struct Case {
        uint8_t y, a;
        uint16_t result;
        int n, z;
    } cases[] = {
        {0x12, 0x34, 0x03A8, 0, 0},
        {0x80, 0x02, 0x0100, 0, 0},
        {0x10, 0x10, 0x0100, 0, 0},
        {0x00, 0x05, 0x0000, 0, 1},
        {0x02, 0x80, 0x0100, 0, 0},
        {0xFF, 0xFF, 0xFE01, 1, 0},
        {0x01, 0x80, 0x0080, 0, 1}, // A = $80 but Y = 0
    };
    for (const Case& c : cases) {
        fresh();
        s->y = c.y;
        s->a = c.a;
        EXPECT_EQ(run1({0xCF}), 9);
        EXPECT_EQ(ya(), c.result);
        EXPECT_EQ(s->n, c.n) << (int)c.y << "*" << (int)c.a;
        EXPECT_EQ(s->z, c.z) << (int)c.y << "*" << (int)c.a;
    }
}

// The quotient goes to A and the remainder to Y: $1234 / $56 gives $36 remainder $10. V marks a
// quotient that does not fit in 8 bits, while N and Z follow the A that was stored. In these rows
// H is 1 exactly when the low nibble of Y is at least the low nibble of X, so $12 against $56
// gives 0. The first row pins the result of dividing by zero.
TEST_F(Spc, DivPlainDivisionAndLargeResults) {
    struct Case {
        uint16_t ya;
        uint8_t x;
        uint8_t a, y;
        int v, h, n, z;
    } cases[] = {
        {0x1234, 0x00, 0xFF, 0x34, 1, 1, 1, 0},
        {0x0200, 0x01, 0x00, 0x00, 1, 1, 0, 1},
        {0x1234, 0x56, 0x36, 0x10, 0, 0, 0, 0},
        {0xFFFF, 0x01, 0xFF, 0x00, 1, 1, 1, 0},
        {0x0A00, 0x10, 0xA0, 0x00, 0, 1, 1, 0},
        {0x00FF, 0xFF, 0x01, 0x00, 0, 0, 0, 0},
        {0x0100, 0x01, 0x00, 0x00, 1, 1, 0, 1}, // quotient $100: V set, A its low byte
    };
    for (const Case& c : cases) {
        fresh();
        s->a = (uint8_t)c.ya;
        s->y = (uint8_t)(c.ya >> 8);
        s->x = c.x;
        EXPECT_EQ(run1({0x9E}), 12);
        SCOPED_TRACE(testing::Message() << std::hex << c.ya << "/" << (int)c.x);
        EXPECT_EQ(s->a, c.a);
        EXPECT_EQ(s->y, c.y);
        EXPECT_EQ(s->v, c.v);
        EXPECT_EQ(s->h, c.h);
        EXPECT_EQ(s->n, c.n);
        EXPECT_EQ(s->z, c.z);
        EXPECT_EQ(s->x, c.x);
    }
}

// DAA ($DF) adds $60 and sets C if C was set or A is above $99, then adds 6 if H was set or the
// low nibble is above 9: $9A becomes $FA, then $00. DAS ($BE) subtracts in the same way when the
// flags are clear or those limits are exceeded: $66 with C = H = 0 becomes $06, then $00. H is
// read but never changed.
TEST_F(Spc, DecimalAdjust) {
    struct Case {
        uint8_t op, a, c, h;
        uint8_t result, c_out;
        int z;
    } cases[] = {
        {0xDF, 0x9A, 0, 0, 0x00, 1, 1},
        {0xDF, 0x15, 0, 1, 0x1B, 0, 0},
        {0xDF, 0x45, 1, 0, 0xA5, 1, 0},
        {0xDF, 0x0F, 0, 0, 0x15, 0, 0},
        {0xDF, 0x99, 0, 0, 0x99, 0, 0},
        {0xBE, 0x10, 1, 0, 0x0A, 1, 0},
        {0xBE, 0x00, 0, 1, 0xA0, 0, 0},
        {0xBE, 0x9A, 1, 1, 0x34, 0, 0},
        {0xBE, 0x25, 1, 1, 0x25, 1, 0},
        {0xBE, 0x66, 0, 0, 0x00, 0, 1},
    };
    for (const Case& c : cases) {
        fresh();
        s->a = c.a;
        s->c = c.c;
        s->h = c.h;
        EXPECT_EQ(run1({c.op}), 3);
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.op << " " << (int)c.a);
        EXPECT_EQ(s->a, c.result);
        EXPECT_EQ(s->c, c.c_out);
        EXPECT_EQ(s->h, c.h);
        EXPECT_EQ(s->z, c.z);
        EXPECT_EQ(s->n, c.result >> 7);
    }
}

// N and Z come from A minus the old memory byte, not from the value written back. Here the stored
// $3F would give N = 0, while the comparison gives N = 1. A itself is not modified.
TEST_F(Spc, TestAndSetOrClearBits) {
    s->a = 0x0F;
    apu->ram[0x0300] = 0x30;
    EXPECT_EQ(run1({0x0E, 0x00, 0x03}), 6);
    EXPECT_EQ(apu->ram[0x0300], 0x3F);
    EXPECT_EQ(s->n, 1); // $0F - $30 = $DF
    EXPECT_EQ(s->z, 0);
    EXPECT_EQ(s->a, 0x0F);
    s->a = 0x30;
    apu->ram[0x0300] = 0x30;
    run1({0x4E, 0x00, 0x03});
    EXPECT_EQ(apu->ram[0x0300], 0x00);
    EXPECT_EQ(s->z, 1);
    EXPECT_EQ(s->n, 0);
}

TEST_F(Spc, NibbleSwapAndRegisterMoves) {
    s->a = 0x1F;
    EXPECT_EQ(run1({0x9F}), 5);
    EXPECT_EQ(s->a, 0xF1);
    EXPECT_EQ(s->n, 1);
    s->a = 0x00;
    run1({0x9F});
    EXPECT_EQ(s->z, 1);
    // MOV X,SP sets N and Z; MOV SP,X sets none.
    s->sp = 0x80;
    run1({0x9D});
    EXPECT_EQ(s->x, 0x80);
    EXPECT_EQ(s->n, 1);
    // Moving 0 would set Z and clear N if this instruction touched flags, so both are preset to
    // the opposite.
    s->x = 0x00;
    s->n = 1;
    s->z = 0;
    run1({0xBD});
    EXPECT_EQ(s->sp, 0x00);
    EXPECT_EQ(s->n, 1);
    EXPECT_EQ(s->z, 0);
    // CLRV clears V and H; NOTC inverts C.
    s->v = s->h = 1;
    run1({0xE0});
    EXPECT_EQ(s->v, 0);
    EXPECT_EQ(s->h, 0);
    s->c = 0;
    EXPECT_EQ(run1({0xED}), 3);
    EXPECT_EQ(s->c, 1);
}

TEST_F(Spc, DirectPageBitsAndMemoryBitOperations) {
    // SET1 $10.5 then CLR1 $10.0.
    apu->ram[0x10] = 0x01;
    // The bit number is in the top three opcode bits: $A2 >> 5 = 5 turns $01 into $21, and $12 >>
    // 5 = 0 then clears bit 0.
    run1({0xA2, 0x10});
    EXPECT_EQ(apu->ram[0x10], 0x21);
    run1({0x12, 0x10});
    EXPECT_EQ(apu->ram[0x10], 0x20);

    // mem.bit: address $0345 bit 6 (operand $C345).
    struct Case {
        uint8_t op;
        uint8_t c_in, bit;
        uint8_t c_out;
    } cases[] = {
        {0x4A, 1, 1, 1}, {0x4A, 1, 0, 0}, {0x6A, 1, 0, 1}, {0x6A, 1, 1, 0},
        {0x0A, 0, 1, 1}, {0x0A, 0, 0, 0}, {0x2A, 0, 0, 1}, {0x2A, 1, 1, 1},
        {0x8A, 1, 1, 0}, {0x8A, 0, 1, 1}, {0xAA, 0, 1, 1}, {0xAA, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The operand splits into a bit number in its top three bits and a 13-bit address: $C345
        // is bit 6 of $0345. Bits 7 and 0 stay set around the tested bit, so picking either of
        // them by mistake would read 1 when bit 6 is 0. These opcodes change C alone, hence the
        // memory check at the end.
        apu->ram[0x0345] = (uint8_t)(c.bit << 6 | 0x81);
        s->c = c.c_in;
        run1({c.op, 0x45, 0xC3});
        EXPECT_EQ(s->c, c.c_out) << std::hex << (int)c.op << " c=" << (int)c.c_in << " bit=" << (int)c.bit;
        EXPECT_EQ(apu->ram[0x0345], (uint8_t)(c.bit << 6 | 0x81));
    }
    // The 13-bit address ignores the direct page and the bit field.
    apu->ram[0x0345] = 0x00;
    s->c = 1;
    EXPECT_EQ(run1({0xCA, 0x45, 0xC3}), 6); // MOV1 $0345.6,C
    EXPECT_EQ(apu->ram[0x0345], 0x40);
    s->c = 0;
    // The high byte $E3 selects bit 7 of the same address. Writing a 0 there must leave bit 6, set
    // just before, intact.
    run1({0xCA, 0x45, 0xE3}); // bit 7, C = 0
    EXPECT_EQ(apu->ram[0x0345], 0x40);
    run1({0xEA, 0x45, 0xE3}); // NOT1 $0345.7
    EXPECT_EQ(apu->ram[0x0345], 0xC0);
    EXPECT_EQ(s->c, 0);
}

// ASL and LSR ignore the incoming carry, while ROL and ROR shift it in: LSR of $81 with C = 1
// gives $40, but ROR of $01 with C = 1 gives $80. The bit shifted out lands in C. Rows need no
// fresh machine because A and C are the sole inputs and are set each time.
TEST_F(Spc, ShiftsAndRotates) {
    struct Case {
        uint8_t op, a, c_in, result, c_out;
    } cases[] = {
        {0x1C, 0x81, 0, 0x02, 1}, {0x5C, 0x81, 1, 0x40, 1},
        {0x3C, 0x80, 1, 0x01, 1}, {0x7C, 0x01, 1, 0x80, 1},
        {0x3C, 0x40, 0, 0x80, 0}, {0x7C, 0x02, 0, 0x01, 0},
    };
    for (const Case& c : cases) {
        s->a = c.a;
        s->c = c.c_in;
        EXPECT_EQ(run1({c.op}), 2);
        EXPECT_EQ(s->a, c.result) << std::hex << (int)c.op;
        EXPECT_EQ(s->c, c.c_out) << std::hex << (int)c.op;
        EXPECT_EQ(s->n, c.result >> 7);
    }
    // Memory form: ASL $10 (read once, write once).
    apu->ram[0x10] = 0x80;
    EXPECT_EQ(run1({0x0B, 0x10}), 4);
    EXPECT_EQ(apu->ram[0x10], 0x00);
    EXPECT_EQ(s->z, 1);
    EXPECT_EQ(s->c, 1);
}

TEST_F(Spc, AddressingWrapsWithinThePageAndAddressSpace) {
    // This setting holds for the whole test, as no fresh() follows. Code is loaded at $0400 to
    // stay clear of page 1 and of $0200, whose untouched value is checked further down.
    s->p = 1; // direct page 1, where $F0-$FF are plain RAM
    // [dp+X] with d + X = $FF: pointer high byte from $0100, not $0200.
    s->x = 0x0F;
    apu->ram[0x01FF] = 0x34;
    apu->ram[0x0100] = 0x12;
    apu->ram[0x1234] = 0x5A;
    load({0xE7, 0xF0}, 0x0400);
    spc_step(s);
    EXPECT_EQ(s->a, 0x5A);

    // dp+X wraps inside the page.
    s->x = 0x20;
    apu->ram[0x0110] = 0x77;
    load({0xF4, 0xF0}, 0x0400);
    spc_step(s);
    EXPECT_EQ(s->a, 0x77);

    // abs+X wraps at 16 bits.
    s->x = 0x20;
    apu->ram[0x0010] = 0x66;
    load({0xF5, 0xF0, 0xFF}, 0x0400);
    spc_step(s);
    EXPECT_EQ(s->a, 0x66);

    // [dp]+Y: pointer at $01FF/$0100, pointer + Y wraps at 16 bits.
    apu->ram[0x01FF] = 0xF0;
    apu->ram[0x0100] = 0xFF;
    s->y = 0x20;
    // Overwrites the $66 used above, so a stale A from the previous step cannot pass the check.
    apu->ram[0x0010] = 0x55;
    load({0xF7, 0xFF}, 0x0400);
    spc_step(s);
    EXPECT_EQ(s->a, 0x55);

    // MOVW and INCW at d = $FF take the high byte from the page's $00.
    apu->ram[0x01FF] = 0xFF;
    apu->ram[0x0100] = 0x01;
    load({0xBA, 0xFF}, 0x0400);
    spc_step(s);
    EXPECT_EQ(ya(), 0x01FF);
    // Increments the word $01FF to $0200: the low byte at $01FF becomes $00 and the carry must
    // reach the high byte at $0100.
    load({0x3A, 0xFF}, 0x0400);
    spc_step(s);
    EXPECT_EQ(apu->ram[0x01FF], 0x00);
    EXPECT_EQ(apu->ram[0x0100], 0x02);
    EXPECT_EQ(apu->ram[0x0200], 0x00); // not the next page

    // Stack: a push at SP = 0 writes $0100 and wraps SP to $FF.
    s->sp = 0x00;
    s->a = 0xAB;
    load({0x2D}, 0x0400);
    spc_step(s);
    EXPECT_EQ(apu->ram[0x0100], 0xAB);
    EXPECT_EQ(s->sp, 0xFF);
    load({0xCE}, 0x0400); // POP X at SP = $FF reads $0100
    spc_step(s);
    EXPECT_EQ(s->x, 0xAB);
    EXPECT_EQ(s->sp, 0x00);

    // The program counter wraps from $FFFF to $0000.
    apu->ram[0xFFFF] = 0xE8; // MOV A,#imm with its operand at $0000
    apu->ram[0x0000] = 0x42;
    // Sets pc directly because load() would write its code and the bytes are already in place. The
    // opcode fetch at $FFFF sees RAM since the boot program is unmapped.
    s->pc = 0xFFFF;
    spc_step(s);
    EXPECT_EQ(s->a, 0x42);
    EXPECT_EQ(s->pc, 0x0001);
}

TEST_F(Spc, BranchCycleCounts) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        // Captureless lambdas convert to this plain function pointer. They receive the machine as
        // arguments because fresh() replaces it for each row.
        void (*setup)(ApuState*, SpcState*);
        uint8_t cycles;
        // A target is the address after the instruction plus a signed offset. Offset $10 from
        // $0202 gives $0212, $FE is -2 and gives $0200, and $80 is -128 and gives $0182.
        uint16_t pc;
    } cases[] = {
        {"BEQ taken", {0xF0, 0x10}, [](ApuState*, SpcState* s) { s->z = 1; }, 4, 0x0212},
        {"BEQ untaken", {0xF0, 0x10}, [](ApuState*, SpcState* s) { s->z = 0; }, 2, 0x0202},
        {"BNE backward", {0xD0, 0xFE}, [](ApuState*, SpcState* s) { s->z = 0; }, 4, 0x0200},
        {"BRA", {0x2F, 0x80}, [](ApuState*, SpcState*) {}, 4, 0x0182},
        {"BBS taken", {0xE3, 0x10, 0x05}, [](ApuState* a, SpcState*) { a->ram[0x10] = 0x80; }, 7, 0x0208},
        {"BBS untaken", {0xE3, 0x10, 0x05}, [](ApuState* a, SpcState*) { a->ram[0x10] = 0x7F; }, 5, 0x0203},
        {"BBC taken", {0x13, 0x10, 0x05}, [](ApuState* a, SpcState*) { a->ram[0x10] = 0xFE; }, 7, 0x0208},
        {"CBNE dp taken", {0x2E, 0x10, 0x05}, [](ApuState* a, SpcState* s) { a->ram[0x10] = 1; s->a = 2; }, 7, 0x0208},
        {"CBNE dp untaken", {0x2E, 0x10, 0x05}, [](ApuState* a, SpcState* s) { a->ram[0x10] = 2; s->a = 2; }, 5, 0x0203},
        {"CBNE dp+X taken", {0xDE, 0x10, 0x05}, [](ApuState* a, SpcState* s) { s->x = 1; a->ram[0x11] = 1; s->a = 2; }, 8, 0x0208},
        {"CBNE dp+X untaken", {0xDE, 0x10, 0x05}, [](ApuState* a, SpcState* s) { s->x = 1; a->ram[0x11] = 2; s->a = 2; }, 6, 0x0203},
        {"DBNZ dp taken", {0x6E, 0x10, 0x05}, [](ApuState* a, SpcState*) { a->ram[0x10] = 2; }, 7, 0x0208},
        {"DBNZ dp untaken", {0x6E, 0x10, 0x05}, [](ApuState* a, SpcState*) { a->ram[0x10] = 1; }, 5, 0x0203},
        {"DBNZ Y taken", {0xFE, 0x05}, [](ApuState*, SpcState* s) { s->y = 0; }, 6, 0x0207},
        {"DBNZ Y untaken", {0xFE, 0x05}, [](ApuState*, SpcState* s) { s->y = 1; }, 4, 0x0202},
    };
    for (const Case& c : cases) {
        fresh();
        // The rows hold vectors, which load() does not accept, so the bytes are copied by hand;
        // fresh() has already set pc to $0200.
        for (size_t k = 0; k < c.code.size(); k++) apu->ram[kOrg + k] = c.code[k];
        c.setup(apu, s);
        EXPECT_EQ(spc_step(s), c.cycles) << c.name;
        EXPECT_EQ(s->pc, c.pc) << c.name;
    }
    // DBNZ dp writes the decremented byte back and sets no flag.
    apu->ram[0x10] = 1;
    // The decrement reaches 0, which would set Z if the instruction updated flags.
    s->z = 0;
    run1({0x6E, 0x10, 0x05});
    EXPECT_EQ(apu->ram[0x10], 0);
    EXPECT_EQ(s->z, 0);
}

// Stores read their destination once before writing, which clears a timer
// output at $FD-$FF.
TEST_F(Spc, StoresMakeADummyReadOfTheDestination) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        // True if the instruction reads $FD before writing it. MOVW reads just the low byte of its
        // destination, so at $FD it clears the output, but at $FC it writes $FD without reading
        // it.
        bool clears;
    } cases[] = {
        {"MOV dp,A", {0xC4, 0xFD}, true},
        {"MOV dp,X", {0xD8, 0xFD}, true},
        {"MOV dp,Y", {0xCB, 0xFD}, true},
        {"MOV abs,A", {0xC5, 0xFD, 0x00}, true},
        {"MOV abs,X", {0xC9, 0xFD, 0x00}, true},
        {"MOV abs+Y,A", {0xD6, 0xFC, 0x00}, true},
        {"MOV dp+X,A", {0xD4, 0xFC}, true},
        {"MOV (X),A", {0xC6}, true},
        {"MOV [dp]+Y,A", {0xD7, 0x20}, true},
        {"MOV dp,#imm", {0x8F, 0x55, 0xFD}, true},
        {"MOVW $FD,YA", {0xDA, 0xFD}, true},
        {"MOVW $FC,YA (low read only)", {0xDA, 0xFC}, false},
        {"MOV (X)+,A", {0xAF}, false},
        {"MOV dp,dp", {0xFA, 0x30, 0xFD}, false},
    };
    for (const Case& c : cases) {
        fresh();
        for (size_t k = 0; k < c.code.size(); k++) apu->ram[kOrg + k] = c.code[k];
        // Any nonzero value works: a read of $FD leaves 0, and a store without the read leaves 5.
        apu->timers[0].output = 5;
        apu->ram[0x20] = 0xFC; // pointer $00FC for [dp]+Y with Y = 1
        apu->ram[0x21] = 0x00;
        // The (X) and (X)+ forms need the full address $FD in X. The indexed forms use operand $FC
        // plus X or Y = 1 to reach the same register.
        s->x = (c.code[0] == 0xC6 || c.code[0] == 0xAF) ? 0xFD : 0x01;
        s->y = 0x01;
        s->a = 0x11;
        spc_step(s);
        EXPECT_EQ(apu->timers[0].output, c.clears ? 0 : 5) << c.name;
    }
}

TEST_F(Spc, ReadModifyWriteOnTimerOutputReadsOnce) {
    // INC $FD reads the output (clearing it) and writes RAM only.
    apu->timers[0].output = 3;
    run1({0xAB, 0xFD});
    EXPECT_EQ(apu->timers[0].output, 0);
    // 3 + 1 = 4 shows that the value read before clearing was used; incrementing a second read
    // would have left 1. The written byte lands in the RAM beneath the register and does not alter
    // the timer output.
    EXPECT_EQ(apu->ram[0xFD], 4);
}

// The flags pack from bit 7 down as N, V, P, B, H, I, Z, C, so the values set here make $AB.
TEST_F(Spc, PushAndPopPsw) {
    s->n = 1;
    s->v = 0;
    s->p = 1;
    s->b = 0;
    s->h = 1;
    s->i = 0;
    s->z = 1;
    s->c = 1;
    s->sp = 0xEF;
    EXPECT_EQ(run1({0x0D}), 4);
    EXPECT_EQ(apu->ram[0x01EF], 0xAB); // 1010 1011
    EXPECT_EQ(s->sp, 0xEE);

    // POP PSW restores all eight flags, P included: the direct page moves.
    apu->ram[0x01EF] = 0x20 | 0x40 | 0x01;
    // P starts at 0, so the later read can reach $0133 only if the pop restored it. The different
    // byte at $0033 shows up if it did not.
    s->p = 0;
    EXPECT_EQ(run1({0x8E}), 4);
    EXPECT_EQ(spc_get_psw(s), 0x61);
    apu->ram[0x0133] = 0x99;
    apu->ram[0x0033] = 0x11;
    run1({0xE4, 0x33});
    EXPECT_EQ(s->a, 0x99);
}

TEST_F(Spc, CallsAndReturns) {
    // CALL pushes the address after the instruction, high byte first.
    s->sp = 0xEF;
    // The instruction is three bytes long at $0200, so the return address is $0203: $02 goes to
    // $01EF and $03 to $01EE.
    EXPECT_EQ(run1({0x3F, 0x34, 0x12}), 8);
    EXPECT_EQ(s->pc, 0x1234);
    EXPECT_EQ(apu->ram[0x01EF], 0x02);
    EXPECT_EQ(apu->ram[0x01EE], 0x03);
    EXPECT_EQ(s->sp, 0xED);
    // The return instruction is placed at the call target, and the stack left by CALL is used as
    // it is.
    load({0x6F}, 0x1234);
    EXPECT_EQ(spc_step(s), 5);
    EXPECT_EQ(s->pc, 0x0203);
    EXPECT_EQ(s->sp, 0xEF);

    // PCALL n jumps to $FF00 + n.
    EXPECT_EQ(run1({0x4F, 0x80}), 6);
    EXPECT_EQ(s->pc, 0xFF80);
    // JMP [abs+X] reads the target at (operand + X) wrapping at 16 bits.
    s->x = 0x02;
    apu->ram[0xFFFF] = 0x78;
    apu->ram[0x0000] = 0x56;
    run1({0x1F, 0xFD, 0xFF});
    EXPECT_EQ(s->pc, 0x5678);
    // JMP abs.
    EXPECT_EQ(run1({0x5F, 0x00, 0x30}), 3);
    EXPECT_EQ(s->pc, 0x3000);
}

TEST_F(Spc, TcallAndBrkVectors) {
    for (int n = 0; n < 16; n++) {
        // Vectors run downwards from $FFDE for TCALL 0 to $FFC0 for TCALL 15. Each gets its own
        // target, $4000 + n, so a wrong vector shows up in pc.
        uint16_t vec = (uint16_t)(0xFFDE - 2 * n);
        apu->ram[vec] = (uint8_t)n;
        apu->ram[vec + 1] = 0x40;
    }
    for (int n : {0, 5, 15}) {
        s->sp = 0xEF;
        // I = 1 and B = 0 are the reverse of what BRK leaves, so a TCALL that behaved like BRK
        // would change the PSW.
        s->i = 1;
        s->b = 0;
        uint8_t psw = spc_get_psw(s);
        // The call number is the high opcode nibble: n = 5 gives $51. The instruction is one byte,
        // so $0201 is pushed.
        EXPECT_EQ(run1({(uint8_t)(n << 4 | 1)}), 8);
        EXPECT_EQ(s->pc, 0x4000 + n) << n;
        EXPECT_EQ(apu->ram[0x01EF], 0x02);
        EXPECT_EQ(apu->ram[0x01EE], 0x01);
        EXPECT_EQ(spc_get_psw(s), psw); // no flag changes
    }
    // BRK: PC, then PSW; B set, I clear; vector $FFDE like TCALL 0.
    s->sp = 0xEF;
    s->i = 1;
    s->b = 0;
    s->c = 1;
    EXPECT_EQ(run1({0x0F}), 8);
    EXPECT_EQ(s->pc, 0x4000);
    EXPECT_EQ(apu->ram[0x01EF], 0x02);
    EXPECT_EQ(apu->ram[0x01EE], 0x01);
    EXPECT_EQ(apu->ram[0x01ED], 0x05); // I and C as they were
    EXPECT_EQ(s->b, 1);
    EXPECT_EQ(s->i, 0);
    // RETI pulls PSW, then PC.
    load({0x7F}, 0x4000);
    EXPECT_EQ(spc_step(s), 6);
    EXPECT_EQ(s->pc, 0x0201);
    EXPECT_EQ(spc_get_psw(s), 0x05);
    EXPECT_EQ(s->sp, 0xEF);

    // With the boot program mapped the vectors come from it.
    apu->boot_mapped = 1;
    run1({0x01});
    EXPECT_EQ(s->pc, apu_boot_program[0x1E] | apu_boot_program[0x1F] << 8);
}

TEST_F(Spc, SleepAndStopHaltForGood) {
    for (uint8_t op : {0xEF, 0xFF}) {
        fresh();
        apu->timers[0].output = 2;
        // The two bytes after the halt opcode are MOV A,$FD. If the CPU ever ran on, that read
        // would clear the timer output and move pc; instead each further step returns 1 cycle and
        // changes neither.
        EXPECT_EQ(run1({op, 0xE4, 0xFD}), 3);
        EXPECT_EQ(s->pc, 0x0201);
        for (int k = 0; k < 4; k++) EXPECT_EQ(spc_step(s), 1);
        EXPECT_EQ(s->pc, 0x0201);
        EXPECT_EQ(apu->timers[0].output, 2);
    }
}

TEST_F(Spc, StateBlockRoundTripAndValidation) {
    s->a = 1;
    s->x = 2;
    s->y = 3;
    s->sp = 4;
    s->pc = 0x1234;
    spc_set_psw(s, 0xA5);
    uint8_t buf[kSpcStateBytes];
    StateStreamMem out;
    // The last argument picks the direction: true makes spc_save_state write the state into the
    // buffer, false makes the same function load from it.
    state_stream_mem_init(&out, buf, sizeof buf, true);
    spc_save_state(s, &out.base);
    ASSERT_FALSE(state_stream_failed(&out.base));
    // The first six bytes are A, X, Y, SP and PC with its low byte first. From byte 6 on, each
    // byte holds one flag as 0 or 1, the stopped flag among them; the four ones match the four set
    // bits of $A5.
    const uint8_t expect[kSpcStateBytes] = {1, 2, 3, 4, 0x34, 0x12, 1, 0, 0, 1, 1, 0, 1, 0, 0};
    EXPECT_EQ(0, std::memcmp(buf, expect, sizeof buf));

    SpcState before = *s;
    for (size_t k = 6; k < kSpcStateBytes; k++) {
        uint8_t bad[kSpcStateBytes];
        std::memcpy(bad, buf, sizeof bad);
        // A flag byte of 2 is neither 0 nor 1 and must fail the whole load. The block would put 1
        // into A, so A still being $77 shows that nothing is applied before the flags have been
        // checked.
        bad[k] = 2;
        StateStreamMem in;
        state_stream_mem_init(&in, bad, sizeof bad, false);
        s->a = 0x77;
        spc_save_state(s, &in.base);
        EXPECT_TRUE(state_stream_failed(&in.base)) << k;
        EXPECT_EQ(s->a, 0x77) << k;
        s->a = before.a;
    }
    // Spoils the state first so the load has something to restore. The saved block has stopped =
    // 0, so loading must also wake a halted CPU.
    s->a = 0;
    s->pc = 0;
    s->stopped = 1;
    StateStreamMem in;
    state_stream_mem_init(&in, buf, sizeof buf, false);
    spc_save_state(s, &in.base);
    EXPECT_FALSE(state_stream_failed(&in.base));
    EXPECT_EQ(s->a, 1);
    EXPECT_EQ(s->pc, 0x1234);
    EXPECT_EQ(s->stopped, 0);
    EXPECT_EQ(spc_get_psw(s), 0xA5);
}

} // namespace
