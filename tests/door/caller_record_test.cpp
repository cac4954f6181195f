#include "door/caller_record.h"

#include "bulletin_builder.h"
#include "door/seen_tags.h"
#include "doorrt/config/door_info.h"
#include "platform/start/exit_chain.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class CallerRecordTest : public ::testing::Test {
protected:
    CallerRecord Find(std::string_view name_key) {
        platform::TypedFile user_file;
        CallerRecord caller = FindOrAppendCaller(user_file, name_key);
        user_file.Close();
        return caller;
    }
    std::vector<UserRecord> Callers() const {
        return ReadCallers(m_directory.PathOf("KIVOTA.USR"));
    }
    // KIVOTA.USR with BO X in record 1, behind CY Z, having seen tag 3.
    UserRecord WriteBoBehindCy() const {
        UserRecord bo = NewUserRecord("BO X");
        bo.SeenTags[0] = 3;
        WriteFileBytes(m_directory.PathOf("KIVOTA.USR"),
                       UserFileBytes({NewUserRecord("CY Z"), bo}));
        return bo;
    }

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

// The sysop changed a slot and the name in the user editor while the call went on: the
// write-back adds the call's tags to the record as it is now instead of writing back the one
// read at the start.
TEST_F(CallerRecordTest, WriteBackKeepsWhatChangedOnDiskDuringTheCall) {
    const UserRecord bo = WriteBoBehindCy();
    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, "BO X");
    UserRecord edited = bo;
    edited.Name.SetText("BO XAVER");
    edited.SeenTags[49] = 77;
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"),
                   UserFileBytes({NewUserRecord("CY Z"), edited}));
    RecordTag(caller.User, 5);
    RecordTag(caller.User, 3);  // already there: takes no slot
    RecordTag(caller.User, 9);
    WriteCallerBack(user_file, caller);
    const UserRecord written = Callers()[1];
    EXPECT_EQ(written.Name.Text(), "BO XAVER");
    EXPECT_EQ(written.SeenTags[0], 3);
    EXPECT_EQ(written.SeenTags[1], 5);
    EXPECT_EQ(written.SeenTags[2], 9);
    EXPECT_EQ(written.SeenTags[3], EmptySlot);
    EXPECT_EQ(written.SeenTags[49], 77);
}

// The manager rewrote KIVOTA.USR whole during the call (a global reset renames a new file over
// the old one): the write-back goes into the file that has the name now.
TEST_F(CallerRecordTest, WriteBackAfterTheFileWasReplacedGoesIntoTheNewFile) {
    WriteBoBehindCy();
    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, "BO X");
    WriteFileBytes(m_directory.PathOf("NEW.USR"),
                   UserFileBytes({NewUserRecord("CY Z"), NewUserRecord("BO X")}));
    std::filesystem::rename(m_directory.PathOf("NEW.USR"), m_directory.PathOf("KIVOTA.USR"));
    RecordTag(caller.User, 5);
    WriteCallerBack(user_file, caller);
    const UserRecord written = Callers()[1];
    EXPECT_EQ(written.SeenTags[0], 5) << "the reset emptied slot 1; the call's tag takes it";
    EXPECT_EQ(written.SeenTags[1], EmptySlot);
}

// Another node's start-up clean-up deletes the empty KIVOTA.USR that this node has just opened,
// before this node's lock is granted: the caller's record goes into the file that then has the
// name, not into the deleted one.
TEST_F(CallerRecordTest, ALookupWhoseFileIsDeletedMeanwhileWritesToTheFileUnderTheName) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"), "");
    platform::TypedFile other_node("KIVOTA.USR", UserRecordSize,
                                   platform::TypedFile::Mode::ReadWrite);
    other_node.LockExclusive();
    // The child lets go of its inherited copy of the locked descriptor: an open file
    // description lock is held until every descriptor of it is closed.
    const pid_t caller = StartChild([&] {
        other_node.Close();
        platform::TypedFile user_file;
        CallerRecord found = FindOrAppendCaller(user_file, "ANNA LIND");
        found.User.SeenTags[0] = 4;
        WriteCallerBack(user_file, found);
    });
    ASSERT_TRUE(WaitUntilBlockedOnLock(caller));
    std::filesystem::remove(m_directory.PathOf("KIVOTA.USR"));
    other_node.Close();
    EXPECT_EQ(WaitForChild(caller), 0);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 1u);
    EXPECT_EQ(callers[0].Name.Text(), "ANNA LIND");
    EXPECT_EQ(callers[0].SeenTags[0], 4);
}

// A lookup only reads: it goes ahead while another node also holds the file for reading.
TEST_F(CallerRecordTest, LookupsOfKnownCallersDoNotWaitForEachOther) {
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"),
                   UserFileBytes({NewUserRecord("BO X"), NewUserRecord("CY Z")}));
    platform::TypedFile other_node("KIVOTA.USR", UserRecordSize, platform::TypedFile::Mode::Read);
    other_node.LockShared();
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t caller = StartChild([&] {
        close(report[0]);
        platform::TypedFile user_file;
        const std::string number =
            std::to_string(FindOrAppendCaller(user_file, "CY Z").RecordNumber);
        [[maybe_unused]] const ssize_t written = write(report[1], number.data(), number.size());
    });
    close(report[1]);
    pollfd done{report[0], POLLIN, 0};
    EXPECT_EQ(poll(&done, 1, 10000), 1) << "the lookup waited for the other node";
    other_node.Close();
    EXPECT_EQ(ReadUntilEnd(report[0]), "1");
    close(report[0]);
    EXPECT_EQ(WaitForChild(caller), 0);
}

// The disk fills up in the middle of a new caller's record (a file size limit stands in for
// the full disk): the stop leaves the nine whole records and no fragment of the tenth.
TEST_F(CallerRecordTest, AFailedAppendLeavesOnlyWholeRecords) {
    const std::vector<UserRecord> nine(9, NewUserRecord("BO X"));
    WriteFileBytes(m_directory.PathOf("KIVOTA.USR"), UserFileBytes(nine));
    const pid_t caller = StartChild([] {
        ThrowOnHalt(false);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{9 * UserRecordSize + 10, 9 * UserRecordSize + 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        platform::TypedFile user_file;
        FindOrAppendCaller(user_file, "NEW CALLER");
    });
    EXPECT_EQ(WaitForChild(caller), 101);
    EXPECT_EQ(ReadFileBytes(m_directory.PathOf("KIVOTA.USR")), UserFileBytes(nine));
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
                const std::string name =
                    "NODE" + std::to_string(node) + " CALLER" + std::to_string(call);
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

// KIVOTA.USR replaced whole during the call by a backup in which the caller's record lies
// elsewhere: the tags go to the caller's record in the file under the name, not to whichever
// record has the caller's old number there.
TEST_F(CallerRecordTest, TheWriteBackFindsTheCallerInAFileReplacedDuringTheCall) {
    WriteBoBehindCy();
    platform::TypedFile user_file;
    CallerRecord caller = FindOrAppendCaller(user_file, "BO X");
    ASSERT_EQ(caller.RecordNumber, 1);
    const UserRecord dee = NewUserRecord("DEE Q");
    WriteFileBytes(m_directory.PathOf("backup.usr"), UserFileBytes({NewUserRecord("BO X"), dee}));
    std::filesystem::rename(m_directory.PathOf("backup.usr"), m_directory.PathOf("KIVOTA.USR"));
    RecordTag(caller.User, 4);
    WriteCallerBack(user_file, caller);
    const std::vector<UserRecord> callers = Callers();
    ASSERT_EQ(callers.size(), 2u);
    EXPECT_EQ(callers[0].SeenTags[0], 4);
    EXPECT_EQ(EncodeUserRecord(callers[1]), EncodeUserRecord(dee));
}

// A backup put back with cp while callers look themselves up: the file is cut to nothing and
// written again in place, over and over, by a program that takes no lock. A lookup reads what
// is there when it reads (the caller found, or appended when the file was cut short then) and
// is never killed by a signal or stopped by a read past the end.
TEST_F(CallerRecordTest, ALookupSurvivesTheFileCutShortAndRewrittenInPlace) {
    std::vector<UserRecord> callers;
    for (int number = 0; number < 20000; ++number)
        callers.push_back(NewUserRecord("CALLER " + std::to_string(number)));
    const std::string bytes = UserFileBytes(callers);
    const std::string path = m_directory.PathOf("KIVOTA.USR");
    WriteFileBytes(path, bytes);
    const pid_t restorer = StartChild([&] {
        for (;;) {
            const int file = open(path.c_str(), O_WRONLY | O_TRUNC);
            for (size_t done = 0; file >= 0 && done < bytes.size(); done += 64 * 1024)
                if (write(file, bytes.data() + done,
                          std::min<size_t>(64 * 1024, bytes.size() - done)) < 0)
                    break;
            close(file);
        }
    });
    for (int lookup = 0; lookup < 40; ++lookup) {
        const pid_t caller = StartChild([&] { Find("CALLER 19999"); });
        EXPECT_EQ(WaitForChild(caller), 0) << "lookup " << lookup;
    }
    kill(restorer, SIGKILL);
    WaitForChild(restorer);
}

}  // namespace
