/*
 * Drives both write traces through real stack pushes and bus writes, then compares the text of the
 * log files exactly. Each test sets its environment variables before the first push or write,
 * since settings are read once and then kept until call_trace_reset. Reading a log goes through
 * that reset as well, because it closes the file.
 */
#include "core_fixture.h"

#include "tests/support/long_folder.h"
#include "tests/support/scratch_folder.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Gives each test a folder of its own and a trace path in it, and unsets the trace variables
// afterwards so that no setting leaks into the next test.
class TraceTest : public CoreTest {
protected:
    const ScratchFolder scratch{"wlog_test_"}; // the traces', of the test's own
    std::string path;
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
        path = scratch.path + "/trace.txt";
    }
    void TearDown() override {
        for (const char* v : {"KESTRUN_WLOG", "KESTRUN_WLOG_FUNC_PREFIX", "KESTRUN_WLOG_MAXCALLS",
                              "KESTRUN_WLOG_ADDR", "KESTRUN_WLOG_STATE"})
            env_set(v, nullptr);
        CoreTest::TearDown();
    }
    // Ends the trace as a side effect: a write made after this call would read the settings again
    // and could truncate the file.
    std::string contents() {
        call_trace_reset(); // closes (and flushes) the files
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

} // namespace

TEST_F(TraceTest, DefaultPrefixMatchesNoRoutine) {
    env_set("KESTRUN_WLOG", path.c_str());
    recomp_stack_push("CODE_808020_M0X0");
    // Made with the trace on but no scope open, so the log stays empty.
    bus_write8(cpu(), 0x7E, 0x0010, 1);
    recomp_stack_pop();
    EXPECT_EQ(contents(), "");
}

TEST_F(TraceTest, CallScopeTracesTheRoutineAndItsCallees) {
    env_set("KESTRUN_WLOG", path.c_str());
    env_set("KESTRUN_WLOG_FUNC_PREFIX", "Watched");
    g_cpu.a = 0x1234;
    g_cpu.db = 0x7E;
    g_cpu.pb = 0x80;
    // A matching routine that writes nothing leaves no lines and uses no call.
    recomp_stack_push("Watched_M0X0");
    recomp_stack_pop();
    recomp_stack_push("Outer_M0X0");
    // With the stack empty at the start, Outer is index 0 and this frame is index 1. The nested
    // one at index 2 is popped from depth 3, which is not 1 + 1, so the scope stays open until the
    // pop from depth 2.
    recomp_stack_push("Watched_M0X0");
    recomp_stack_push("Watched_M0X0"); // nested match: no second scope
    bus_write8(cpu(), 0x7E, 0x0010, 0xAB);
    recomp_stack_pop();
    // Still logged, as the inner pop did not end the scope.
    bus_write16(cpu(), 0x00, 0x0020, 0xBEEF);
    recomp_stack_pop(); // leaves the scope's frame
    bus_write8(cpu(), 0x7E, 0x0030, 0x01); // outside the scope
    recomp_stack_pop();
    // The number is 0 although an earlier Watched call ran, because that one wrote nothing.
    EXPECT_EQ(contents(), "# CALL 0 Watched_M0X0 A=1234 X=0000 Y=0000 M=0 Xf=0 DB=7E PB=80\n"
                          "7E:0010=AB w1\n"
                          "00:0020=BEEF w2\n"
                          "# EXIT 0 A=1234 X=0000 Y=0000 M=0 Xf=0 DB=7E\n");
}

TEST_F(TraceTest, AddressRangeTraceInEveryBank) {
    // The bounds are hexadecimal without a prefix, and both ends belong to the range.
    env_set("KESTRUN_WLOG_ADDR", ("1e70:1e7f:" + path).c_str());
    g_runtime_frame.frame_counter = 12;
    recomp_stack_push("Writer_M0X0");
    bus_write8(cpu(), 0x7E, 0x1E70, 0x05);
    bus_write8(cpu(), 0x00, 0x1E7F, 0x06);
    bus_write16(cpu(), 0x7E, 0x1E6F, 0x0102); // starts below the range: not traced
    bus_write8(cpu(), 0x7E, 0x1E80, 0x07);
    recomp_stack_pop();
    // The frame number is padded to six columns, so 12 is followed by four blanks and the
    // separating space.
    EXPECT_EQ(contents(), "f12     7E:1E70=05 w1 Writer_M0X0\nf12     00:1E7F=06 w1 Writer_M0X0\n");
}

// The range trace's path holds at most 511 characters: one of 511 is
// written; a longer one is refused with a line and nothing is made, not
// even under its first 511 characters. A path that cannot be opened (in a
// missing folder) leaves the trace off without a line.
TEST_F(TraceTest, AddressRangeTracePathIsUsedWholeOrRefused) {
    const std::string& top = scratch.path;
    for (const size_t length : {size_t{511}, size_t{512}}) {
        SCOPED_TRACE(length);
        const std::string here = top + "/" + std::to_string(length);
        ASSERT_EQ(::mkdir(here.c_str(), 0755), 0);
        // The folder takes 498 characters and the slash one, so the file name gets length - 499:
        // 12 letters for 511 and 13 for 512.
        const std::string folder = long_folder(here, 500 - 2);
        ASSERT_EQ(folder.size(), 498u);
        const std::string name = folder + "/" + std::string(length - 499, 'w');
        ASSERT_EQ(name.size(), length);
        env_set("KESTRUN_WLOG_ADDR", ("1e70:1e7f:" + name).c_str());
        // Without this the second round would keep the settings read in the first.
        call_trace_reset();
        g_runtime_frame.frame_counter = 12;
        testing::internal::CaptureStderr();
        recomp_stack_push("Writer_M0X0");
        bus_write8(cpu(), 0x7E, 0x1E70, 0x05);
        recomp_stack_pop();
        // Closes the log before it is read below.
        call_trace_reset();
        const std::string err = testing::internal::GetCapturedStderr();
        if (length == 511) {
            EXPECT_EQ(err, "");
            std::ifstream in(name);
            std::stringstream ss;
            ss << in.rdbuf();
            EXPECT_EQ(ss.str(), "f12     7E:1E70=05 w1 Writer_M0X0\n");
            ::unlink(name.c_str());
        } else {
            EXPECT_EQ(err, "[wlog] KESTRUN_WLOG_ADDR is off: its path is too long (more than 511 characters): " +
                               name + "\n");
            EXPECT_NE(::access(name.substr(0, 511).c_str(), F_OK), 0) << "no file under the cut name";
        }
        // Removes the nested folders from the innermost outwards, stopping at the scratch folder
        // itself.
        for (std::string at = folder; at.size() > top.size(); at = at.substr(0, at.rfind('/')))
            ::rmdir(at.c_str());
    }

    const std::string missing = top + "/missing";
    env_set("KESTRUN_WLOG_ADDR", ("1e70:1e7f:" + missing + "/x.log").c_str());
    call_trace_reset();
    testing::internal::CaptureStderr();
    recomp_stack_push("Writer_M0X0");
    bus_write8(cpu(), 0x7E, 0x1E70, 0x05);
    recomp_stack_pop();
    // Has to be checked before the reset, which puts the flag back to its unread value.
    EXPECT_EQ(g_wlog_hot.addr_state, 0) << "the trace stays off";
    call_trace_reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(::access(missing.c_str(), F_OK), 0) << "nothing is made";
}
