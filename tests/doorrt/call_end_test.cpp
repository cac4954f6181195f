// How a call ended is the call's own: a new call (a fresh DoorInfo) has no reason noted, whatever
// the call before it noted.
#include "doorrt/supervision/call_end.h"

#include "support/door_fixture.h"

namespace {

using CallEnd = DoorFixture;

TEST_F(CallEnd, ANewCallHasNoReasonNoted) {
    NoteCallEnd(CallEndReason::Error, "Cannot load DOOR.SYS");
    EXPECT_EQ(CallEndText(), "error: Cannot load DOOR.SYS");
    DoorInfo = DoorInfoRecord{};
    EXPECT_EQ(CallEndText(), "normal");
}

}  // namespace
