// Sweep rules of bank $B9: the graphics set-up handlers of an entrance and
// the shared sequences whose initial tilemap builders run for real.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The column builders and the column upload of the initial tilemap builders
// answer as stubs (from seeded states their data bank and buffers send the
// fill's accesses anywhere, and the loops never meet their end); so do the
// graphics decompressor (its seeded source is any bytes) and the object
// sequencer's entry (its jump word is a table of the game image).
void set_up_services(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl);
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl);
    t.fix_stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl);
    t.fix_stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_81D302, StubReturn::kRtl);
}

// A graphics set-up handler: entered by JSL as the dispatcher's jump hands it
// the level load chain's frame (its last callee returns by RTL), with D = 0
// as the chain runs: the callees keep their words in the direct page, which
// a seeded D puts over the stack's return addresses.
void handler_entry(RoutineSweep& t, Entry& e) {
    set_up_services(t, e);
    e.d = 0;
}

Rule handler(const char* label) {
    return Rule{.label = label,
                .why = "a graphics set-up handler: entered by JSL as the level load chain's frame (it ends in a "
                       "routine that returns by RTL), D = 0 (the callees' direct-page words would lie over the "
                       "stack's return addresses); the column builders, the decompressor and the object "
                       "sequencer's entry are stubs (seeded states send their accesses anywhere)",
                .jsl = true,
                .fix = handler_entry};
}

// A shared sequence whose initial tilemap builder runs for real.
Rule sequence(const char* label) {
    return Rule{.label = label,
                .why = "its initial tilemap builder runs for real: the column builders and the column upload are "
                       "stubs (from seeded states their data bank and buffers send the fill's accesses anywhere)",
                .fix = set_up_services};
}

// A handler whose sequence runs the initial tilemap fill, whose camera loop steps by ADC #8 up to
// $0000: in binary mode, as the level load chain runs (in decimal mode the sum never meets it).
Rule binary_handler(const char* label) {
    Rule r = handler(label);
    r.why = "a graphics set-up handler (as above) whose sequence runs the initial tilemap fill: binary mode, as "
            "the level load chain runs (the fill's camera loop adds 8 up to $0000, which a decimal sum never "
            "meets)";
    r.fix = [](RoutineSweep& t, Entry& e) {
        handler_entry(t, e);
        e.flags &= static_cast<uint8_t>(~0x08);
    };
    return r;
}

// A handler whose layout's map pointers (Level_SetTilemapPointers reads them
// from the cartridge's tables, which the sweep's image has not) would send
// its builders anywhere: the pointer set-up is a stub as well.
Rule handler_without_layout(const char* label) {
    Rule r = handler(label);
    r.why = "a graphics set-up handler (as above) whose layout's tables are cartridge data: "
            "Level_SetTilemapPointers is a stub too";
    r.fix = [](RoutineSweep& t, Entry& e) {
        handler_entry(t, e);
        t.fix_stub(lbl::Level_SetTilemapPointers, StubReturn::kRtl);
    };
    return r;
}

const RuleFile kRules{
    handler_without_layout("CODE_B98A8B"),
    sequence("CODE_B9859E"), sequence("CODE_B98854"), sequence("CODE_B98CA9"),
    handler("CODE_B98590"),  handler("CODE_B98597"),  handler("CODE_B98711"), handler("CODE_B9877B"),
    binary_handler("CODE_B9878F"), handler("CODE_B987A3"),  handler("CODE_B987B7"), handler("CODE_B9883A"),
    handler("CODE_B989F7"),  handler("CODE_B98A07"),  handler("CODE_B98A17"), handler("CODE_B98A27"),
    handler("CODE_B98C60"),  handler("CODE_B98C6D"),  handler("CODE_B98DCA"), handler("CODE_B98DDB"),
    handler("CODE_B98725"),  handler("CODE_B9890F"),  handler("CODE_B98943"), handler("CODE_B9898D"),
    handler("CODE_B98B7C"),  handler("CODE_B98BC8"), handler("CODE_B98C1D"),
    handler("CODE_B98C71"),  handler("CODE_B98CEF"),  handler("CODE_B98D66"), handler("CODE_B98E22"),
    handler("CODE_B98E68"),  handler("CODE_B98EEC"),  handler("CODE_B98FBB"),
};

} // namespace
} // namespace routine_sweep
