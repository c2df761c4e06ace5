// The choice of the next screen after a level (CODE_80817B).
#include "routine_harness.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class NextScreenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80817B);
        // Both ways are stubbed, so the run ends at the choice and the recorded call name is the
        // choice itself.
        stub(lbl::CODE_80E165, StubReturn::kRts);
        stub(lbl::CODE_80E1F8, StubReturn::kRts);
    }
};

TEST_F(NextScreenTest, TheReturnEntranceChoosesTheWay) {
    struct Case {
        uint16_t ret, entrance, ret_after;
        const char* target;
    };
    // A return number of 0 is first filled from EntranceNumber, then 235 becomes 236: that is how
    // {0, 235} ends at 236. After that 104, 230 to 233, 236 and 237 go to CODE_80E165 and the
    // other values here to CODE_80E1F8; 234 is a gap in the range. $01E6 has the low byte of 230
    // yet goes the other way, so the whole word must be compared.
    const Case cases[] = {
        {0, 235, 236, "CODE_80E165"},      {0, 12, 12, "CODE_80E1F8"},         {234, 5, 234, "CODE_80E1F8"},
        {104, 77, 104, "CODE_80E165"},     {230, 0, 230, "CODE_80E165"},       {231, 0, 231, "CODE_80E165"},
        {232, 0, 232, "CODE_80E165"},      {233, 0, 233, "CODE_80E165"},       {236, 0, 236, "CODE_80E165"},
        {237, 0, 237, "CODE_80E165"},      {235, 9, 236, "CODE_80E165"},       {0x01E6, 0, 0x01E6, "CODE_80E1F8"},
        {0, 0, 0, "CODE_80E1F8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ret << " " << c.entrance);
        wram_word(wram::ReturnEntranceNumber, c.ret);
        wram_word(wram::EntranceNumber, c.entrance);
        Outcome o = run_differential(lbl::CODE_80817B, Entry{});
        EXPECT_EQ(call_names(o), Names{c.target});
        EXPECT_EQ(o.wram[wram::ReturnEntranceNumber] | o.wram[wram::ReturnEntranceNumber + 1] << 8, c.ret_after);
        EXPECT_EQ(o.wram[wram::EntranceNumber] | o.wram[wram::EntranceNumber + 1] << 8, c.entrance);
        EXPECT_EQ(o.calls[0].s, 0x01FD) << "the stack is not touched";
    }
    wram_word(wram::ReturnEntranceNumber, 0);
    wram_word(wram::EntranceNumber, 235);
    expect_every_yield_resumes(lbl::CODE_80817B, Entry{});
    // 104 takes the CODE_80E165 way without the change to 236.
    wram_word(wram::EntranceNumber, 104);
    expect_every_yield_resumes(lbl::CODE_80817B, Entry{});
}

} // namespace
