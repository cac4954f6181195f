#include "door/caller_record.h"

#include "bulletin_builder.h"
#include "doorrt/door_info.h"
#include "platform/exit_chain.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class CallerRecordTest : public ::testing::Test {
protected:
    CallerRecord Find(std::string_view name_key) {
        platform::TypedFile user_file;
        CallerRecord caller = FindOrAppendCaller(user_file, name_key);
        user_file.Close();
        return caller;
    }
    std::vector<UserRecord> Callers() const { return ReadCallers(m_directory.PathOf("KIVOTA.USR")); }

    TemporaryDirectory m_directory;
};

TEST_F(CallerRecordTest, AFirstCallerCreatesTheFileWithRecordZero) {
    const CallerRecord caller = Find("ANNA LIND");
    EXPECT_EQ(caller.RecordNumber, 0);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].Name.Text(), "ANNA LIND");
    for (const int16_t slot : callers[0].SeenTags)
        EXPECT_EQ(slot, EmptySlot);
}

TEST_F(CallerRecordTest, NamesMatchExactlyElseTheCallerIsAppended) {
    UserRecord anna = NewUserRecord("ANNA LIND");
    anna.SeenTags[0] = 7;
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"),
                   UserFileBytes({NewUserRecord("BO"), NewUserRecord("anna lind"), anna}));
    const CallerRecord found = Find("ANNA LIND");
    EXPECT_EQ(found.RecordNumber, 2);
    EXPECT_EQ(found.User.SeenTags[0], 7);
    // "BO" without the blank is somebody else than the caller with an empty last name.
    const CallerRecord bo = Find("BO ");
    EXPECT_EQ(bo.RecordNumber, 3);
    ASSERT_EQ(Callers().size(), 4u);
    EXPECT_EQ(Callers()[3].Name.Text(), "BO ");
}

TEST_F(CallerRecordTest, TheNameKeyHasOneBlankAlsoWithoutALastName) {
    DoorInfo.FirstName = "FIRST";
    DoorInfo.LastName = "";
    EXPECT_EQ(CallerNameKey(), "FIRST ");
    DoorInfo.LastName = "LAST";
    EXPECT_EQ(CallerNameKey(), "FIRST LAST");
}

TEST_F(CallerRecordTest, ARecordCutShortIsReplacedByTheAppendedOne) {
    const std::string whole = UserFileBytes({NewUserRecord("BO X")});
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"), whole + whole.substr(0, 100));
    EXPECT_EQ(Find("CY Z").RecordNumber, 1);
    EXPECT_EQ(ReadFileBytes(m_directory.PathOf("KIVOTA.USR")).size(), 2 * UserRecordSize);
    EXPECT_EQ(Callers()[1].Name.Text(), "CY Z");
}

TEST_F(CallerRecordTest, WriteBackStoresTheSlotsAtTheCallersNumber) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"),
                   UserFileBytes({NewUserRecord("BO X"), NewUserRecord("CY Z")}));
    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, "BO X");
    caller.User.SeenTags[0] = 12;
    WriteCallerBack(user_file, caller);
    EXPECT_FALSE(user_file.IsOpen());
    EXPECT_EQ(Callers()[0].SeenTags[0], 12);
    EXPECT_EQ(Callers()[1].SeenTags[0], EmptySlot);
}

// Door nodes sharing the directory: runs for new callers at the same moment, on a board whose
// KIVOTA.USR does not exist yet, each end up with a record of their own.
TEST_F(CallerRecordTest, ConcurrentNewCallersAllGetTheirRecords) {
    constexpr int Nodes = 4;
    constexpr int CallersPerNode = 25;
    std::vector<pid_t> nodes;
    for (int node = 0; node < Nodes; ++node)
        nodes.push_back(StartChild([node] {
            for (int call = 0; call < CallersPerNode; ++call) {
                platform::TypedFile user_file;
                const std::string name = "NODE" + std::to_string(node) + " CALLER" + std::to_string(call);
                CallerRecord caller = FindOrAppendCaller(user_file, name);
                caller.User.SeenTags[0] = int16_t(node);
                WriteCallerBack(user_file, caller);
            }
        }));
    for (const pid_t node : nodes)
        ASSERT_EQ(WaitForChild(node), 0);

    EXPECT_EQ(ReadFileBytes(m_directory.PathOf("KIVOTA.USR")).size(),
              size_t(Nodes * CallersPerNode) * UserRecordSize);
    std::set<std::string> names;
    for (const UserRecord& caller : Callers()) {
        names.insert(std::string(caller.Name.Text()));
        EXPECT_EQ(caller.SeenTags[0], caller.Name.Text()[4] - '0') << caller.Name.Text();
    }
    EXPECT_EQ(names.size(), size_t(Nodes * CallersPerNode));
}

}  // namespace
