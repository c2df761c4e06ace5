// The routine generator on small synthetic routine files: the body it makes
// (widths, blocks, charges, flow), the faults it refuses with file:line, and
// the build check of a stale or hand-edited body.
#include "listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using listing::LabelRow;
using listing::Result;
using listing::SourceFile;

// The label list that the tests in this file generate and check against. A row's variants decide
// which functions a routine gets and the widths it starts with: M0 is a 16-bit and M1 an 8-bit
// accumulator, and a row with two variants, such as CODE_80A4FD, gives two functions. Several rows
// are here just as call, jump or fall-through targets. Adding a row can turn a refusal into a
// success: the fault cases need $80:9000, $80:A300 and CODE_80FFFF to stay out of the list.
const std::vector<LabelRow> kLabels = {
    {0x80A100, "CODE_80A100", {"M0X0"}}, {0x808020, "CODE_808020", {"M0X0"}},
    {0x80A130, "CODE_80A130", {"M0X0"}}, {0x80A200, "CODE_80A200", {"M1X0"}},
    {0x80A210, "CODE_80A210", {"M0X0"}}, {0x80C5C0, "CODE_80C5C0", {"M0X0"}},
    {0x80C5D0, "CODE_80C5D0", {"M0X0"}}, {0x80A20D, "CODE_80A20D", {"M1X0"}},
    {0x80A4FD, "CODE_80A4FD", {"M0X0", "M1X0"}}, {0x80A500, "CODE_80A500", {"M0X0", "M1X0"}},
    {0x80A501, "CODE_80A501", {"M0X0"}},
};

std::string file(const std::string& listing) {
    return "// A routine.\n//\n// precision: instruction\n//\n" + listing + "#include \"recomp_labels.h\"\n\n" +
           listing::kGeneratedMarker + "\n";
}

// The body the generator makes, or its errors.
std::string generate(const std::string& path, const std::string& text, std::string* errors = nullptr) {
    // Parsing and generating add to one list, so a fault found in either step reaches the test,
    // those of the parse first.
    std::vector<std::string> errs;
    // The path matters as much as the text: the routine's label, and through kLabels its variants,
    // follow from the file name, so a test that uses another routine has to pass another path.
    listing::FileInfo f = listing::parse_file({path, text}, errs);
    std::string body = listing::generate_body(f, kLabels, errs);
    std::string e;
    // One message per line, so that a test can look for a single message with has() whatever else
    // was reported.
    for (const std::string& x : errs) e += x + "\n";
    // A caller that passes a string takes over the judging of errors, and the string is
    // overwritten even when there are none. A caller that passes nothing demands a faultless run:
    // an error then fails the test, yet the body is still returned, because EXPECT_EQ does not
    // stop the function.
    if (errors) *errors = e;
    else EXPECT_EQ(e, "");
    return body;
}

// A plain substring search: it says nothing about how often or in which order parts occur. Where
// order or adjacency matters, the expected part spans several lines with its newlines and
// indentation, or the test compares positions itself.
bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The kit guide's worked example: calls, a conditional branch, a tail jump.
const std::string kExample = file(R"(//   $80:A100  A5 10        LDA $10
//   $80:A102  8D 23 1B     STA $1B23
//   $80:A105  20 20 80     JSR $8020
//   $80:A108  C9 00 00     CMP #$0000
//   $80:A10B  D0 03        BNE $A110
//   $80:A10D  4C 30 A1     JMP $A130
//   $80:A110  60           RTS
)");

// The routine splits into four blocks. The JSR ends the first, since flow comes back at $80:A108;
// the BNE ends the second; the JMP at $80:A10D stands alone; and $80:A110 starts a block because
// the branch lands there: the byte after BNE is $80:A10D, plus 3 gives $80:A110.
TEST(RoutineGen, TheWorkedExampleGivesItsBlocksChargesAndFlow) {
    std::string b = generate("game/80/CODE_80A100.cpp", kExample);
    // A KIT_BLOCK names the opcodes of its whole block, here 0xA5, 0x8D and 0x20 for LDA, STA and
    // JSR. kit_branch is given the address of the block, 0x80A108, and not that of the BNE at
    // $80:A10B, while KIT_JSR and KIT_JMP carry the address of their own instruction.
    for (const char* part : {
             "int CODE_80A100_M0X0(RecompCpu* cpu) {",
             "KIT_PROLOGUE(\"CODE_80A100_M0X0\", 0x80A100);",
             "KIT_BLOCK(0x80A100, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x20}));",
             "kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A100, 0x10)));",
             "kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);",
             "KIT_JSR(lbl::CODE_808020, 0x80A105);",
             "KIT_BLOCK(0x80A108, kit_cycles(kW16, kW16, {0xC9, 0xD0}));",
             "if (kit_branch(cpu, 0x80A108, !cpu->flag_z)) goto block_A110;",
             "KIT_BLOCK(0x80A10D, kit_cycles(kW16, kW16, {0x4C}));",
             "KIT_JMP(lbl::CODE_80A130, 0x80A10D);",
             "block_A110:\n    KIT_BLOCK(0x80A110, kit_cycles(kW16, kW16, {0x60}));",
             "KIT_RTS(0x80A110);",
             "// $80:A102  STA $1B23",
         })
        EXPECT_TRUE(has(b, part)) << part << "\n" << b;
    // The dispatch scan finds the variant the generator defines.
    std::string label, variant;
    // The text is cut so that it begins at the definition, because the scan wants "int" at the
    // very start, as the indented line below shows. The call fills label and variant, which have
    // to be read before the next calls are handed the same two strings.
    EXPECT_TRUE(listing::variant_definition(b.substr(b.find("int CODE_80A100")), label, variant));
    EXPECT_EQ(label + "_" + variant, "CODE_80A100_M0X0");
    EXPECT_FALSE(listing::variant_definition("    int CODE_80A100_M0X0(RecompCpu* cpu)", label, variant));
    // M takes 0 or 1, so M2X0 is no variant name even though the rest of the line has the right
    // shape.
    EXPECT_FALSE(listing::variant_definition("int CODE_80A100_M2X0(RecompCpu* cpu)", label, variant));
}

// Width tracking, block derivation and the annotations that work, as cases.
TEST(RoutineGen, WidthsBlocksAndAnnotations) {
    // One listing and the pieces of code its body must contain. The name is what a failure prints,
    // so it states the rule that the case holds.
    struct Case {
        const char* name;
        // Chooses the routine and with it the starting widths: CODE_80A100.cpp starts with a
        // 16-bit accumulator, while CODE_80A200.cpp and CODE_80A20D.cpp start with an 8-bit one.
        // The first address of the listing matches the label in the path.
        const char* path;
        // Instruction lengths fix the addresses expected in the parts. In the gap case the JSL at
        // $80:A100 is four bytes long, so the interpreter takes over at $80:A104 and hands back at
        // the listed $80:A107; the JSR at $80:A109 is three bytes long, so the second gap starts
        // at $80:A10C and runs into the label at $80:A130.
        std::string listing;
        // All of them must occur, in no checked order. A part that holds a newline also pins what
        // directly follows what, which is how the cases show that a host call, mend or hold comes
        // before the KIT_BLOCK of its line.
        std::vector<std::string> parts;
    };
    // In the first case the block is charged in three runs, since an instruction is charged with
    // the widths it starts with: SEP still at 16 bits, LDA #$01 and REP at 8, the rest at 16
    // again. In the loop case the operand FD at $80:A20E means 3 back from $80:A210, so the branch
    // goes to $80:A20D. In the long call PHK and PEA have pushed 1 + 2 bytes, so the stack pointer
    // goes up by 3 before the JSL stands in for them, at $A107 - 4 = $A103.
    const Case cases[] = {
        {"SEP and REP change the widths; a block mixes them",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  E2 20        SEP #$20\n//   $80:A102  A9 01        LDA #$01\n"
         "//   $80:A104  C2 20        REP #$20\n//   $80:A106  A9 01 00     LDA #$0001\n//   $80:A109  60           RTS\n",
         {"KIT_BLOCK(0x80A100, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0xC2}) + "
          "kit_cycles(kW16, kW16, {0xA9, 0x60}));",
          "kit_lda8(cpu, 0x01);", "kit_lda16(cpu, 0x0001);"}},
        {"the variant's widths come from labels.tsv; PHP/PLP pair",
         "game/80/CODE_80A200.cpp",
         "//   $80:A200  08           PHP\n//   $80:A201  C2 20        REP #$20\n//   $80:A203  A9 01 00     LDA #$0001\n"
         "//   $80:A206  28           PLP\n//   $80:A207  A9 02        LDA #$02\n//   $80:A209  60           RTS\n",
         {"int CODE_80A200_M1X0(RecompCpu* cpu) {", "kit_lda16(cpu, 0x0001);", "kit_lda8(cpu, 0x02);"}},
        {"a block and a cycles annotation; indexed reads charge, stores do not",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  BD 00 10     LDA $1000,X\n//   $80:A103  99 00 20     STA $2000,Y  // block // cycles 12\n"
         "//   $80:A106  60           RTS\n",
         {"kit_abs_x_rd(cpu, 0x80A100, 0x1000)", "KIT_BLOCK(0x80A103, kit_cycles(kW16, kW16, {0x99, 0x60}));",
          "kit_wr16(cpu, kit_abs_y(cpu, 0x2000), cpu->a);"}},
        {"a widths annotation after a call; a table call with its targets on a continuation line",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  FC C0 C5     JSR ($C5C0,X)\n//                          // targets CODE_80C5C0 CODE_80C5D0\n"
         "//   $80:A103  22 20 80 80  JSL $80:8020  // widths m8 x16\n//   $80:A107  A9 01        LDA #$01\n"
         "//   $80:A109  6B           RTL\n",
         {"KIT_JSR_TABLE(0x80A100, 0xC5C0, lbl::CODE_80C5C0, lbl::CODE_80C5D0);",
          "KIT_BLOCK(0x80A107, kit_cycles(kW8, kW16, {0xA9, 0x6B}));", "KIT_RTL(0x80A109);"}},
        {"a call by index: the label of X / 2 with no table word read",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  FC C0 C5     JSR ($C5C0,X)  // by_index\n//                          // targets CODE_80C5C0 CODE_80C5D0\n"
         "//   $80:A103  60           RTS\n",
         {"KIT_JSR_INDEXED(0x80A100, lbl::CODE_80C5C0, lbl::CODE_80C5D0);"}},
        {"falling into the next label is its tail jump; a loop back is a goto",
         "game/80/CODE_80A20D.cpp",
         "//   $80:A20D  CA           DEX\n//   $80:A20E  D0 FD        BNE $A20D\n",
         {"block_A20D:\n    KIT_BLOCK(0x80A20D, kit_cycles(kW8, kW16, {0xCA, 0xD0}));",
          "if (kit_branch(cpu, 0x80A20D, !cpu->flag_z)) goto block_A20D;",
          "KIT_JMP(lbl::CODE_80A210, 0x80A20E);"}},
        {"the pointers of indirect jumps are read with the operand's high byte on the data bus",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  FC C0 C5     JSR ($C5C0,X)\n//   $80:A103  D0 03        BNE $A108\n"
         "//   $80:A105  6C 7C 1A     JMP ($1A7C)\n//   $80:A108  7C 00 A2     JMP ($A200,X)\n",
         {"KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0xC5C0>(cpu), 0x80A100);",
          "uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x1A7C>(cpu);",
          "KIT_JMP_OTHER(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0xA200>(cpu), 0x80A108);"}},
        {"a block move can stop inside itself: it yields at its own address; flags before it stay computed",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  A9 01 00     LDA #$0001\n//   $80:A103  54 7E 7F     MVN $7F,$7E\n"
         "//   $80:A106  A9 02 00     LDA #$0002\n//   $80:A109  60           RTS\n",
         {"kit_lda16(cpu, 0x0001);", "KIT_MVN(0x80A103, 0x80A100, 0x7E, 0x7F);"}},
        {"a host call comes before its instruction, and before the block's yield test where a block starts",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  D0 01        BNE $A103\n//   $80:A102  1A           INC A\n"
         "//   $80:A103  3A           DEC A  // host column_select\n//   $80:A104  1A           INC A  // host other\n"
         "//   $80:A105  60           RTS\n",
         {"block_A103:\n    kit_host_hook(cpu, host_call::column_select);\n    kit_host_resume_mark(0x80A103);\n"
          "    KIT_BLOCK(0x80A103,",
          "    kit_host_resume_mark(0);\n    kit_dec_a16(cpu);",
          "kit_dec_a16(cpu);", "kit_host_hook(cpu, host_call::other);\n    kit_inc_a16(cpu);"}},
        {"a host value stands in for an immediate, in either width; flags before it are all computed",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  38           SEC\n//   $80:A101  E9 20 00     SBC #$0020  // host_value screen_left\n"
         "//   $80:A104  E2 20        SEP #$20\n//   $80:A106  A9 10        LDA #$10\n"
         "//                          // host_value count\n//   $80:A108  60           RTS\n",
         {"kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_left, 0x0020));",
          "kit_lda8(cpu, static_cast<uint8_t>(kit_host_value(cpu, host_call::count, 0x10)));"}},
        {"a partial listing: a branch into the gap after the listed blocks goes to the interpreter",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  A5 10        LDA $10\n//   $80:A102  F0 04        BEQ $A108  // interpret\n"
         "//   $80:A104  60           RTS\n//\n//   $80:A10C  60           RTS\n",
         {"if (kit_branch(cpu, 0x80A100, cpu->flag_z)) KIT_JMP_OTHER(0x80A108, 0x80A102);", "KIT_RTS(0x80A104);"}},
        {"a gap the flow runs through: the interpreter hands back at a listed block, or runs into a label",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  22 20 80 80  JSL $80:8020  // interpret $A107\n//\n"
         "//   $80:A107  E2 20        SEP #$20\n//   $80:A109  20 20 80     JSR $8020  // interpret $A130\n",
         {"KIT_INTERPRET_GAP(0x80A104, 0x80A107, 0, block_A107); // the interpreter runs $80:A104 on and hands back at "
          "$80:A107",
          "block_A107:\n    KIT_BLOCK(0x80A107, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x20}));",
          "KIT_INTERPRET_GAP_INTO(0x80A10C, lbl::CODE_80A130);"}},
        {"a routine that leaves its work to the interpreter under the scheduler stops at its entry",
         "game/80/CODE_80A100.cpp", "//   $80:A100  A5 10        LDA $10  // yield_at_entry\n//   $80:A102  60           RTS\n",
         {"KIT_PROLOGUE(\"CODE_80A100_M0X0\", 0x80A100);\n    KIT_YIELD_AT_ENTRY_IF_SCHEDULED();\n"}},
        {"a mend: its site and target start blocks, the test comes before the site's yield test",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  20 20 80     JSR $8020\n//   $80:A103  A9 01 00     LDA #$0001  // mend spawn_failed $A109\n"
         "//   $80:A106  8D 00 10     STA $1000\n//   $80:A109  9C 02 10     STZ $1002\n//   $80:A10C  60           RTS\n",
         {"    if (mend::spawn_failed(cpu)) goto block_A109;",
          "goto block_A109; // mend spawn_failed\n    KIT_BLOCK(0x80A103, kit_cycles(kW16, kW16, {0xA9, 0x8D}));",
          "block_A109:\n    KIT_BLOCK(0x80A109, kit_cycles(kW16, kW16, {0x9C, 0x60}));"}},
        {"a host branch: a non-zero host answer sends the flow to its target before the site's yield test",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  A5 10        LDA $10  // host_branch fixup $A104\n//   $80:A102  85 12        STA $12\n"
         "//   $80:A104  9C 02 10     STZ $1002\n//   $80:A107  60           RTS\n",
         {"    if (kit_host_value(cpu, host_call::fixup, 0) != 0) goto block_A104; // host_branch fixup\n"
          "    KIT_BLOCK(0x80A100, kit_cycles(kW16, kW16, {0xA5, 0x85}));",
          "block_A104:\n    KIT_BLOCK(0x80A104, kit_cycles(kW16, kW16, {0x9C, 0x60}));"}},
        {"a long call made of PHK, PEA and JML [abs]: a listed target called as the JSL four bytes before the return",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  4B           PHK\n//   $80:A101  F4 06 A1     PEA $A106\n"
         "//   $80:A104  DC 7A 00     JML [$007A]  // long_call $A107\n//                          // targets CODE_80A130\n"
         "//   $80:A107  60           RTS\n",
         {"uint32_t t_ = kit_pointer_long<0x007A>(cpu);",
          "case 0x80A130: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_80A130>(cpu, 0x80A103); break;",
          "default: r_ = kit_call_interp(cpu, t_, 0x80A104, 3); break;",
          "    goto block_A107;\n\nblock_A107:"}},
        {"a mend to a label of the bank jumps there, handing the frame on",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  20 20 80     JSR $8020\n//   $80:A103  A9 01 00     LDA #$0001  // mend spawn_failed $A130\n"
         "//   $80:A106  60           RTS\n",
         {"    if (mend::spawn_failed(cpu)) KIT_JMP(lbl::CODE_80A130, 0x80A103);"}},
        {"a held call: a host value before the call holds the barrier while it runs, a hook follows its return",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  A5 10        LDA $10\n//   $80:A102  22 20 80 80  JSL $80:8020  // hold_if begin  // host_after end\n"
         "//   $80:A106  60           RTS\n",
         {"    {\n        KitBarrierHold hold_;\n"
          "        if (kit_host_value(cpu, host_call::begin, 0)) hold_.enter(); // hold_if begin\n"
          "        KIT_JSL(lbl::CODE_808020, 0x80A102);",
          "// $80:A102  JSL $80:8020\n    }\n    kit_host_hook(cpu, host_call::end);",
          "// host_after end\n\n    KIT_BLOCK(0x80A106,"}},
        {"a pair around a call: the second half after any return, and before a yield at the call's block",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  20 20 80     JSR $8020\n//   $80:A103  A5 10        LDA $10\n"
         "//   $80:A105  20 20 80     JSR $8020  // host_around inject restore\n//   $80:A108  60           RTS\n",
         {"    if (kit_yield_due(cpu)) kit_host_hook(cpu, host_call::restore); // host_around: before a yield\n"
          "    KIT_BLOCK(0x80A103, kit_cycles(kW16, kW16, {0xA5, 0x20}));",
          "    {\n        kit_host_hook(cpu, host_call::inject);",
          "        int r_ = kit_jsr<lbl::CODE_808020>(cpu, 0x80A105);",
          "        kit_host_hook(cpu, host_call::restore);",
          "non-local return\n        KIT_RESULT_UP(r_);\n    }\n"}},
        {"a host value before a block, a hold from a block start until the routine returns",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  D0 01        BNE $A103\n//   $80:A102  6B           RTL\n"
         "//   $80:A103  A5 10        LDA $10  // host_ask shift_begin 1  // hold_if shift_active\n"
         "//   $80:A105  6B           RTL\n",
         {"int CODE_80A100_M0X0(RecompCpu* cpu) {\n    KitBarrierHold routine_hold_;",
          "block_A103:\n    kit_host_value(cpu, host_call::shift_begin, 1);",
          "    if (kit_host_value(cpu, host_call::shift_active, 0)) routine_hold_.enter(); // hold_if shift_active\n"
          "    KIT_BLOCK(0x80A103,"}},
        {"a host value that may send the flow to other labels in place of the instruction",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  A5 10        LDA $10\n//   $80:A102  6B           RTL  // host_jump shift_end CODE_80A130 CODE_80A210\n",
         {"    switch (kit_host_value(cpu, host_call::shift_end, 0)) {",
          "    case 0: break;\n    case 1: KIT_JMP(lbl::CODE_80A130, 0x80A102);\n"
          "    default: KIT_JMP(lbl::CODE_80A210, 0x80A102);\n    }\n    KIT_RTL(0x80A102);"}},
        {"a host value of A before a branch; combines before and after an ORA, with A kept from an earlier line",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  E5 50        SBC $50\n//   $80:A102  30 07        BMI $A10B  // host_load rebase\n"
         "//   $80:A104  A5 10        LDA $10\n"
         "//   $80:A106  19 00 00     ORA $0000,Y  // host_combine merge $76 #$0000  // host_combine_after merge2 A@$A100\n"
         "//   $80:A109  85 12        STA $12\n//   $80:A10B  60           RTS\n",
         {"    uint16_t host_a_A100 = 0;",
          "// $80:A100  SBC $50\n    host_a_A100 = static_cast<uint16_t>(cpu->a);\n"
          "    if (const uint16_t v_ = static_cast<uint16_t>(kit_host_value(cpu, host_call::rebase, "
          "static_cast<uint16_t>(cpu->a))); v_ != static_cast<uint16_t>(cpu->a)) kit_lda16(cpu, v_);",
          "    if (kit_host_combine_set_up(host_call::merge)) cpu->a = kit_host_combine(cpu, host_call::merge, "
          "static_cast<uint16_t>(cpu->a), kit_rd16(cpu, kit_dp(cpu, 0x76)), 0x0000, static_cast<uint16_t>(cpu->a));",
          "        const uint16_t a_ = static_cast<uint16_t>(cpu->a);\n"
          "        const uint16_t m_ = kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A104, 0x0000));\n"
          "        kit_ora16(cpu, m_);",
          "        if (kit_host_combine_set_up(host_call::merge2)) cpu->a = kit_host_combine(cpu, host_call::merge2, a_, "
          "m_, host_a_A100, static_cast<uint16_t>(cpu->a));"}},
        {"a data table inside the routine is listed and skipped; table targets over several lines",
         "game/80/CODE_80A100.cpp",
         "//   $80:A100  7C 04 A1     JMP ($A104,X)  // targets CODE_80C5C0\n"
         "//                          // targets CODE_80C5D0\n"
         "//   $80:A103  60           RTS\n//   $80:A104  C0 C5 D0 C5  .db\n//   $80:A108  60           RTS\n",
         {"KIT_JMP_TABLE(0x80A100, 0xA104, lbl::CODE_80C5C0, lbl::CODE_80C5D0);"}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, including one raised inside generate(), which
        // would otherwise point just at the helper.
        SCOPED_TRACE(c.name);
        // No error string is passed, so a case also fails on any complaint of the generator. That
        // makes the annotations part of the check: "cycles 12" in the indexed case has to equal
        // the block's own count, 6 for the 16-bit STA $2000,Y and 6 for the RTS.
        std::string b = generate(c.path, file(c.listing));
        // The whole body is printed with a missing part, as a mismatch is often a small difference
        // in a line that is there.
        for (const std::string& p : c.parts) EXPECT_TRUE(has(b, p)) << p << "\n" << b;
    }
}

// The dead-flag pass: a flag set again later before anything reads it is not
// computed; reads (ADC's carry), barriers (PHP, REP) and the routine's exits
// keep flags live.
TEST(RoutineGen, FlagsSetAgainBeforeAnyReadAreLeftOut) {
    // One straight run of code in which each kind of event meets a flag: a later set, a read of
    // one flag (ADC takes C), a barrier that needs them all (PHP, REP) and the exit. INX and TSB
    // occur twice on purpose: once followed by an LDY that sets N and Z again, once followed by
    // the RTS, so the same instruction gets different flag masks.
    std::string text = file("//   $80:A210  A9 01 00     LDA #$0001\n//   $80:A213  A2 02 00     LDX #$0002\n"
                            "//   $80:A216  C9 03 00     CMP #$0003\n//   $80:A219  69 04 00     ADC #$0004\n"
                            "//   $80:A21C  0A           ASL A\n//   $80:A21D  08           PHP\n"
                            "//   $80:A21E  E8           INX\n//   $80:A21F  0C 00 10     TSB $1000\n"
                            "//   $80:A222  A0 06 00     LDY #$0006\n//   $80:A225  C2 10        REP #$10\n"
                            "//   $80:A227  E8           INX\n//   $80:A228  0C 00 10     TSB $1000\n"
                            "//   $80:A22B  60           RTS\n");
    // The steps of generate() are written out here because this test also needs the count of dead
    // flags, which the helper does not pass on.
    std::vector<std::string> errs;
    listing::FileInfo f = listing::parse_file({"game/80/CODE_80A210.cpp", text}, errs);
    // Receives the number of single flags left out, not of instructions. The pointer is optional;
    // the second half of this test and the helper do without it.
    int dead = 0;
    std::string b = listing::generate_body(f, kLabels, errs, &dead);
    // front() on an empty vector would be undefined, but the text after an expectation is
    // evaluated just when it fails, and then there is an error to show. The other uses of
    // errors.front() in this file rest on the same rule.
    EXPECT_TRUE(errs.empty()) << errs.front();
    // The template argument names the flags that are still computed. An instruction without one
    // computes all it sets, as ASL does before the PHP and LDY before the REP.
    for (const char* part : {
             "kit_lda16<kNoFlags>(cpu, 0x0001);",          // N, Z set again by LDX
             "kit_ldx16<kNoFlags>(cpu, 0x0002);",          // and by CMP
             "kit_cmp16<kFlagC>(cpu, 0x0003);",            // ADC reads C
             "kit_adc16<kFlagV>(cpu, 0x0004);",            // ASL sets N, Z, C again
             "kit_asl_a16(cpu);",                          // PHP reads them all
             "kit_inx16<kNoFlags>(cpu);",                  // TSB sets Z, LDY N and Z
             "kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x1000));",
             "kit_ldy16(cpu, 0x0006);",                    // REP packs P
             "kit_inx16<kFlagN>(cpu);",                    // Z set again by TSB; N live at the end
             "kit_tsb16(cpu, kit_abs(cpu, 0x1000));",
         })
        EXPECT_TRUE(has(b, part)) << part << "\n" << b;
    // The terms follow the instructions in order: LDA, LDX and CMP lose N and Z; ADC loses N, Z
    // and C and keeps V; the first INX loses N and Z; the first TSB loses Z; the second INX loses
    // Z and keeps N. That makes 13. ASL, LDY and the last TSB lose nothing.
    EXPECT_EQ(dead, 2 + 2 + 2 + 3 + 2 + 1 + 1);

    // Across blocks: the flags live at a block's end are those a block it
    // goes on to reads before setting them (here only V, which CMP leaves);
    // where the flow leaves the blocks (the RTS) every flag is live.
    text = file("//   $80:A210  A9 01 00     LDA #$0001\n//   $80:A213  F0 03        BEQ $A218\n"
                "//   $80:A215  A2 02 00     LDX #$0002\n//   $80:A218  C9 03 00     CMP #$0003\n"
                "//   $80:A21B  60           RTS\n");
    // The list is reused, so it is emptied first; the check after the second run then speaks for
    // that run alone.
    errs.clear();
    f = listing::parse_file({"game/80/CODE_80A210.cpp", text}, errs);
    // The BEQ at $80:A213 reads Z, so LDA must compute Z. N is dropped because both ways on set it
    // before reading it: LDX at $80:A215 on the fall-through, CMP at $80:A218 on the branch. LDX
    // loses both flags to that CMP in the block after it, and CMP keeps all of its flags for the
    // RTS.
    b = listing::generate_body(f, kLabels, errs);
    EXPECT_TRUE(errs.empty()) << errs.front();
    for (const char* part : {"kit_lda16<kFlagZ>(cpu, 0x0001);", "kit_ldx16<kNoFlags>(cpu, 0x0002);",
                             "kit_cmp16(cpu, 0x0003);"})
        EXPECT_TRUE(has(b, part)) << part << "\n" << b;
}

// A mend site inside a block starts no block: KIT_BLOCK charges the
// instructions before the first site, each site asks its mend and then
// charges its stretch without a yield test (a host call on its line after
// that; a host value within its instruction); the documented count and the
// build check take the whole block.
TEST(RoutineGen, AMendInsideABlockSplitsItsChargeWithoutAYieldTest) {
    // The four instructions up to $80:A109 are one block of 3 + 5 + 5 + 3 = 16 cycles at 16-bit
    // widths, which is what "cycles 16" documents. The mends stand on the second, third and
    // fourth, so the block has three sites and four separate charges. $80:A10C is the target of
    // all three and therefore does start a block.
    const std::string text = file("//   $80:A100  A9 01 00     LDA #$0001  // cycles 16\n"
                                  "//   $80:A103  8D 00 10     STA $1000  // mend spawn_failed $A10C\n"
                                  "//   $80:A106  8D 02 10     STA $1002  // mend zero_link $A10C  // host column_select\n"
                                  "//   $80:A109  A9 02 00     LDA #$0002  // mend spawn_failed $A10C  // host_value count\n"
                                  "//   $80:A10C  60           RTS\n");
    std::string b = generate("game/80/CODE_80A100.cpp", text);
    // The order is the point of this list: ask the mend, charge the stretch, make the host call,
    // run the instruction. If the charge came before the mend's test, a run that leaves for
    // block_A10C would pay for an instruction it skips. The kit_charge lines all carry 0x80A100,
    // the start of the block, and not the address of their site.
    const char* const in_order[] = {
        "    KIT_BLOCK(0x80A100, kit_cycles(kW16, kW16, {0xA9}));",
        "    kit_lda16(cpu, 0x0001);", // a mend may read every flag
        "    if (mend::spawn_failed(cpu)) goto block_A10C;",
        "    kit_charge(cpu, 0x80A100, kit_cycles(kW16, kW16, {0x8D}));",
        "    kit_wr16(cpu, kit_abs(cpu, 0x1000), cpu->a);",
        "    if (mend::zero_link(cpu)) goto block_A10C;",
        "    kit_charge(cpu, 0x80A100, kit_cycles(kW16, kW16, {0x8D}));",
        "    kit_host_hook(cpu, host_call::column_select);",
        "    kit_wr16(cpu, kit_abs(cpu, 0x1002), cpu->a);",
        "    if (mend::spawn_failed(cpu)) goto block_A10C;",
        "    kit_charge(cpu, 0x80A100, kit_cycles(kW16, kW16, {0xA9}));",
        "    kit_lda16(cpu, kit_host_value(cpu, host_call::count, 0x0002));",
        "block_A10C:\n    KIT_BLOCK(0x80A10C, kit_cycles(kW16, kW16, {0x60}));",
    };
    // The position of the last part found. Each search starts from it, so a part that stands
    // earlier in the body does not count. The test of mend::spawn_failed is listed twice, and its
    // second entry has to match the later of the two sites.
    size_t at = 0;
    for (const char* part : in_order) {
        size_t p = b.find(part, at);
        EXPECT_NE(p, std::string::npos) << part << " (in this order)\n" << b;
        // After a miss the position stays where it was, so the parts that follow are still looked
        // for from the last good place and one missing line does not make the rest fail with it.
        if (p != std::string::npos) at = p;
    }
    // Sites inside the block must not turn into blocks of their own, as that would bring back a
    // yield test in the middle of the block. Two of the three sites are looked for here.
    EXPECT_FALSE(has(b, "KIT_BLOCK(0x80A103") || has(b, "KIT_BLOCK(0x80A106")) << b;
    // The resume mark goes with a host call at the start of a block, where a yield test follows
    // the call, as in the column_select case of the table above. Here the call stands on a line
    // inside a block, with no yield test after it.
    EXPECT_FALSE(has(b, "kit_host_resume_mark")) << b;

    // The build check adds the split charges to their block.
    Result r;
    // The file is put together as it would stand on disk: the text up to the marker, then the
    // generated body from there on. The check thus has to add up the KIT_BLOCK and the three
    // kit_charge lines to reach the documented 16.
    listing::check_files({{"game/80/CODE_80A100.cpp", text.substr(0, text.find(listing::kGeneratedMarker)) + b}},
                         &kLabels, r);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // The split block at $80:A100 counts once, whatever its number of charges, and the RTS at
    // $80:A10C is the other.
    EXPECT_EQ(r.blocks_checked, 2);

    // A documented count of the part before the first site is not the block's.
    std::string errors, part_only = text;
    // The 12 is the length of the text taken out, "// cycles 16". The new count of 3 is exactly
    // what the body's first KIT_BLOCK charges for the LDA, so this catches a generator that
    // compares the documented count with that first part rather than with the block.
    part_only.replace(part_only.find("// cycles 16"), 12, "// cycles 3");
    // Wanted for its errors; the body it returns is not looked at.
    generate("game/80/CODE_80A100.cpp", part_only, &errors);
    EXPECT_TRUE(has(errors, "game/80/CODE_80A100.cpp:5: the block at $80:A100 takes 16 cycles (M0X0), not the "
                            "documented 3"))
        << errors;
}

// Faults: each stops the generator with the file and line.
TEST(RoutineGen, RefusesWhatItCannotSayWithFileAndLine) {
    // A listing with a fault and the message it must give. There is no path here: every case runs
    // as CODE_80A100.cpp, so it starts with 16-bit widths, and an immediate such as A9 01 is one
    // byte short.
    struct Case {
        const char* name;
        std::string listing;
        // Matched as a part of all the messages together. Most cases give the file and line as
        // well, so they also prove that the fault is laid at the right listing line.
        std::string error;
    };
    // The faults fall into a few kinds: annotations on a line that has no use for them,
    // annotations of the wrong form, targets that are not known, and code whose widths or flow
    // cannot be followed. Some come in contrast to a case that works: a mend may go to a label of
    // the bank such as $80:A130, while a host_branch to the same address is refused. In the cycle
    // case the true count of 9 is 3 for LDA #$0001 and 6 for RTS.
    const Case cases[] = {
        {"a call by index without its targets", "//   $80:A100  FC C0 C5     JSR ($C5C0,X)  // by_index\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: by_index is given for an instruction that is not a JSR (abs,X) with targets"},
        {"a call by index on a jump", "//   $80:A100  7C C0 C5     JMP ($C5C0,X)  // by_index  // targets CODE_80C5C0\n",
         "game/80/CODE_80A100.cpp:5: by_index is given for an instruction that is not a JSR (abs,X) with targets"},
        {"a PLP without its PHP", "//   $80:A100  28           PLP\n//   $80:A101  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: PLP without a PHP"},
        {"an XCE", "//   $80:A100  FB           XCE\n//   $80:A101  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: XCE: the widths after it cannot be followed"},
        {"an annotation no line needs", "//   $80:A100  60           RTS  // widths m8 x8\n",
         "game/80/CODE_80A100.cpp:5: the annotation \"widths\" is not needed"},
        {"a documented cycle count the block does not have",
         "//   $80:A100  A9 01 00     LDA #$0001  // cycles 5\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the block at $80:A100 takes 9 cycles (M0X0), not the documented 5"},
        {"a jump to an address that is no label",
         "//   $80:A100  4C 00 90     JMP $9000\n", "$80:9000 is neither in the listing nor a label"},
        {"a yield at the entry on another line", "//   $80:A100  1A           INC A\n//   $80:A101  60           RTS  // yield_at_entry\n",
         "game/80/CODE_80A100.cpp:6: the annotation \"yield_at_entry\" is not needed"},
        {"a host value on an instruction without an immediate",
         "//   $80:A100  AD 00 10     LDA $1000  // host_value count\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the annotation \"host_value\" is not needed"},
        {"a mend whose target is not a listed instruction",
         "//   $80:A100  A9 01 00     LDA #$0001  // mend spawn_failed $A300\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the mend's target $80:A300 is neither a listed instruction of the routine nor a "
         "label of its bank"},
        {"a host branch to a label of the bank",
         "//   $80:A100  A9 01 00     LDA #$0001  // host_branch fixup $A130\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the host_branch's target $80:A130 is not a listed instruction of the routine"},
        {"a held call on a line that is no JSR or JSL",
         "//   $80:A100  FC C0 C5     JSR ($C5C0,X)  // hold_if begin\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: hold_if, host_around and host_after stand on a JSR or JSL line"},
        {"a hook after an instruction that is no call",
         "//   $80:A100  A5 10        LDA $10  // host_after end\n//   $80:A102  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the annotation \"host_after\" is not needed"},
        {"a host jump to an address that is no label",
         "//   $80:A100  6B           RTL  // host_jump shift_end CODE_80FFFF\n",
         "game/80/CODE_80A100.cpp:5: the host_jump target CODE_80FFFF is not a label"},
        {"a combine after an instruction that reads no memory operand",
         "//   $80:A100  09 01 00     ORA #$0001  // host_combine_after merge2 #$0000\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: host_combine_after stands on a 16-bit LDA, ORA, AND, EOR, ADC or SBC of a memory operand"},
        {"a combine operand of no known form",
         "//   $80:A100  A5 10        LDA $10  // host_combine merge X #$0000\n//   $80:A102  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: a host combine's operand reads #$HHHH, $NN (a direct-page word) or A@$AAAA, not \"X\""},
        {"a pair with one half", "//   $80:A100  20 20 80     JSR $8020  // host_around inject\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the host_around annotation reads \"host_around NAME NAME\""},
        {"a long call whose return is not listed",
         "//   $80:A100  DC 7A 00     JML [$007A]  // long_call $A300\n",
         "game/80/CODE_80A100.cpp:5: the long_call annotation reads \"long_call $AAAA\", a listed instruction of the routine"},
        {"a hand-back after a gap to an address that is neither listed nor a label",
         "//   $80:A100  20 20 80     JSR $8020  // interpret $A300\n",
         "game/80/CODE_80A100.cpp:5: the interpret annotation reads \"interpret\" or \"interpret $AAAA\""},
        {"a mend without its target", "//   $80:A100  A9 01 00     LDA #$0001  // mend spawn_failed\n//   $80:A103  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the mend annotation reads \"mend NAME $AAAA\""},
        {"an immediate of the wrong width", "//   $80:A100  A9 01        LDA #$01\n//   $80:A102  60           RTS\n",
         "game/80/CODE_80A100.cpp:5: the immediate has 1 byte(s) but the width is 16 bits here"},
        {"code that runs into a data line", "//   $80:A100  1A           INC A\n//   $80:A101  00 01  .db\n",
         "game/80/CODE_80A100.cpp:5: the code after it runs into the data line at $80:A101"},
        {"a branch into a data line", "//   $80:A100  F0 01        BEQ $A103\n//   $80:A102  60           RTS\n"
         "//   $80:A103  00  .db\n",
         "game/80/CODE_80A100.cpp:5: the jump target $80:A103 is a data line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string errors;
        // The error string is passed so that the errors do not fail the test by themselves; a
        // listing that is wrongly accepted leaves it empty, and the search below then fails.
        generate("game/80/CODE_80A100.cpp", file(c.listing), &errors);
        EXPECT_TRUE(has(errors, c.error)) << errors;
    }
}

// One address reached with two sets of widths: a copy of the block per set,
// each named by its widths, up to where the copies meet again.
TEST(RoutineGen, PathsThatMeetWithDifferentWidthsGetACopyPerWidth) {
    // The BEQ at $80:A100 reaches $80:A104 with a 16-bit accumulator, and the SEP in between
    // reaches it with an 8-bit one, so that block is needed twice. The REP then makes both 16 bits
    // wide again, and one copy of $80:A106 serves both. The documented 3 cycles of the REP have to
    // hold for both copies.
    std::string b = generate("game/80/CODE_80A100.cpp",
                             file("//   $80:A100  F0 02        BEQ $A104\n//   $80:A102  E2 20        SEP #$20\n"
                                  "//   $80:A104  C2 20        REP #$20  // cycles 3\n"
                                  "//   $80:A106  A9 01 00     LDA #$0001\n//   $80:A109  60           RTS\n"));
    // A label gets its width suffix just where there are copies: block_A104_m16 and block_A104_m8,
    // but plain block_A106. Since the m8 copy is laid down right before block_A106 it runs into
    // it, while the m16 copy has to jump over it with a goto.
    for (const char* part : {
             "if (kit_branch(cpu, 0x80A100, cpu->flag_z)) goto block_A104_m16;",
             "// $80:A102  SEP #$20\n    goto block_A104_m8;",
             "block_A104_m16:\n    KIT_BLOCK(0x80A104, kit_cycles(kW16, kW16, {0xC2}));",
             "// $80:A104  REP #$20\n    goto block_A106;\n\nblock_A104_m8:\n"
             "    KIT_BLOCK(0x80A104, kit_cycles(kW8, kW16, {0xC2}));",
             "// $80:A104  REP #$20\n\nblock_A106:\n    KIT_BLOCK(0x80A106, kit_cycles(kW16, kW16, {0xA9, 0x60}));",
         })
        EXPECT_TRUE(has(b, part)) << part << "\n" << b;
    // Equal first and last positions mean that there is no second occurrence. That there is one at
    // all is shown by the last part of the list above, as two failed searches would compare equal
    // too.
    EXPECT_EQ(b.find("KIT_BLOCK(0x80A106"), b.rfind("KIT_BLOCK(0x80A106")) << "the copies meet again at $80:A106";
}

// One set of bytes, two readings: a variant whose widths give a "reread"
// line's immediate another length reads the listed bytes anew (here CMP
// #$F040 and ASL $AA from the CMP, the BEQ and the TAX) until it meets a
// listed instruction; the listing's documented counts are its own reading's,
// "reread N" the other reading's. A data line at a label lists the byte an
// operand takes; the listing's reading falls into that label.
TEST(RoutineGen, AWidthThatReadsTheBytesAnewGetsItsOwnInstructions) {
    // The listing is the 8-bit reading, in blocks of 4, 9 and 6 cycles. With a 16-bit accumulator
    // CMP takes the bytes 40 F0 as #$F040, so the BEQ is gone; the next opcode is then 06 at
    // $80:A503, which with AA reads ASL $AA. That ends at $80:A505, where the listed LDA starts,
    // and both readings go on alike. The wide count is 3 + 7 + 6 + 2 + 6 = 24.
    const std::string fetch = file("//   $80:A500  C9 40        CMP #$40  // cycles 4  // reread 24\n"
                                   "//   $80:A502  F0 06        BEQ $A50A\n//   $80:A504  AA           TAX  // cycles 9\n"
                                   "//   $80:A505  BF ED CC 81  LDA $81:CCED,X\n//   $80:A509  18           CLC\n"
                                   "//   $80:A50A  60           RTS  // cycles 6\n");
    std::string b = generate("game/80/CODE_80A500.cpp", fetch);
    // The file gives two functions, M0X0 first as in the label's row, and the body is cut where
    // the second begins. Searching the halves apart matters, since a line found in the wrong
    // variant would otherwise pass.
    std::string wide = b.substr(0, b.find("int CODE_80A500_M1X0")), narrow = b.substr(wide.size());
    for (const char* part : {
             "KIT_BLOCK(0x80A500, kit_cycles(kW16, kW16, {0xC9, 0x06, 0xBF, 0x18, 0x60}));",
             "kit_cmp16<kNoFlags>(cpu, 0xF040);", "// $80:A500  CMP #$F040  (reread)",
             "kit_asl16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80A500, 0xAA));", "// $80:A503  ASL $AA  (reread)",
             "kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CCED)));", "KIT_RTS(0x80A50A);",
         })
        EXPECT_TRUE(has(wide, part)) << part << "\n" << wide;
    // A second search from just behind the first hit must find nothing. In this reading the branch
    // to $80:A50A is part of an operand, so neither $80:A504 nor $80:A50A may start a block.
    EXPECT_EQ(wide.find("KIT_BLOCK", wide.find("KIT_BLOCK") + 1), std::string::npos) << "one block of 24 cycles";
    for (const char* part : {"kit_cmp8(cpu, 0x40);", "if (kit_branch(cpu, 0x80A500, cpu->flag_z)) goto block_A50A;",
                             "KIT_BLOCK(0x80A504, kit_cycles(kW8, kW16, {0xAA, 0xBF, 0x18}));"})
        EXPECT_TRUE(has(narrow, part)) << part << "\n" << narrow;

    // Here the other reading runs past the end of the listed code. As 8 bits the ADC is 69 40 and
    // the flow goes on at $80:A500; as 16 bits it also takes C9 and goes on at $80:A501. Both
    // addresses have a row in kLabels, so both variants end in a tail jump. The counts are 2 + 2 =
    // 4 for the listing's reading and 2 + 3 = 5 for the other.
    const std::string entry = file("//   $80:A4FD  18           CLC  // cycles 4\n"
                                   "//   $80:A4FE  69 40        ADC #$40  // reread 5\n//   $80:A500  C9           .db\n");
    // Both variants are searched as one text this time, as their operands and jump targets already
    // tell them apart.
    b = generate("game/80/CODE_80A4FD.cpp", entry);
    for (const char* part : {"kit_adc16(cpu, 0xC940);", "KIT_JMP(lbl::CODE_80A501, 0x80A4FE); // falls into $80:A501",
                             "kit_adc8(cpu, 0x40);", "KIT_JMP(lbl::CODE_80A500, 0x80A4FE); // falls into $80:A500"})
        EXPECT_TRUE(has(b, part)) << part << "\n" << b;

    // The build check takes a block of the other reading as the instructions
    // its widths give the listed bytes.
    Result r;
    listing::check_files({{"game/80/CODE_80A500.cpp",
                           fetch.substr(0, fetch.find(listing::kGeneratedMarker)) +
                               generate("game/80/CODE_80A500.cpp", fetch)}},
                         &kLabels, r);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // One block from the 16-bit variant and three from the 8-bit one, at $80:A500, $80:A504 and
    // $80:A50A.
    EXPECT_EQ(r.blocks_checked, 4);

    // The first two cases are the listing from above with one thing changed: the data line at
    // $80:A500 taken away, so the wide ADC lacks its third byte, and 6 documented where the other
    // reading takes 5. In the last, CODE_80A100 has a single variant and its immediate already
    // fits, so there is no second reading to speak of.
    const struct {
        const char* name;
        std::string text, error;
    } bad[] = {
        {"a reading that needs a byte the listing does not hold",
         file("//   $80:A4FD  18           CLC\n//   $80:A4FE  69 40        ADC #$40  // reread\n"),
         "game/80/CODE_80A4FD.cpp:6: read with m16 x16, the instruction at $80:A4FE needs the byte at $80:A500, "
         "which the listing does not hold"},
        {"a documented count the other reading does not have",
         file("//   $80:A4FD  18           CLC\n//   $80:A4FE  69 40        ADC #$40  // reread 6\n"
              "//   $80:A500  C9           .db\n"),
         "game/80/CODE_80A4FD.cpp:6: read with m16 x16, the block that holds $80:A4FE takes 5 cycles (M0X0), not "
         "the documented 6"},
        {"a reread that no variant needs",
         file("//   $80:A100  A9 01 00     LDA #$0001  // reread\n//   $80:A103  60           RTS\n"),
         "game/80/CODE_80A100.cpp:5: the annotation \"reread\" is not needed"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        std::string errors;
        // The path has to name the routine that the text holds, since the label and its variants
        // come from it. The text itself tells which of the two it is.
        const char* path = has(c.text, "$80:A4FD") ? "game/80/CODE_80A4FD.cpp" : "game/80/CODE_80A100.cpp";
        generate(path, c.text, &errors);
        EXPECT_TRUE(has(errors, c.error)) << errors;
    }
}

// The build check: a generated body equal to the generator's passes; a stale
// or hand-edited one fails with the command to run; --write rewrites it.
TEST(RoutineGen, TheBuildRefusesAStaleOrEditedBody) {
    // Still without a body: the text ends at the marker, and the next two lines make the body and
    // put it in place.
    std::string text = kExample;
    std::string body = generate("game/80/CODE_80A100.cpp", text);
    std::string fresh = text.substr(0, text.find(listing::kGeneratedMarker)) + body;
    // Checks one file held in memory and hands the result back. The flag switches between
    // reporting a body that differs and replacing it.
    auto run = [&](const std::string& t, bool write) {
        Result r;
        r.write = write;
        listing::check_files({{"game/80/CODE_80A100.cpp", t}}, &kLabels, r);
        return r;
    };
    Result ok = run(fresh, false);
    EXPECT_TRUE(ok.errors.empty()) << ok.errors.front();
    // One file went in and it counts as a generated one, so the run did not pass by overlooking
    // the body.
    EXPECT_EQ(ok.generated, 1);

    std::string edited = fresh;
    // The 18 is the length of the text replaced, and the new text is as long. One changed letter,
    // RTS to RTL, leaves the body well formed, so it takes the comparison with a newly made body
    // to notice it.
    edited.replace(edited.find("KIT_RTS(0x80A110);"), 18, "KIT_RTL(0x80A110);");
    Result bad = run(edited, false);
    // Exactly one message for the whole body, however much of it differs. ASSERT is used because
    // the next line reads the first element, which must not happen on an empty list.
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_TRUE(has(bad.errors[0], "game/80/CODE_80A100.cpp:14: the generated body is stale or was edited by hand; "
                                   "run: cmake --build build --target game_regen"))
        << bad.errors[0];

    // The same edited text as before, now with writing on: the difference is no longer an error
    // but ends up in the list of rewritten files.
    Result rewrite = run(edited, true);
    EXPECT_TRUE(rewrite.errors.empty());
    ASSERT_EQ(rewrite.rewritten.size(), 1u);
    // The new text of the file is the second half of the pair. It equals the fresh file in full,
    // so the header and listing above the marker come through unchanged.
    EXPECT_EQ(rewrite.rewritten[0].second, fresh);

    // Annotations without a generated body are refused: no line needs them.
    std::string hand = "// A routine.\n//\n// precision: instruction\n//\n//   $80:A100  60           RTS  // block\n";
    // This text has neither the include nor the marker, so nothing would ever use its "block"
    // annotation.
    Result h = run(hand, false);
    ASSERT_FALSE(h.errors.empty());
    EXPECT_TRUE(has(h.errors[0], "no line needs them")) << h.errors[0];
}

// Reads a good list first and then one bad list per rule. The good one mixes in a comment line, an
// empty line and a line ending in CR LF, which must neither become rows nor leave a trace in the
// values.
TEST(LabelList, ReadsRowsAndRefusesThoseThatWouldGiveAWrongTable) {
    std::vector<LabelRow> rows;
    std::string why;
    // ASSERT stops the test here on a refusal, since the checks below index into rows.
    ASSERT_TRUE(listing::read_labels("# address\tlabel\tvariants\n80A100\tCODE_80A100\tM0X0,M1X1\r\n\n"
                                     "808020\tCODE_808020\tM1X0\n",
                                     rows, why))
        << why;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].addr24, 0x80A100u);
    // The CR at the end of that line must not stick to the last variant, which has to read "M1X1"
    // exactly. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(rows[0].variants, (std::vector<std::string>{"M0X0", "M1X1"}));
    // The row's line in the text, counted from 1 with the comment and the empty line included:
    // comment 1, first row 2, empty 3, this row 4. The duplicate messages below refer back to
    // lines by this number. Rows also stay in the order of the text, although this address is the
    // lower one.
    EXPECT_EQ(rows[1].line, 4);

    // One broken rule per entry: a missing column, an address of five digits or with a G in it, a
    // label that starts with a digit, a variant unknown or given twice, and an address or label
    // used on two lines. The duplicates are reported at the later line and name the earlier one.
    const struct {
        const char* text;
        const char* why;
    } kBad[] = {
        {"80A100\tCODE_80A100\n", "line 1: expected address, label and target variants"},
        {"80A10\tCODE_80A100\tM0X0\n", "six hexadecimal digits"},
        {"80A10G\tCODE_80A100\tM0X0\n", "six hexadecimal digits"},
        {"80A100\t1CODE\tM0X0\n", "not an identifier"},
        {"80A100\tCODE_80A100\tM2X0\n", "unknown variant 'M2X0'"},
        {"80A100\tCODE_80A100\tM0X0,M0X0\n", "variant listed twice"},
        {"80A100\tCODE_80A100\tM0X0\n80A100\tCODE_80A101\tM0X0\n", "line 2: address also listed at line 1"},
        {"80A100\tCODE_80A100\tM0X0\n80A101\tCODE_80A100\tM0X0\n", "line 2: label also listed at line 1"},
    };
    for (const auto& c : kBad) {
        // Both outputs are emptied before each case, so that neither a row nor a message left by
        // the case before can decide this one.
        rows.clear();
        why.clear();
        EXPECT_FALSE(listing::read_labels(c.text, rows, why)) << c.text;
        // The refusal alone is not enough: the reason must match too, or an entry could be turned
        // down for a fault other than the one it is there to show.
        EXPECT_TRUE(has(why, c.why)) << c.text << " -> " << why;
    }
}

} // namespace
