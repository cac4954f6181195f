// A change to the user editor's working caller after KIVOTA.USR was written aside under it:
// the change follows the caller by name, and never lands on another caller's record.
#include "manager_fixture.h"

#include "common/data_files.h"
#include "manager/data/caller_file.h"
#include "support/temporary_directory.h"

#include <cstdio>
#include <string>

namespace {

using CallerFileTest = ManagerTest;

// The file replaced by another under the same name, as a purge or a global change writes it.
void ReplaceUserFile(const std::vector<UserRecord>& users) {
    const std::string old_file = ReadFileBytes(std::string(UserFileName));
    WriteUserFile(users);
    const std::string new_file = ReadFileBytes(std::string(UserFileName));
    WriteFileBytes(std::string(UserFileName), old_file);
    WriteFileBytes("KIVOTA.NEW", new_file);
    ASSERT_EQ(std::rename("KIVOTA.NEW", std::string(UserFileName).c_str()), 0);
}

TEST_F(CallerFileTest, AChangeFollowsTheCallerToItsPositionInTheReplacedFile) {
    WriteUserFile({UserWithSlots("ANN ONE"), UserWithSlots("BOB TWO")});
    OpenCallerFile();
    ReadWorkingCaller(1);
    ReplaceUserFile({UserWithSlots("BOB TWO"), UserWithSlots("CAT THREE")});

    const std::optional<int64_t> changed =
        ChangeWorkingCaller(1, [](UserRecord& caller) { caller.SeenTags[0] = 7; });

    EXPECT_EQ(changed, std::optional<int64_t>(0));
    const std::vector<UserRecord> callers = ReadUserFile();
    ASSERT_EQ(callers.size(), 2u);
    EXPECT_EQ(callers[0].Name.Text(), "BOB TWO");
    EXPECT_EQ(callers[0].SeenTags[0], 7);
    EXPECT_EQ(callers[1].Name.Text(), "CAT THREE");
    EXPECT_EQ(callers[1].SeenTags[0], UserWithSlots("CAT THREE").SeenTags[0]);
}

TEST_F(CallerFileTest, ACallerGoneFromTheReplacedFileIsRefusedAndNoRecordChanged) {
    WriteUserFile({UserWithSlots("ANN ONE"), UserWithSlots("BOB TWO")});
    OpenCallerFile();
    ReadWorkingCaller(1);
    ReplaceUserFile({UserWithSlots("ANN ONE"), UserWithSlots("CAT THREE")});
    const std::string before = ReadFileBytes(std::string(UserFileName));

    const std::optional<int64_t> changed =
        ChangeWorkingCaller(1, [](UserRecord& caller) { caller.SeenTags[0] = 7; });

    EXPECT_EQ(changed, std::nullopt);
    EXPECT_EQ(ReadFileBytes(std::string(UserFileName)), before);
}

}  // namespace
