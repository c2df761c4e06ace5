// Input scripts: a text file of steps that press input masks for a number of
// frames, wait until a condition on WRAM holds (pressing nothing, holding a
// mask or pulsing one), or name checkpoints and state saves and loads. A
// runner asks once per game frame, before the frame runs, for that frame's
// input mask, passing the current WRAM. Every wait has a timeout that fails
// the script for good with a message naming the step's line.
//
// One script at a time: the runner state is process-wide.
#pragma once

#include <cstddef>
#include <cstdint>

enum ScriptKind : int32_t {
    kScriptInput = 0,
    kScriptWait = 1, // wait and hold
    kScriptPulse = 2,
    kScriptCheckpoint = 3,
    kScriptStateSave = 4,
    kScriptStateLoad = 5,
};

constexpr size_t kScriptMaxSteps = 4096;
// Largest script file read: 4 MiB, room for every step on a line of the
// longest length with as many comment lines. A larger file is refused
// before it is read ("script is larger than 4 MiB").
constexpr uint64_t kScriptMaxFileBytes = uint64_t{4} << 20;

struct ScriptStep {
    int32_t kind;
    uint32_t mask;           // pressed mask (pulse: pulse mask | base)
    uint32_t repeat;         // input: frames; waiting kinds: the timeout
    uint32_t on, off;        // pulse phases in frames
    uint32_t base;           // pulse base mask
    uint32_t address;        // WRAM offset of the predicate
    uint32_t value;          // comparison value
    uint32_t predicate_mask;
    uint8_t width;           // 1, 2 or 4
    uint8_t shift;           // 0..31
    uint8_t is_signed;
    char op[3];
    char* name;              // owned copy for checkpoint and state steps
    int32_t line;
};

struct ScriptRequests {
    const char* checkpoint;
    const char* state_save;
    const char* state_load;
    bool input;
};

// Replaces any previous script by the file's. False with the message copied
// into the buffer; no script is then loaded.
bool input_script_load(const char* path, char* error, size_t capacity);

// The input mask of this frame; fills the requests and the failed flag (each
// optional).
uint32_t input_script_next(const uint8_t* wram, ScriptRequests* requests, bool* failed);

// True when no script is active or every step is done; a failed script is
// not done.
bool input_script_done();
const char* input_script_error();
void input_script_clear();
bool input_script_active();
void input_script_status(char* buffer, size_t capacity);

// Error text "line %ld: %s", or the message alone when the line is 0 or less.
void input_script_set_error(const char* message, long line);

// The script's number rules: the token is the number alone (no sign, no
// blank, nothing after the digits; "0x" accepted in base 16); values above
// 32 bits read as 0xFFFFFFFF.
bool script_parse_number(const char* token, uint32_t* out, int base);

// Parses ADDR OP VALUE [options] from the tokens into the step; false with
// the error text set.
bool script_parse_predicate(char** tokens, int count, ScriptStep* step, long line);

// Appends a copy of the step (taking over its name); false with the error
// text set when the table is full.
bool script_append_step(const ScriptStep* step, long line);

bool script_predicate_holds(const ScriptStep* step, const uint8_t* wram);

// 1 to 64 characters; first a letter, digit or "_", then letters, digits,
// "_", "-" or ".".
bool safe_file_name(const char* name);
