// MORVEK's session: a run starts with every piece of working state as a new run has it, and the
// earlier run's caller file closed, whatever that run left behind.
#include "manager/data/working_state.h"

#include "manager/data/caller_file.h"
#include "manager_fixture.h"

namespace {

using WorkingState = ManagerTest;

TEST_F(WorkingState, ANewSessionKeepsNothingOfTheLastRun) {
    WriteUserFile({UserWithSlots("ADA")});
    OpenCallerFile();
    ReadWorkingCaller(0);
    ManagerSession& earlier = Session();
    earlier.CurrentBulletin = Bulletin(1, 7, "Left over");
    earlier.CurrentPickerMode = PickerMode::ListDeleted;
    earlier.ChosenNumber = 3;
    earlier.BulletinFound = true;
    earlier.MenuBulletinCount = 12;
    earlier.MenuNotice = "kept in /tmp";
    ASSERT_TRUE(earlier.CallerFile.IsOpen());
    ASSERT_EQ(earlier.WorkingCaller.Name.Text(), "ADA");

    StartManagerSession();
    const ManagerSession& fresh = Session();
    EXPECT_EQ(fresh.CurrentBulletin.Title.Text(), "");
    EXPECT_EQ(fresh.CurrentBulletin.Tag, 0);
    EXPECT_EQ(fresh.CurrentPickerMode, PickerMode::ListActive);
    EXPECT_FALSE(fresh.ChosenNumber);
    EXPECT_FALSE(fresh.BulletinFound);
    EXPECT_EQ(fresh.MenuBulletinCount, 0);
    EXPECT_EQ(fresh.MenuNotice, "");
    EXPECT_FALSE(fresh.CallerFile.IsOpen());
    EXPECT_EQ(fresh.WorkingCaller.Name.Text(), "");
    // The file the last run held open can be opened again at once.
    OpenCallerFile();
    EXPECT_TRUE(Session().CallerFile.IsOpen());
}

}  // namespace
