// The camera-zone links at instruction level: the multiply-divide step on
// the real console model, the blend twins' cases, the header step's
// decoding, the mask and overlap gates, the four edge steps with their
// carry exits and the twelve entry points, each against the interpreter on
// the same bytes, with their yield walks and the return addresses their
// calls push.
#include "tests/b8/camera_zones_fixture.h"

#include "listing_check.h"
#include "snes/system/console.h"
#include "wram/tilemap_stream.h"

#include <string>

namespace {

using namespace camera_zones;
using routine_test::IoWrite;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;

// Bits of the 65816 status register as Entry::flags takes them: zero is bit 1, carry bit 0.
constexpr uint8_t kFlagZ = 0x02, kFlagC = 0x01;

TEST_F(CameraZonesTest, ListingsStayWhole) {
    // A zone table goes in before the check, so the listed code is compared with table bytes
    // present in the same bank.
    table({{0x0100, 0x40, 0x0100, 0x40, {}}});
    routine_test::expect_rom_holds_listings({"CODE_B8A8E8", "CODE_B8A964", "CODE_B8AA82", "CODE_B8AAF9",
                               "CODE_B8AB72"},
                              [this](uint32_t a) { return rom_byte(a); });
}

// ---- CODE_B8AB72

TEST_F(CameraZonesTest, MultiplyDivideOnTheConsolesUnit) {
    // Only the low bytes of a, b and c count. In the first row 0x34 * 0x10 = 0x0340, and 0x0340 /
    // 0x08 = 0x68. A comes back with the low byte of a on top and the low byte of c below, here
    // 0x3408. N and Z follow the product in X and not A: the fourth row ends with A = 0x1205 and
    // still sets Z, because 0x12 * 0 is 0.
    const struct {
        uint16_t a, b, c, product, quotient, a_out;
        bool n, z;
    } cases[] = {
        {0x1234, 0x0010, 0x0008, 0x0340, 0x0068, 0x3408, false, false},
        {0xFF34, 0x2310, 0x7708, 0x0340, 0x0068, 0x3408, false, false}, // high bytes never matter
        {0x00FF, 0x00FF, 0x0001, 0xFE01, 0xFE01, 0xFF01, true, false},
        {0x0012, 0x0000, 0x0005, 0x0000, 0x0000, 0x1205, false, true},
        {0x0012, 0x0010, 0x0000, 0x0120, 0xFFFF, 0x1200, false, false}, // zero divisor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        Entry e = in_walk(0x4321);
        e.a = c.a;
        // Carry goes in set and has to come out set, as Y has to keep 0x4321: the step may change
        // neither.
        e.flags = kFlagC;
        wram_word(CameraZoneProgress, c.b);
        wram_word(CameraZoneOverlap, c.c);
        Outcome o = run_differential(lbl::CODE_B8AB72, e);
        EXPECT_EQ(o.cpu.x, c.product);
        // The quotient is no CPU result of the step. It stays in the console's divide unit, so it
        // is read from the model. With a zero divisor the unit answers 0xFFFF, which the fifth row
        // expects.
        EXPECT_EQ(console->quotient, c.quotient);
        EXPECT_EQ(o.cpu.a, c.a_out);
        EXPECT_EQ(o.cpu.y, 0x4321);
        EXPECT_EQ(o.cpu.flag_n != 0, c.n);
        EXPECT_EQ(o.cpu.flag_z != 0, c.z);
        EXPECT_TRUE(o.cpu.flag_c);
        const uint8_t lo = static_cast<uint8_t>(c.product), hi = static_cast<uint8_t>(c.product >> 8);
        // The order of these writes matters: on this hardware the write to 0x4203 starts the
        // multiplication and the one to 0x4206 starts the division, so each operand must be in
        // place before them. For the first row the bytes are 0x10, 0x34, 0x40, 0x03, 0x08.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4202, static_cast<uint8_t>(c.b)},
                                              {0x4203, static_cast<uint8_t>(c.a)},
                                              {0x4204, lo},
                                              {0x4205, hi},
                                              {0x4206, static_cast<uint8_t>(c.c)}}));
    }
    Entry e = in_walk(0);
    e.a = 0x1234;
    expect_every_yield_resumes(lbl::CODE_B8AB72, e);
}

// ---- CODE_B8AA82 / CODE_B8AAF9

struct Twin {
    // Held by reference, so run_case can tell the twins apart by comparing the label's address.
    const KitLabel& label;
    // Y as an offset into the neighbour's record: at entry, after a switch and after a blend. A
    // switch leaves it on the axis's extent byte, a blend on the low byte of the axis's minimum.
    uint16_t y_in, y_switch, y_blend;
    uint16_t min_dp; // dp $50 or dp $54
};

class BlendTest : public CameraZonesTest {
protected:
    // Offset of the neighbour's record from kTable. A record starts with the x minimum (word at
    // +0), the x extent (byte at +2), the y minimum (word at +3) and the y extent (byte at +5).
    static constexpr uint16_t kR = 0x0040;
    // The x twin is entered with Y on the y minimum, 0x0043, and has to step back to the x fields:
    // it ends at 0x0042 after a switch and 0x0040 after a blend. The y twin is entered at the
    // record's start and steps forward instead.
    const Twin x_twin{lbl::CODE_B8AA82, kR + 3, kR + 2, kR, CameraZoneBox + 0};
    const Twin y_twin{lbl::CODE_B8AAF9, kR, kR + 5, kR + 3, CameraZoneBox + 4};

    // Neighbour (min n0, extent ext) on the twin's axis; box limits l_min, l_max.
    Outcome run_case(const Twin& t, uint16_t l_min, uint16_t l_max, uint16_t n0, uint8_t ext, uint16_t p,
                     uint16_t d) {
        const bool x_axis = &t.label == &lbl::CODE_B8AA82;
        // x min, x extent, y min, y extent; the other axis's fields hold filler.
        const uint16_t x_min = x_axis ? n0 : 0x1111, y_min = x_axis ? 0x3333 : n0;
        const uint8_t x_ext = x_axis ? ext : 0x22, y_ext = x_axis ? 0x44 : ext;
        // Words go in low byte first. The filler differs between the axes in both minimum and
        // extent, so a twin that reads the wrong field gives a wrong limit.
        rom(0xB80000u | (kTable + kR), {static_cast<uint8_t>(x_min), static_cast<uint8_t>(x_min >> 8), x_ext,
                                       static_cast<uint8_t>(y_min), static_cast<uint8_t>(y_min >> 8), y_ext, 0xFF});
        wram_word(t.min_dp, l_min);
        // Each axis keeps its minimum and maximum in adjacent words, the maximum two bytes above
        // the minimum.
        wram_word(t.min_dp + 2, l_max);
        wram_word(CameraZoneProgress, p);
        wram_word(CameraZoneOverlap, d);
        // Neighbour and current zone get different values so that the outcome shows in
        // CameraZoneOffset: a switch copies 0x0006 into it, a blend leaves 0x0002.
        wram_word(CameraZoneNeighbour, 0x0006);
        wram_word(CameraZoneOffset, 0x0002);
        Entry e = in_walk(t.y_in);
        e.a = d;
        // Entry state as if D had just been loaded: A holds the overlap and Z agrees with it.
        e.flags = d == 0 ? kFlagZ : 0;
        return run_differential(t.label, e);
    }
};

TEST_F(BlendTest, BlendAndSwitchCases) {
    // A blend moves a limit by low(|n - l|) * low(p) / low(D), rounded toward the old limit. From
    // 0x0100 toward 0x00C0 with p = 8 and D = 0x10 that is 0x40 * 8 / 0x10 = 0x20, giving 0x00E0.
    // With D = 0x0120 only 0x20 divides: 0x10 * 0x90 / 0x20 = 0x48. The choice between blend and
    // switch still uses the full words, since p = 0x90 is below 0x0120 and blends.
    const struct {
        const char* what;
        uint16_t l, n0, p, d;
        // Signed and wider than a limit, so that -1 can mark a switch without colliding with the
        // valid word 0xFFFF. The twins need separate columns because they part at D = p = 0, where
        // x blends and y switches.
        int expect_x, expect_y; // the new minimum per twin; -1: switch
        // Nonzero in just the zero-divisor row: the maximum has no distance to cover, yet the
        // quotient 0xFFFF is added all the same and lowers it by one. The minimum wraps likewise,
        // 0x0100 + 0xFFFF = 0x00FF.
        uint16_t max_delta_x;   // the maximum's change (it equals the neighbour's at the start)
    } cases[] = {
        {"p > D: switch", 0x0100, 0x0900, 0x0011, 0x0010, -1, -1, 0},
        {"p = D reaches the neighbour", 0x0100, 0x0140, 0x0010, 0x0010, 0x0140, 0x0140, 0},
        {"p = 0 keeps the limit", 0x0100, 0x0140, 0x0000, 0x0010, 0x0100, 0x0100, 0},
        {"toward a smaller value", 0x0100, 0x00C0, 0x0008, 0x0010, 0x00E0, 0x00E0, 0},
        {"truncated up", 0x0100, 0x0103, 0x0001, 0x0002, 0x0101, 0x0101, 0},
        {"truncated down", 0x0103, 0x0100, 0x0001, 0x0002, 0x0102, 0x0102, 0},
        {"distance by its low byte", 0x0100, 0x0230, 0x0020, 0x0020, 0x0130, 0x0130, 0},
        {"overlap by its low byte", 0x0100, 0x0110, 0x0090, 0x0120, 0x0148, 0x0148, 0},
        {"D = p = 0: zero divisor / switch", 0x0100, 0x0140, 0x0000, 0x0000, 0x00FF, -1, 0xFFFF},
        {"D = 0, p > 0: switch", 0x0100, 0x0140, 0x0005, 0x0000, -1, -1, 0},
        {"$8000 apart: negative, low byte 0", 0x0000, 0x8000, 0x0008, 0x0010, 0x0000, 0x0000, 0},
    };
    for (const Twin* t : {&x_twin, &y_twin}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(t->label.name) + ": " + c.what);
            const uint8_t ext = 0x10;
            // The extent byte counts units of four pixels, so 0x10 puts the maximum 0x40 above the
            // minimum. Passing this value as the box's maximum too makes that limit's blend
            // distance zero.
            const uint16_t n1 = static_cast<uint16_t>(c.n0 + 4 * ext);
            Outcome o = run_case(*t, c.l, n1, c.n0, ext, c.p, c.d);
            const int expect = t == &x_twin ? c.expect_x : c.expect_y;
            if (expect < 0) {
                // After a switch the box holds the neighbour's own limits, with no arithmetic on
                // the old ones.
                EXPECT_EQ(word(o, t->min_dp), c.n0);
                EXPECT_EQ(word(o, t->min_dp + 2), n1);
                EXPECT_EQ(word(o, CameraZoneOffset), 0x0006);
                EXPECT_EQ(o.cpu.y, t->y_switch);
            } else {
                EXPECT_EQ(word(o, t->min_dp), expect);
                // The cast keeps the sum to 16 bits, so a delta of 0xFFFF acts as minus one.
                EXPECT_EQ(word(o, t->min_dp + 2), static_cast<uint16_t>(n1 + (t == &x_twin ? c.max_delta_x : 0)));
                EXPECT_EQ(word(o, CameraZoneOffset), 0x0002);
                EXPECT_EQ(o.cpu.y, t->y_blend);
            }
            // The other axis is never touched.
            const uint16_t other = t == &x_twin ? CameraZoneBox + 4 : CameraZoneBox + 0;
            EXPECT_EQ(word(o, other), 0);
        }
    }
}

TEST_F(BlendTest, YieldsResume) {
    for (const Twin* t : {&x_twin, &y_twin}) {
        for (uint16_t p : {uint16_t{0x0008}, uint16_t{0x0011}}) { // a blend both ways, a switch
            SCOPED_TRACE(std::string(t->label.name) + (p > 0x10 ? " switch" : " blend"));
            // Both axes get minimum 0x00C0 and extent 0x60, which puts the maximum at 0x0240. From
            // limits of 0x0100 the minimum blends down and the maximum up, so one run passes
            // through both directions, and the same bytes serve either twin.
            rom(0xB80000u | (kTable + kR), {0xC0, 0x00, 0x60, 0xC0, 0x00, 0x60});
            wram_word(t->min_dp, 0x0100);
            wram_word(t->min_dp + 2, 0x0100);
            wram_word(CameraZoneProgress, p);
            wram_word(CameraZoneOverlap, 0x0010);
            wram_word(CameraZoneNeighbour, 0x0006);
            Entry e = in_walk(t->y_in);
            e.a = 0x0010;
            expect_every_yield_resumes(t->label, e);
        }
    }
}

TEST_F(BlendTest, TheMultiplyDivideCallsPushTheirSites) {
    std::vector<uint16_t> pushed;
    // JSR pushes the address of its own last byte, high byte first, so the low byte lies at S + 1
    // inside the stub. A pushed 0xAAB0 therefore stands for a JSR at 0xAAAE.
    stub(lbl::CODE_B8AB72, StubReturn::kRts, [&pushed](RecompCpu* cpu) {
        pushed.push_back(static_cast<uint16_t>(cpu->wram[cpu->s + 1] | cpu->wram[cpu->s + 2] << 8));
    });
    for (const Twin* t : {&x_twin, &y_twin}) {
        SCOPED_TRACE(t->label.name);
        const bool x = t == &x_twin;
        pushed.clear();
        // With extent 0 the neighbour's maximum equals its minimum, so both limits move the same
        // way and each run makes two calls: the minimum's, then the maximum's. The stub does no
        // division, which is why the limits themselves are not checked here.
        run_case(*t, 0x0100, 0x0100, 0x00C0, 0x00, 0x0008, 0x0010); // both limits move down
        run_case(*t, 0x0100, 0x0100, 0x0140, 0x00, 0x0008, 0x0010); // both move up
        ASSERT_EQ(pushed.size(), 8u); // each case: interpreted, then translated
        // The call sites for moving down; the pair in `second` belongs to moving up. Each
        // direction has its own JSR for each limit, hence four sites per twin.
        const std::vector<uint16_t> first = x ? std::vector<uint16_t>{0xAAB0, 0xAAE0}
                                              : std::vector<uint16_t>{0xAB29, 0xAB59};
        const std::vector<uint16_t> second = x ? std::vector<uint16_t>{0xAABE, 0xAAEE}
                                               : std::vector<uint16_t>{0xAB37, 0xAB67};
        // Entries 0-1 come from the interpreter and 2-3 from the translated routine. Both must
        // push the same addresses, or code that inspects the stack would see a difference.
        EXPECT_EQ(std::vector<uint16_t>(pushed.begin(), pushed.begin() + 2), first);
        EXPECT_EQ(std::vector<uint16_t>(pushed.begin() + 2, pushed.begin() + 4), first);
        EXPECT_EQ(std::vector<uint16_t>(pushed.begin() + 4, pushed.begin() + 6), second);
        EXPECT_EQ(std::vector<uint16_t>(pushed.begin() + 6, pushed.begin() + 8), second);
    }
}

// ---- CODE_B8A964: neighbour references

TEST_F(CameraZonesTest, HeaderStepDecodesTheReference) {
    std::vector<Zone> zones(20, Zone{0x0100, 0x10, 0x0100, 0x10, {}});
    // The low nibble is a signed step from the current zone: 1 leads from 10 to 11, 7 to 17, 8
    // means -8 and leads to 2, 0xF means -1 and leads to 9. A zero nibble says that the next byte
    // is the zone number itself, so 0x30 0x13 names zone 19. The high nibble plays no part in the
    // result.
    zones[10].links = {0x31, 0x37, 0x38, 0x3F, 0x30, 0x00, 0x30, 0x13};
    const std::vector<uint16_t> r = table(zones);
    // The links follow the six header bytes of the record.
    const uint16_t link0 = static_cast<uint16_t>(r[10] + 6);
    const struct {
        uint16_t at;
        int zone, length;
    } cases[] = {
        {0, 11, 1}, {1, 17, 1}, {2, 2, 1}, {3, 9, 1}, {4, 0, 2}, {6, 19, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // Zones are kept in WRAM as twice their number, so zone 10 is 0x14 here and the neighbour
        // is expected in the same form.
        wram_word(CameraZoneOffset, 2 * 10);
        Outcome o = run_differential(lbl::CODE_B8A964, in_walk(static_cast<uint16_t>(link0 + c.at)));
        EXPECT_EQ(word(o, CameraZoneNeighbour), 2 * c.zone);
        // The cursor must pass the whole reference, one byte or two, because the next step reads
        // its byte from there.
        EXPECT_EQ(word(o, CameraZoneCursor), link0 + c.at + c.length);
        EXPECT_EQ(o.cpu.y, r[c.zone]);
        EXPECT_EQ(o.cpu.a, r[c.zone]);
    }
    // The three walks cover the three forms of a reference: a step forward, a step back and the
    // two-byte absolute form.
    expect_every_yield_resumes(lbl::CODE_B8A964, in_walk(link0));
    expect_every_yield_resumes(lbl::CODE_B8A964, in_walk(static_cast<uint16_t>(link0 + 3)));
    expect_every_yield_resumes(lbl::CODE_B8A964, in_walk(static_cast<uint16_t>(link0 + 4)));
}

// ---- the gates

TEST_F(CameraZonesTest, MaskGateConsumesItsByteAndSavesTheZone) {
    // The gate passes when mask and low flag byte share a bit: 0x82 and 0xC2 do, 0x04 and 0x03
    // don't. A zero mask is shut whatever the flags are.
    const struct {
        uint8_t mask;
        uint16_t flags;
        bool pass;
    } cases[] = {
        {0x01, 0x0001, true}, {0x82, 0x00C2, true}, {0x00, 0x00FF, false},
        {0x01, 0x0100, false}, // the byte at $1E12 never takes part
        {0x04, 0x0003, false},
    };
    rom(0xB80000u | (kTable + 0x40), {0x00, 0x01, 0x04, 0x82, 0x00});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        rom(0xB80000u | (kTable + 0x50), {c.mask});
        wram_word(CameraZoneCursor, 0x0050);
        wram_word(CameraLinkGateFlags, c.flags);
        // A marker next to the saved zone: the save has to be a single byte, and a word store
        // would overwrite 0xAB.
        wram_byte(CameraZoneSaved + 1, 0xAB);
        wram_word(CameraZoneOffset, 0x000E);
        Outcome o = run_differential(lbl::CODE_B8A98B, in_walk(0x1234));
        EXPECT_EQ(o.cpu.flag_c != 0, c.pass);
        // The mask byte is consumed whether or not the gate opens. If a shut gate left the cursor
        // on it, the mask would be read as the next link.
        EXPECT_EQ(word(o, CameraZoneCursor), 0x0051);
        EXPECT_EQ(o.cpu.y, 0x1234);
        EXPECT_EQ(o.wram[CameraZoneSaved + 1], 0xAB);
        // A pass stores the zone number, 0x000E / 2 = 7. This byte is also the high byte of the
        // flags word written above, so after a failed gate it still holds that half of c.flags.
        EXPECT_EQ(o.wram[CameraZoneSaved], c.pass ? 7 : (c.flags >> 8));
        if (!c.pass) {
            EXPECT_EQ(o.cpu.a, 0);
        }
        expect_every_yield_resumes(lbl::CODE_B8A98B, in_walk(0x1234));
    }
}

TEST_F(CameraZonesTest, OverlapGatesAreInclusive) {
    // The x range is 0x0200 to 0x0200 + 4 * 0x10 = 0x0240, the y range 0x0140 to 0x0140 + 4 * 0x08
    // = 0x0160. Both ends count as inside.
    rom(0xB80000u | (kTable + 0x40), {0x00, 0x02, 0x10, 0x40, 0x01, 0x08, 0xFF});
    const struct {
        const KitLabel& gate;
        // The distance is camera minus minimum as an unsigned word. One pixel below the minimum
        // wraps to 0xFFFF, which exceeds any extent, so one comparison with the width rejects both
        // sides.
        uint16_t camera_word, camera, distance;
        bool inside;
    } cases[] = {
        {lbl::CODE_B8AA53, CameraX, 0x0200, 0x0000, true}, {lbl::CODE_B8AA53, CameraX, 0x0240, 0x0040, true},
        {lbl::CODE_B8AA53, CameraX, 0x0241, 0x0041, false}, {lbl::CODE_B8AA53, CameraX, 0x01FF, 0xFFFF, false},
        {lbl::CODE_B8AA69, CameraY, 0x0140, 0x0000, true}, {lbl::CODE_B8AA69, CameraY, 0x0160, 0x0020, true},
        {lbl::CODE_B8AA69, CameraY, 0x0161, 0x0021, false}, {lbl::CODE_B8AA69, CameraY, 0x013F, 0xFFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gate.name) + " " + std::to_string(c.camera));
        // The camera word of the other axis is zeroed, which lies outside its range, so a gate
        // that read the wrong axis would fail the inside cases.
        wram_word(CameraX, 0);
        wram_word(CameraY, 0);
        wram_word(c.camera_word, c.camera);
        Outcome o = run_differential(c.gate, in_walk(0x0040));
        EXPECT_EQ(o.cpu.flag_c != 0, c.inside);
        EXPECT_EQ(word(o, CameraZoneProgress), c.distance);
        EXPECT_EQ(o.cpu.y, 0x0040);
        // A is left holding the width the distance was compared with, the extent byte times four.
        EXPECT_EQ(o.cpu.a, &c.gate == &lbl::CODE_B8AA53 ? 0x0040 : 0x0020);
    }
    expect_every_yield_resumes(lbl::CODE_B8AA53, in_walk(0x0040));
    expect_every_yield_resumes(lbl::CODE_B8AA69, in_walk(0x0040));
}

// ---- edge steps through the entry points

class LinkTest : public CameraZonesTest {
protected:
    // Zone 0 (current, box $0400-$0600 x $0100-$0200) with one link at offset `link`
    // naming zone 1 (x $0200-$0440, y $0140-$01C0).
    uint16_t link_to_neighbour(uint8_t kind, bool gated) {
        // High nibble the link kind, low nibble a step of +1 from zone 0. Kind 6, for example,
        // gives 0x61.
        std::vector<uint8_t> bytes{static_cast<uint8_t>(kind << 4 | 1)};
        // A mask-gated link has its mask right after the reference; 0x01 lets bit 0 of the flags
        // open it.
        if (gated) bytes.push_back(0x01);
        // Extents are in units of four: 0x80 gives the width 0x0200 of zone 0, 0x90 the width
        // 0x0240 of zone 1.
        const std::vector<uint16_t> r = table({{0x0400, 0x80, 0x0100, 0x40, bytes}, {0x0200, 0x90, 0x0140, 0x20, {}}});
        neighbour_ = r[1];
        wram_word(CameraZoneOffset, 0);
        // The box starts at zone 0's own limits on each call, so a loop can call this once per
        // case without inheriting an earlier box.
        box(0x0400, 0x0600, 0x0100, 0x0200);
        return static_cast<uint16_t>(r[0] + 6);
    }
    // Record offset of zone 1, for tests that enter an edge step directly or check where Y ends.
    uint16_t neighbour_ = 0;
};

TEST_F(LinkTest, LeftEdgeWorkedExample) {
    const uint16_t link = link_to_neighbour(0, false);
    const struct {
        uint16_t target;
        bool applies;
        uint16_t progress, overlap, y_min, y_max, zone;
    } cases[] = {
        {0x0441, false, 0xFFFF, 0x0440, 0x0100, 0x0200, 0},
        {0x0440, true, 0x0000, 0x0040, 0x0100, 0x0200, 0},
        {0x0420, true, 0x0020, 0x0040, 0x0120, 0x01E0, 0}, // halfway: y limits blended by $20 / $40
        {0x03F0, true, 0x0050, 0x0040, 0x0140, 0x01C0, 2}, // past the overlap: the neighbour is current
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        wram_word(CameraTargetX, c.target);
        Outcome o = run_differential(lbl::CODE_B8A8E8, in_walk(link));
        EXPECT_EQ(o.cpu.flag_c != 0, c.applies);
        EXPECT_EQ(word(o, CameraZoneProgress), c.progress);
        EXPECT_EQ(word(o, CameraZoneOverlap), c.overlap);
        // The crossed edge opens fully to the neighbour's limit as soon as the link applies, even
        // at progress 0; the y limits are the ones that blend.
        EXPECT_EQ(box_word(o, 0), c.applies ? 0x0200 : 0x0400);
        EXPECT_EQ(box_word(o, 1), 0x0600);
        EXPECT_EQ(box_word(o, 2), c.y_min);
        EXPECT_EQ(box_word(o, 3), c.y_max);
        EXPECT_EQ(word(o, CameraZoneOffset), c.zone);
        EXPECT_EQ(word(o, CameraZoneCursor), link + 1);
    }
}

TEST_F(LinkTest, EdgesOfTheOtherThreeSides) {
    // (kind, target word, target, applies, progress, overlap): the near edge applies with progress 0.
    const struct {
        uint8_t kind;
        uint16_t target_word, target;
        bool applies;
        uint16_t progress, overlap;
    } cases[] = {
        {3, CameraTargetX, 0x0200, true, 0x0000, 0x0400},
        {3, CameraTargetX, 0x01FF, false, 0x5555, 0x6666}, // scratch untouched
        {6, CameraTargetY, 0x01C0, true, 0x0000, 0x00C0},
        {6, CameraTargetY, 0x01C1, false, 0xFFFF, 0x01C0},
        {9, CameraTargetY, 0x0140, true, 0x0000, 0x00C0},
        {9, CameraTargetY, 0x013F, false, 0x5555, 0x6666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.target));
        const uint16_t link = link_to_neighbour(c.kind, false);
        wram_word(CameraTargetX, 0x0300);
        wram_word(CameraTargetY, 0x0180);
        // Both targets first get a point inside the neighbour, then the axis under test is
        // overwritten, so the case turns on that one word.
        wram_word(c.target_word, c.target);
        // Marker values that show whether a refused link wrote its scratch words.
        wram_word(CameraZoneProgress, 0x5555);
        wram_word(CameraZoneOverlap, 0x6666);
        const KitLabel& entry = c.kind == 3 ? lbl::CODE_B8A907 : c.kind == 6 ? lbl::CODE_B8A926 : lbl::CODE_B8A945;
        Outcome o = run_differential(entry, in_walk(link));
        EXPECT_EQ(o.cpu.flag_c != 0, c.applies);
        EXPECT_EQ(word(o, CameraZoneProgress), c.progress);
        EXPECT_EQ(word(o, CameraZoneOverlap), c.overlap);
        if (c.kind >= 6) {
            // For the vertical kinds Y ends on the neighbour's y minimum whether or not the link
            // applies.
            EXPECT_EQ(o.cpu.y, neighbour_ + 3);
        }
        const int edge = c.kind == 3 ? 1 : c.kind == 6 ? 2 : 3;
        const uint16_t far_edge[4] = {0x0200, 0x0440, 0x0140, 0x01C0};
        const uint16_t was[4] = {0x0400, 0x0600, 0x0100, 0x0200};
        EXPECT_EQ(box_word(o, edge), c.applies ? far_edge[edge] : was[edge]);
        if (c.applies) expect_every_yield_resumes(entry, in_walk(link));
    }
}

TEST_F(LinkTest, TwelveEntryPoints) {
    const KitLabel* entries[12] = {&lbl::CODE_B8A8E8, &lbl::CODE_B8A8EF, &lbl::CODE_B8A8FB, &lbl::CODE_B8A907,
                                   &lbl::CODE_B8A90E, &lbl::CODE_B8A91A, &lbl::CODE_B8A926, &lbl::CODE_B8A92D,
                                   &lbl::CODE_B8A939, &lbl::CODE_B8A945, &lbl::CODE_B8A94C, &lbl::CODE_B8A958};
    const uint16_t far_edge[4] = {0x0200, 0x0440, 0x0140, 0x01C0};
    const uint16_t was[4] = {0x0400, 0x0600, 0x0100, 0x0200};
    for (int kind = 0; kind < 12; ++kind) {
        for (bool gate_open : {true, false}) {
            SCOPED_TRACE(std::string(entries[kind]->name) + (gate_open ? " open" : " shut"));
            // Kinds run in threes per side, in box order x minimum, x maximum, y minimum, y
            // maximum. Within a side 0 has no gate, 1 the mask gate and 2 the overlap gate, so
            // kind 7 is the y minimum behind a mask.
            const int gate = kind % 3, side = kind / 3;
            const uint16_t link = link_to_neighbour(static_cast<uint8_t>(kind), gate == 1);
            // This target lies within the neighbour on both axes, so each of the four sides would
            // apply and the gate alone decides.
            wram_word(CameraTargetX, 0x0420);
            wram_word(CameraTargetY, 0x0180);
            wram_word(CameraLinkGateFlags, gate_open ? 0x0001 : 0x00FE);
            // The open camera position lies inside zone 1 on both axes, the shut one outside on
            // both, so the overlap gate gives the same answer whichever axis a side tests.
            wram_word(CameraX, gate_open ? 0x0300 : 0x0100);
            wram_word(CameraY, gate_open ? 0x0150 : 0x0100);
            Outcome o = run_differential(*entries[kind], in_walk(link));
            // An ungated link ignores the shut settings and applies in both rounds.
            const bool applies = gate_open || gate == 0;
            EXPECT_EQ(o.cpu.flag_c != 0, applies);
            // A link takes the same number of bytes open or shut: two with a mask, one without.
            EXPECT_EQ(word(o, CameraZoneCursor), link + (gate == 1 ? 2 : 1));
            EXPECT_EQ(box_word(o, side), applies ? far_edge[side] : was[side]);
            if (kind < 3 || gate_open) expect_every_yield_resumes(*entries[kind], in_walk(link));
        }
    }
}

TEST_F(LinkTest, EdgeStepsPushTheirCallSites) {
    const struct {
        const KitLabel& step;
        uint8_t kind;
        const KitLabel& blend;
        // Steps for the x edges call the y twin and steps for the y edges the x twin, because the
        // axis that is not crossed is the one to blend.
        uint16_t pushed;
    } cases[] = {
        {lbl::CODE_B8A9AA, 0, lbl::CODE_B8AAF9, 0xA9CA}, {lbl::CODE_B8A9D2, 3, lbl::CODE_B8AAF9, 0xA9E6},
        {lbl::CODE_B8A9FD, 6, lbl::CODE_B8AA82, 0xAA21}, {lbl::CODE_B8AA29, 9, lbl::CODE_B8AA82, 0xAA40},
    };
    std::vector<uint16_t> pushed;
    auto record = [&pushed](RecompCpu* cpu) {
        pushed.push_back(static_cast<uint16_t>(cpu->wram[cpu->s + 1] | cpu->wram[cpu->s + 2] << 8));
    };
    stub(lbl::CODE_B8AAF9, StubReturn::kRts, record);
    stub(lbl::CODE_B8AA82, StubReturn::kRts, record);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.name);
        pushed.clear();
        // The returned link offset isn't needed: the step is entered past the header decoding,
        // with Y already on the neighbour's record.
        link_to_neighbour(c.kind, false);
        wram_word(CameraTargetX, 0x0420);
        wram_word(CameraTargetY, 0x0180);
        Outcome o = run_differential(c.step, in_walk(neighbour_));
        EXPECT_TRUE(o.cpu.flag_c);
        // One push from the interpreted run and one from the translated run, both from the same
        // JSR.
        EXPECT_EQ(pushed, (std::vector<uint16_t>{c.pushed, c.pushed}));
        EXPECT_EQ(call_names(o), (std::vector<std::string>{c.blend.name}));
        // The carry exit's RTS checks the caller's return address: the run returns to the caller's wait.
        Entry direct = in_walk(neighbour_);
        Outcome d = run_direct(c.step.v0, c.step, direct);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
    }
}

} // namespace
