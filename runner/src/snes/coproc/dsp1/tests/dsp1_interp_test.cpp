// The DSP-1 signal-processor interpreter, on hand-assembled programs.
#include "dsp1_test_support.h"

using namespace dsp1_test;

namespace {

// A record with the program in place, reset, without the firmware search.
struct Machine {
    Dsp1State* d;
    explicit Machine(const std::vector<uint32_t>& program, const std::vector<uint16_t>& data = {}) {
        d = dsp1_create();
        for (size_t i = 0; i < program.size(); i++) d->prom[i] = program[i];
        for (size_t i = 0; i < data.size(); i++) d->drom[i] = data[i];
        d->firmware_loaded = 1;
    }
    ~Machine() { dsp1_free(d); }
    void steps(int n) {
        for (int i = 0; i < n; i++) dsp1_step(d);
    }
};

// OP with the ALU on an accumulator and P taken from the transfer value
// (P select 1), source and destination given.
uint32_t alu_op(uint32_t alu, uint32_t acc, uint32_t src, uint32_t dst = 0) {
    return op(1, alu, acc, 0, 0, 0, src, dst);
}

} // namespace

TEST(Dsp1Interp, AluResultsAndFlags) {
    struct Case {
        const char* what;
        uint32_t alu;
        uint16_t q, p;
        uint8_t carry_in; // carry of accumulator B
        uint16_t r;
        uint8_t c, ov0, z, s0;
    } cases[] = {
        {"or", 1, 0x00F0, 0x0F00, 0, 0x0FF0, 0, 0, 0, 0},
        {"and", 2, 0x00F0, 0x0F00, 0, 0x0000, 0, 0, 1, 0},
        {"xor", 3, 0xFFFF, 0x0F0F, 0, 0xF0F0, 0, 0, 0, 1},
        {"sub overflow", 4, 0x8000, 0x0001, 0, 0x7FFF, 0, 1, 0, 0},
        {"sub borrow", 4, 0x0000, 0x0001, 0, 0xFFFF, 1, 0, 0, 1},
        {"add carry out", 5, 0xFFFF, 0x0001, 0, 0x0000, 1, 0, 1, 0},
        {"add overflow", 5, 0x7FFF, 0x0001, 0, 0x8000, 0, 1, 0, 1},
        {"sub with borrow", 6, 0x0005, 0x0002, 1, 0x0002, 0, 0, 0, 0},
        {"add with carry", 7, 0x1234, 0xFFFF, 1, 0x1234, 1, 0, 0, 0},
        {"decrement", 8, 0x0000, 0x5555, 0, 0xFFFF, 1, 0, 0, 1},
        {"increment", 9, 0x7FFF, 0x5555, 0, 0x8000, 0, 1, 0, 1},
        {"not", 10, 0x00FF, 0, 0, 0xFF00, 0, 0, 0, 1},
        {"shift right", 11, 0x8001, 0, 0, 0xC000, 1, 0, 0, 1},
        {"shift left", 12, 0x8000, 0, 1, 0x0001, 1, 0, 0, 0},
        {"shift 2", 13, 0x4001, 0, 0, 0x0007, 0, 0, 0, 0},
        {"shift 4", 14, 0x1234, 0, 0, 0x234F, 0, 0, 0, 0},
        {"swap", 15, 0x1234, 0, 0, 0x3412, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TR = P; A op= TR.
        Machine m({ld(c.p, 3), alu_op(c.alu, 0, 3)});
        m.d->r.a = c.q;
        m.d->fb.c = c.carry_in;
        m.d->fa.c = 1 - c.carry_in; // the accumulator's own carry is not the input
        m.steps(2);
        EXPECT_EQ(m.d->r.a, c.r);
        EXPECT_EQ(m.d->fa.c, c.c);
        EXPECT_EQ(m.d->fa.ov0, c.ov0);
        EXPECT_EQ(m.d->fa.z, c.z);
        EXPECT_EQ(m.d->fa.s0, c.s0);
        EXPECT_EQ(m.d->fb.c, c.carry_in); // B's flags untouched
    }
}

TEST(Dsp1Interp, OverflowOneAndSignOne) {
    // An overflow sets OV1, which then stays set while OV0 is clear.
    Machine m({ld(0x7FFF, 1), ld(0x0001, 3), alu_op(5, 0, 3), alu_op(5, 0, 3)});
    m.steps(3);
    EXPECT_EQ(m.d->r.a, 0x8000);
    EXPECT_EQ(m.d->fa.ov0, 1);
    EXPECT_EQ(m.d->fa.ov1, 1);
    EXPECT_EQ(m.d->fa.s1, 1); // OV1 was clear before: S1 = S0
    m.steps(1);               // 0x8001: no new overflow
    EXPECT_EQ(m.d->fa.ov0, 0);
    EXPECT_EQ(m.d->fa.ov1, 1); // sticky while OV0 is clear
    // Source 7 gives 0x8000 - S1 of A.
    Machine n({op(0, 0, 0, 0, 0, 0, 7, 2)});
    n.d->fa.s1 = 1;
    n.steps(1);
    EXPECT_EQ(n.d->r.b, 0x7FFF);
    // A logic operation clears OV1; S1 then follows S0 again.
    Machine o({alu_op(1, 0, 0)});
    o.d->fa.ov1 = 1;
    o.d->fa.s1 = 0;
    o.d->r.a = 0x8000;
    o.steps(1);
    EXPECT_EQ(o.d->fa.ov1, 0);
    EXPECT_EQ(o.d->fa.s1, 0); // left alone: OV1 was set when the result came
}

TEST(Dsp1Interp, TransferIntoTheAluAccumulatorWins) {
    // A += TR, and the same OP moves TRB into A: A ends as TRB, flags from the sum.
    Machine m({ld(0x0001, 3), ld(0x4444, 14), op(0, 5, 0, 0, 0, 0, 0, 1)});
    m.d->r.a = 0xFFFF;
    m.d->ram[0] = 1;
    m.steps(3);
    EXPECT_EQ(m.d->r.a, 0x4444);
    EXPECT_EQ(m.d->fa.z, 1); // 0xFFFF + RAM[0] = 0
    EXPECT_EQ(m.d->fa.c, 1);
}

TEST(Dsp1Interp, PointerModifiers) {
    struct Case {
        const char* what;
        uint32_t word;
        uint16_t dp, rp;
    } cases[] = {
        {"dp low increment wraps in 4 bits", op(0, 0, 0, 1, 0, 0, 0, 0), 0x30, 0x100},
        {"dp low decrement", op(0, 0, 0, 2, 0, 0, 0, 0), 0x3E, 0x100},
        {"dp low clear", op(0, 0, 0, 3, 0, 0, 0, 0), 0x30, 0x100},
        {"dp high xor", op(0, 0, 0, 0, 0x5, 0, 0, 0), 0x6F, 0x100},
        {"rp decrement", op(0, 0, 0, 0, 0, 1, 0, 0), 0x3F, 0x0FF},
        {"dp destination ignores dp modifiers", op(0, 0, 0, 1, 0xF, 1, 3, 4), 0x77, 0x0FF},
        {"rp destination ignores rp decrement", op(0, 0, 0, 1, 0, 1, 3, 5), 0x30, 0x077},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine m({c.word});
        m.d->r.dp = 0x3F;
        m.d->r.rp = 0x100;
        m.d->r.tr = 0x0077;
        m.steps(1);
        EXPECT_EQ(m.d->r.dp, c.dp);
        EXPECT_EQ(m.d->r.rp, c.rp);
    }
    Machine z({op(0, 0, 0, 0, 0, 1, 0, 0)}); // RP wraps below 0
    z.steps(1);
    EXPECT_EQ(z.d->r.rp, 0x3FF);
}

TEST(Dsp1Interp, BranchConditions) {
    // Each pair: (code jumps when the flag is 0, code + 2 when it is 1).
    struct Case {
        uint32_t code;
        void (*set)(Dsp1State*, uint8_t);
    } cases[] = {
        {0x080, [](Dsp1State* d, uint8_t v) { d->fa.c = v; }},
        {0x084, [](Dsp1State* d, uint8_t v) { d->fb.c = v; }},
        {0x088, [](Dsp1State* d, uint8_t v) { d->fa.z = v; }},
        {0x08C, [](Dsp1State* d, uint8_t v) { d->fb.z = v; }},
        {0x090, [](Dsp1State* d, uint8_t v) { d->fa.ov0 = v; }},
        {0x094, [](Dsp1State* d, uint8_t v) { d->fb.ov0 = v; }},
        {0x098, [](Dsp1State* d, uint8_t v) { d->fa.ov1 = v; }},
        {0x09C, [](Dsp1State* d, uint8_t v) { d->fb.ov1 = v; }},
        {0x0A0, [](Dsp1State* d, uint8_t v) { d->fa.s0 = v; }},
        {0x0A4, [](Dsp1State* d, uint8_t v) { d->fb.s0 = v; }},
        {0x0A8, [](Dsp1State* d, uint8_t v) { d->fa.s1 = v; }},
        {0x0AC, [](Dsp1State* d, uint8_t v) { d->fb.s1 = v; }},
        {0x0B4, [](Dsp1State* d, uint8_t v) { d->r.siack = v; }},
        {0x0B8, [](Dsp1State* d, uint8_t v) { d->r.soack = v; }},
        {0x0BC, [](Dsp1State* d, uint8_t v) { d->r.rqm = v; }},
    };
    for (const Case& c : cases) {
        for (uint8_t v = 0; v < 2; v++) {
            for (uint32_t code : {c.code, c.code + 2}) {
                Machine m({jp(code, 0x123)});
                c.set(m.d, v);
                m.steps(1);
                bool want = (code == c.code) == (v == 0);
                EXPECT_EQ(m.d->r.pc, want ? 0x123 : 1) << std::hex << code << " flag " << (int)v;
            }
        }
    }
    struct DpCase {
        uint32_t code;
        uint16_t dp;
        bool jumps;
    } dp_cases[] = {
        {0x0B0, 0x50, true}, {0x0B0, 0x51, false}, {0x0B1, 0x51, true}, {0x0B1, 0x50, false},
        {0x0B2, 0x5F, true}, {0x0B2, 0x5E, false}, {0x0B3, 0x5E, true}, {0x0B3, 0x5F, false},
    };
    for (const DpCase& c : dp_cases) {
        Machine m({jp(c.code, 0x123)});
        m.d->r.dp = c.dp;
        m.steps(1);
        EXPECT_EQ(m.d->r.pc, c.jumps ? 0x123 : 1) << std::hex << c.code << " " << c.dp;
    }
    // Unconditional jumps, the jump through SO, and a condition that is none.
    Machine u({jp(0x100, 0x200)});
    u.steps(1);
    EXPECT_EQ(u.d->r.pc, 0x200);
    Machine u1({jp(0x101, 0x7FF)});
    u1.steps(1);
    EXPECT_EQ(u1.d->r.pc, 0x7FF);
    Machine s({jp(0x000, 0x200)});
    s.d->r.so = 0xF456;
    s.steps(1);
    EXPECT_EQ(s.d->r.pc, 0x456);
    Machine n({jp(0x0C0, 0x200)});
    n.steps(1);
    EXPECT_EQ(n.d->r.pc, 1);
    // The PC wraps at 2048 words.
    Machine w({});
    w.d->r.pc = 0x7FF;
    w.steps(1);
    EXPECT_EQ(w.d->r.pc, 0);
}

TEST(Dsp1Interp, CallReturnAndStackWrap) {
    // 0: call 10; 1: ...; 10: RT that also moves TR into B.
    std::vector<uint32_t> prog(16, 0);
    prog[0] = jp(0x140, 10);
    prog[10] = rt(op(0, 0, 0, 0, 0, 0, 3, 2));
    Machine m(prog);
    m.d->r.tr = 0xABCD;
    m.steps(1);
    EXPECT_EQ(m.d->r.pc, 10);
    EXPECT_EQ(m.d->r.sp, 1);
    EXPECT_EQ(m.d->r.stack[0], 1);
    m.steps(1);
    EXPECT_EQ(m.d->r.pc, 1);
    EXPECT_EQ(m.d->r.sp, 0);
    EXPECT_EQ(m.d->r.b, 0xABCD);

    // Seventeen nested calls: the 17th return address overwrites the first.
    std::vector<uint32_t> chain;
    for (uint32_t i = 0; i < 17; i++) chain.push_back(jp(0x141, i + 1));
    Machine c(chain);
    c.steps(17);
    EXPECT_EQ(c.d->r.sp, 1);
    EXPECT_EQ(c.d->r.stack[0], 17);
    EXPECT_EQ(c.d->r.stack[15], 16);
}

TEST(Dsp1Interp, LoadDestinationsAndMultiplier) {
    struct Case {
        uint32_t dst;
        void (*check)(const Dsp1State*);
    } cases[] = {
        {1, [](const Dsp1State* d) { EXPECT_EQ(d->r.a, 0xC0DE); }},
        {2, [](const Dsp1State* d) { EXPECT_EQ(d->r.b, 0xC0DE); }},
        {3, [](const Dsp1State* d) { EXPECT_EQ(d->r.tr, 0xC0DE); }},
        {4, [](const Dsp1State* d) { EXPECT_EQ(d->r.dp, 0xDE); }},
        {5, [](const Dsp1State* d) { EXPECT_EQ(d->r.rp, 0x0DE); }},
        {6, [](const Dsp1State* d) { EXPECT_EQ(d->r.dr, 0xC0DE); EXPECT_EQ(d->r.rqm, 1); }},
        {8, [](const Dsp1State* d) { EXPECT_EQ(d->r.so, 0xC0DE); }},
        {9, [](const Dsp1State* d) { EXPECT_EQ(d->r.so, 0xC0DE); }},
        {10, [](const Dsp1State* d) { EXPECT_EQ(d->r.k, (int16_t)0xC0DE); }},
        {11, [](const Dsp1State* d) {
             EXPECT_EQ(d->r.k, (int16_t)0xC0DE);
             EXPECT_EQ(d->r.l, 0x0777); // data ROM[RP]
         }},
        {12, [](const Dsp1State* d) {
             EXPECT_EQ(d->r.l, (int16_t)0xC0DE);
             EXPECT_EQ(d->r.k, 0x0666); // data RAM[DP | 0x40]
         }},
        {13, [](const Dsp1State* d) { EXPECT_EQ(d->r.l, (int16_t)0xC0DE); }},
        {14, [](const Dsp1State* d) { EXPECT_EQ(d->r.trb, 0xC0DE); }},
        {15, [](const Dsp1State* d) { EXPECT_EQ(d->ram[0x05], (int16_t)0xC0DE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dst);
        std::vector<uint16_t> data(4, 0);
        data[3] = 0x0777;
        Machine m({ld(0xC0DE, c.dst)}, data);
        m.d->r.rp = 3;
        m.d->r.dp = 0x05;
        m.d->ram[0x45] = 0x0666;
        m.steps(1);
        c.check(m.d);
        EXPECT_EQ(m.d->r.pc, 1);
    }
    // Status word through destination 7: RQM and DRS stay.
    Machine s({ld(0x0000, 7), ld(0xFFFF, 7)});
    s.d->r.rqm = 1;
    s.d->r.drs = 1;
    s.steps(1);
    EXPECT_EQ(s.d->r.rqm, 1);
    EXPECT_EQ(s.d->r.drs, 1);
    s.d->r.rqm = 0;
    s.d->r.drs = 0;
    s.steps(1);
    EXPECT_EQ(s.d->r.rqm, 0);
    EXPECT_EQ(s.d->r.drs, 0);
    EXPECT_EQ(s.d->r.drc, 1);
    EXPECT_EQ(s.d->r.p0, 1);
    EXPECT_EQ(s.d->r.usf1, 1);

    // The multiplier follows K and L after every instruction.
    Machine k({ld(0x4000, 10), ld(0x4000, 13)});
    k.steps(2);
    EXPECT_EQ(k.d->r.m, 0x2000);
    EXPECT_EQ(k.d->r.n, 0);
    Machine neg({ld(0x8000, 10), ld(0x7FFF, 13), op(2, 5, 1, 0, 0, 0, 0, 0), op(3, 5, 0, 0, 0, 0, 0, 0)});
    neg.steps(4);
    // -32768 x 32767 = -0x3FFF8000: M = -0x7FFF, N = 0 (low word of the doubled product).
    EXPECT_EQ(neg.d->r.m, (int16_t)0x8001);
    EXPECT_EQ(neg.d->r.n, 0);
    EXPECT_EQ(neg.d->r.b, 0x8001); // B += M (P select 2)
    EXPECT_EQ(neg.d->r.a, 0x0000); // A += N (P select 3)

    // Sources: DR through source 8 sets RQM, through 9 does not.
    Machine src({op(0, 0, 0, 0, 0, 0, 9, 1), op(0, 0, 0, 0, 0, 0, 8, 2), op(0, 0, 0, 0, 0, 0, 10, 3)});
    src.d->r.dr = 0x5151;
    src.steps(1);
    EXPECT_EQ(src.d->r.a, 0x5151);
    EXPECT_EQ(src.d->r.rqm, 0);
    src.steps(1);
    EXPECT_EQ(src.d->r.b, 0x5151);
    EXPECT_EQ(src.d->r.rqm, 1);
    src.steps(1);
    EXPECT_EQ(src.d->r.tr, 0x8000); // the status word with RQM
    EXPECT_EQ(dsp1_cycle_count(src.d), 3u);
}
