// The steel keg's event routines: the free keg's CODE_BFCD16 and the
// carried keg's CODE_BFCD72, called by JSR as their states call them. The
// placement against the carrier (CODE_BFCCDB) and the family's animation
// start run for real; the terrain query and the engine's start are stubs.
#include "steel_keg_fixture.h"

namespace {

using namespace steel_keg;

class SteelKegEventTest : public SteelKegTest {};

TEST_F(SteelKegEventTest, ListingsStayWholeBesideTheTableAndTheStandIns) {
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr22_SteelKeg_Main", "CODE_BFCEB2", "CODE_BFCEBF", "CODE_BFCEC6", "CODE_BFCEDD", "CODE_BFCF08",
         "CODE_BFCF0A", "CODE_BFCF19", "CODE_BFCF1D", "CODE_BFCF32", "CODE_BFCF39", "CODE_BFCF42", "CODE_BFCF53",
         "CODE_BFD044", "CODE_BFD04A", "CODE_BFD06E", "CODE_BFD08B", "CODE_BFD08F", "CODE_BFD09E", "CODE_BFC9CA",
         "CODE_BFCA46", "CODE_BFCD16", "CODE_BFCD72"},
        [this](uint32_t a) { return rom_byte(a); });
}

// The free keg: code $10 lifts it, every other code (whole words) takes
// the catch-all, a type-$26 keg in state 2 drops any code but $10.
TEST_F(SteelKegEventTest, FreeKegTakesTheLiftAndTheOtherCodes) {
    enum Result { kNone, kLifted, kOther, kDropped };
    struct Case {
        uint16_t type, state, code;
        Result result;
    };
    const Case cases[] = {
        {0x22, 0, 0x0000, kNone},    {0x22, 0, 0x0010, kLifted},  {0x22, 0, 0x0020, kOther},
        {0x22, 0, 0x8010, kOther},   {0x22, 0, 0x0080, kOther},   {0x26, 2, 0x0010, kLifted},
        {0x26, 2, 0x0020, kDropped}, {0x26, 2, 0x8010, kDropped}, {0x26, 1, 0x0020, kOther},
        {0x27, 2, 0x0008, kOther},   {0x24, 0, 0x0010, kLifted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state << " code " << c.code);
        type(c.type);
        state(c.state);
        wram_word(wram::SpriteEvent + kKeg, c.code);
        wram_word(wram::SpriteControl + kKeg, 0x0041);
        Outcome o = run_differential(lbl::CODE_BFCD16, Entry{});
        EXPECT_EQ(o.cpu.flag_c, c.result == kLifted || c.result == kOther ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + kKeg), 0);
        EXPECT_EQ(word(o, wram::SpriteControl + kKeg), 0x0041); // never touched here
        const uint16_t anim = c.result == kLifted ? 0xD7 : 0xDD;
        switch (c.result) {
        case kNone:
        case kDropped:
            EXPECT_EQ(o.cpu.x, kKeg);
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), c.state);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0071);
            break;
        case kLifted:
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 1);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0021); // bits 4 and 6 cleared
            EXPECT_EQ(word(o, kWord1491 + kKeg), 0xFFFF);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0);
            EXPECT_EQ(word(o, kCountdown + kKeg), 0x0005);
            EXPECT_EQ(a_of(o, lbl::Anim_Start), std::vector<uint16_t>{static_cast<uint16_t>(anim + c.type - 0x22)});
            break;
        case kOther:
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 7);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0);
            EXPECT_EQ(word(o, kCountdown + kKeg), 0);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0xFF00);
            EXPECT_EQ(a_of(o, lbl::Anim_Start), std::vector<uint16_t>{static_cast<uint16_t>(anim + c.type - 0x22)});
            break;
        }
        expect_every_yield_resumes(lbl::CODE_BFCD16, Entry{});
    }
}

// The carried keg's codes: $10 set down, 8 thrown (signed link test), 4,
// $80 and every other code; the animation the family start gives.
TEST_F(SteelKegEventTest, CarriedKegTakesItsCodeTable) {
    enum Result { kNone, kSetDown, kThrownHero, kThrownOther, kFour, kOther };
    struct Case {
        uint16_t type, code, link;
        Result result;
    };
    const Case cases[] = {
        {0x22, 0x0000, 2, kNone},         {0x22, 0x0010, 2, kSetDown},      {0x26, 0x0010, 2, kSetDown},
        {0x27, 0x0010, 2, kSetDown},      {0x22, 0x0008, 2, kThrownHero},   {0x22, 0x0008, 0, kThrownHero},
        {0x22, 0x0008, 4, kThrownHero},   {0x22, 0x0008, 0x8005, kThrownHero}, {0x22, 0x0008, 0xFFFF, kThrownHero},
        {0x22, 0x0008, 6, kThrownOther},  {0x22, 0x0008, 0x8004, kThrownOther}, {0x26, 0x0008, 2, kThrownHero},
        {0x26, 0x0008, 0x0010, kThrownOther}, {0x22, 0x0004, 2, kFour},     {0x22, 0x0080, 2, kOther},
        {0x22, 0x8010, 2, kOther},        {0x22, 0x0020, 2, kOther},        {0x26, 0x0001, 2, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code << " link " << c.link);
        type(c.type);
        state(1);
        wram_word(wram::SpriteEvent + kKeg, c.code);
        wram_word(kLink + kKeg, c.link);
        wram_word(wram::SpriteControl + kKeg, 0x0041);
        wram_word(wram::GameStateFlags, 0x0001);
        Outcome o = run_differential(lbl::CODE_BFCD72, Entry{});
        EXPECT_EQ(o.cpu.flag_c, c.result == kNone ? 0 : 1);
        EXPECT_EQ(word(o, wram::SpriteEvent + kKeg), 0);
        const bool thrown = c.result == kThrownHero || c.result == kThrownOther;
        const bool marked = c.result == kThrownOther || c.result == kOther;
        EXPECT_EQ(word(o, wram::SpriteControl + kKeg), marked ? 0x8041 : 0x0041);
        EXPECT_EQ(word(o, wram::GameStateFlags), thrown && c.type == 0x26 ? 0x0401 : 0x0001);
        uint16_t state_after = 1, klass = 0x0071, base = 0;
        switch (c.result) {
        case kNone: EXPECT_EQ(o.cpu.x, kKeg); break;
        case kSetDown:
            state_after = c.type == 0x27 ? 4 : 0, klass = 0x0010, base = 0xD1;
            EXPECT_EQ(word(o, kDisplay + kKeg), c.type == 0x26 ? 0x00C9 : 0x00C8);
            EXPECT_EQ(word(o, kWord1491 + kKeg), c.type == 0x27 ? 0x0050 : 0x1234);
            break;
        case kThrownHero:
        case kThrownOther:
            state_after = 2, klass = 0x0020, base = 0xDD;
            EXPECT_EQ(word(o, kCountdown + kKeg), c.result == kThrownHero ? 0x0010 : 0);
            EXPECT_EQ(word(o, kLinkX + kKeg), c.result == kThrownHero ? 0 : 0x0010);
            EXPECT_EQ(word(o, kLinkY + kKeg), 0x0008); // the vertical offset stays
            break;
        case kFour: state_after = 6, klass = 0; break;
        case kOther:
            state_after = 7, klass = 0, base = 0xDD;
            EXPECT_EQ(word(o, kCountdown + kKeg), 0);
            break;
        }
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), state_after);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), klass);
        EXPECT_EQ(a_of(o, lbl::Anim_Start),
                  base ? std::vector<uint16_t>{static_cast<uint16_t>(base + c.type - 0x22)} : std::vector<uint16_t>{});
        expect_every_yield_resumes(lbl::CODE_BFCD72, Entry{});
    }
}

// Set-down: the keg is first placed at its offsets from the hero (x + $10,
// y + 8 = $0120, the hero's flips); a surface at or below that y keeps the
// offsets, a higher or negative one puts the keg exactly on the hero. Both
// ways: speeds 0, the hero's collision flags, horizontal flip cleared.
TEST_F(SteelKegEventTest, SetDownPlacesTheKegByTheSurface) {
    struct Case {
        uint16_t surface;
        bool on_hero;
    };
    const Case cases[] = {{0x0120, false}, {0x0100, false}, {0x0121, true}, {0x7FFF, true}, {0xFFC0, true},
                          {0x8000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surface " << c.surface);
        surface_ = c.surface;
        wram_word(wram::SpriteEvent + kKeg, 0x0010);
        Outcome o = run_differential(lbl::CODE_BFCD72, Entry{});
        EXPECT_EQ(call_names(o), (Names{"Collision_GetSurfaceYAtPoint", "Anim_Start"}));
        EXPECT_EQ(o.calls[0].x, kKeg);
        EXPECT_EQ(word(o, wram::SpriteXPos + kKeg), c.on_hero ? 0x0470 : 0x0480);
        EXPECT_EQ(word(o, wram::SpriteYPos + kKeg), c.on_hero ? 0x0118 : 0x0120);
        EXPECT_EQ(word(o, kLinkX + kKeg), c.on_hero ? 0 : 0x0010);
        EXPECT_EQ(word(o, kLinkY + kKeg), c.on_hero ? 0 : 0x0008);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kKeg), 0x3A10); // flip from the hero, then cleared
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + kKeg), 0x0001);
        for (uint16_t f : {wram::SpriteXSpeed, wram::SpriteXTargetSpeed, wram::SpriteYSpeed})
            EXPECT_EQ(word(o, f + kKeg), 0);
        expect_every_yield_resumes(lbl::CODE_BFCD72, Entry{});
    }
    // The walk stops after the surface query of the set-down path.
    bool after_query = false;
    for (const auto& p : yield_points(lbl::CODE_BFCD72, Entry{})) after_query |= p.block == 0xBFCD8D;
    EXPECT_TRUE(after_query);
}

} // namespace
