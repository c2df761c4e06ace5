/*
 * Checks the dispatch functions against a small table whose variants only record that they ran, so
 * a test can tell which one was chosen, under which bank and entry kind. The fixture installs the
 * table and prepares the interpreter bridge before each test, and cleans up the bridge ahead of
 * the core teardown. The tests cover lookup by address and register width, jumps and calls that
 * fall back to the interpreter, and the checksum guard on WRAM code.
 */
#include "interp/tests/bridge_fixture.h"
#include "core_fixture.h"

namespace {

std::vector<std::pair<uint32_t, int>> g_runs; // (pb << 16 | entry_kind, variant id)

// Each Id yields a distinct function for the table. It leaves the registers alone, so a changed S
// or PB afterwards is the dispatcher's doing.
template <int Id>
int variant(RecompCpu* cpu) {
    g_runs.push_back({static_cast<uint32_t>(cpu->pb) << 16 | cpu->entry_kind, Id});
    return 0;
}

// The four slots follow the width index (M << 1) | X: at $00:A968, M = 1 and X = 0 give slot 2,
// variant<3>. A null slot means no body at those widths. The last number is what
// recomp_table_flags returns.
const RecompTableEntry kTable[] = {
    {0x00A968, 0, {variant<1>, variant<2>, variant<3>, variant<4>}, 0},
    {0x7E2000, 0, {variant<5>, nullptr, nullptr, nullptr}, 0},
    {0x808020, 0, {variant<6>, nullptr, nullptr, nullptr}, 0},
    {0x80A000, 0, {nullptr, nullptr, nullptr, nullptr}, 0},
    {0xC08000, 0, {variant<7>, nullptr, nullptr, nullptr}, 0x01},
};

class DispatchTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_runs.clear();
        recomp_table_install(kTable, sizeof kTable / sizeof kTable[0]);
        bridge_test_isolate();
        cart = bridge_test_cart();
    }
    void TearDown() override {
        bridge_test_cleanup();
        CoreTest::TearDown();
    }
    CartState* cart = nullptr;
    // Sets only the flag bytes, which the variant index is computed from; the packed P stays as it
    // was.
    void widths(int m, int x) {
        g_cpu.flag_m = static_cast<uint8_t>(m);
        g_cpu.flag_x = static_cast<uint8_t>(x);
    }
};

} // namespace

TEST_F(DispatchTest, LookupAndBodiesWithTheMirrorRule) {
    EXPECT_EQ(recomp_lookup(0x808020)->address, 0x808020u);
    EXPECT_EQ(recomp_lookup(0x008020), nullptr);
    EXPECT_EQ(recomp_lookup(0x000000), nullptr);
    EXPECT_EQ(recomp_lookup(0xFFFFFF), nullptr);
    for (int f = 0; f < 4; ++f) {
        widths(f >> 1, f & 1);
        EXPECT_EQ(recomp_has_body(cpu(), 0x00A968), 1);
        EXPECT_EQ(recomp_has_body(cpu(), 0x80A968), 1); // mirror of bank $00
        EXPECT_EQ(recomp_has_body(cpu(), 0x808020), f == 0);
        EXPECT_EQ(recomp_has_body(cpu(), 0x008020), f == 0);
        EXPECT_EQ(recomp_has_body(cpu(), 0x80A000), 0); // row without a variant
        EXPECT_EQ(recomp_has_body(cpu(), 0x408000), 0); // $40-$7F are never mirrored
        EXPECT_EQ(recomp_has_body(cpu(), 0x408000 ^ 0x800000), f == 0);
    }
    EXPECT_EQ(recomp_variant_for(cpu(), 0x008020), nullptr); // exact address only
    EXPECT_EQ(recomp_table_flags(0xC08000), 1);
    EXPECT_EQ(recomp_table_flags(0x408000), 0);
    EXPECT_EQ(recomp_table_flags(0x008020), 0);
}

TEST_F(DispatchTest, GotoRunsTheMirrorWithThePbOfTheGivenAddress) {
    // A kind other than 0 beforehand lets the check below prove that the jump resets it.
    g_cpu.entry_kind = 3;
    EXPECT_EQ(recomp_goto(cpu(), 0x008020, 0x01F2, 0x808000), 0);
    ASSERT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_runs[0].second, 6);
    EXPECT_EQ(g_runs[0].first, 0x000000u); // pb $00, entry kind 0
    // A row without a variant: the interpreter continues there. The code
    // there spins, so the run bails and S is left as the return would.
    bridge_test_put(cart, 0x80A000, {0x80, 0xFE});
    testing::internal::CaptureStderr();
    recomp_goto(cpu(), 0x80A000, 0x01F4, 0x808010);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(bridge_test_record(0x008010, 0x00A000, kTier2IndirectDispatch), nullptr);
    EXPECT_EQ(g_cpu.s, 0x01F4);
    // No label starts here: the frame ends with S as the return would leave it.
    EXPECT_EQ(recomp_goto(cpu(), 0x80B123, 0x01F6), 0);
    EXPECT_EQ(g_cpu.s, 0x01F6);
    EXPECT_EQ(g_cpu.pb, 0x80);
    EXPECT_EQ(g_runs.size(), 1u);
}

TEST_F(DispatchTest, JsrPushesTheReturnAddressAndFallsBackToTheInterpreter) {
    g_cpu.s = 0x01F0;
    EXPECT_EQ(recomp_jsr(cpu(), 0x808020, 0x809000), 0);
    EXPECT_EQ(g_runs.back().first & 0xFF, 2u);
    // The pushed address is that of the last byte of the three-byte JSR: $9000 + 2 = $9002, high
    // byte at $01F0, low byte at $01EF. The variant pulls nothing, so S stays at $01EE.
    EXPECT_EQ(wram[0x01F0], 0x90);
    EXPECT_EQ(wram[0x01EF], 0x02);
    EXPECT_EQ(g_cpu.s, 0x01EE);
    // Index 3 is a null slot for $80:8020, so the same call now needs the interpreter.
    widths(1, 1);
    bridge_test_put(cart, 0x808020, {0x60}); // RTS
    EXPECT_EQ(recomp_jsr(cpu(), 0x808020, 0x809010), 0);
    EXPECT_EQ(interp_bounce_count(), 1u);
    EXPECT_NE(bridge_test_record(0x009010, 0x008020, kTier2IndirectDispatch), nullptr);
    EXPECT_EQ(g_cpu.s, 0x01EE); // the interpreted RTS pulled the pushed return address
    // recomp_call and recomp_call_vector.
    widths(0, 0);
    EXPECT_EQ(recomp_call(cpu(), 0x008020, 0, 3, nullptr), 0);
    EXPECT_EQ(g_runs.back().first & 0xFF, 3u);
    EXPECT_EQ(recomp_call_vector(cpu(), 0x80A000, 2), 0); // nothing runs
    EXPECT_EQ(interp_bounce_count(), 1u);
}

TEST_F(DispatchTest, RamGuard) {
    for (int i = 0; i < 4; ++i) wram[0x2000 + i] = static_cast<uint8_t>(i + 1);
    // 32-bit FNV-1a over the bytes 1 to 4: xor first, then multiply, with unsigned wrap-around as
    // the modulus.
    uint32_t fnv = 0x811C9DC5u;
    for (int i = 0; i < 4; ++i) fnv = (fnv ^ static_cast<uint32_t>(i + 1)) * 0x01000193u;
    const RamGuardRecord guards[] = {{0x7E2000, 4, fnv}, {0xFFFFFFFFu, 0, 0}};
    recomp_guard_install(guards, 2);
    EXPECT_EQ(ram_guard_check(cpu(), 0x808020), 0); // not WRAM code
    EXPECT_EQ(ram_guard_check(cpu(), 0x7E2000), 0);
    EXPECT_EQ(recomp_has_body(cpu(), 0x7E2000), 1);
    // One changed byte is enough to break the checksum. Of the four refusals that follow, the
    // third stays silent.
    wram[0x2002] = 0xFF;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ram_guard_check(cpu(), 0x7E2000), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ram-guard] $7E2000 live WRAM bytes no longer match the recompiled snapshot (expected FNV"),
              std::string::npos);
    EXPECT_NE(err.find("[x1]"), std::string::npos);
    EXPECT_NE(err.find("[x2]"), std::string::npos);
    EXPECT_EQ(err.find("[x3]"), std::string::npos); // only powers of two print
    EXPECT_NE(err.find("[x4]"), std::string::npos);
    EXPECT_EQ(recomp_has_body(cpu(), 0x7E2000), 0); // refused counts as absent
    // An address without a record is refused too, and its count starts at 1 despite the earlier
    // refusals of $7E:2000.
    testing::internal::CaptureStderr();
    ram_guard_check(cpu(), 0x7E3000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ram-guard] $7E3000 has an AOT body but no guard record; refusing to bounce, running interpreter "
              "floor [x1]\n");
}
