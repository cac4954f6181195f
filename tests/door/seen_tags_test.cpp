#include "door/seen_tags.h"

#include "bulletin_builder.h"

#include <gtest/gtest.h>

namespace {

// Fills the slots from the first on; the rest keep the empty mark 100 of a new record. There must
// be no more tags than slots.
UserRecord CallerHolding(std::vector<int16_t> tags) {
    UserRecord caller = NewUserRecord("ANNA LIND");
    std::copy(tags.begin(), tags.end(), caller.SeenTags.begin());
    return caller;
}

// The 99 slots get 200 to 298, so none is empty and none matches a tag used in the tests.
UserRecord CallerWithAllSlotsFull() {
    UserRecord caller = NewUserRecord("ANNA LIND");
    for (size_t slot = 0; slot < SeenTagSlots; ++slot)
        caller.SeenTags[slot] = int16_t(200 + slot);
    return caller;
}

TEST(SeenTags, WhichBulletinsAreDue) {
    const struct {
        const char* what;
        BulletinRecord bulletin;
        UserRecord caller;
        bool due;
    } cases[] = {
        {"new one-time bulletin", MakeBulletin({.tag = 4}), CallerHolding({1, 2}), true},
        {"its tag in a later slot", MakeBulletin({.tag = 4}), CallerHolding({1, 2, 3, 4}), false},
        {"every logon despite the tag", MakeBulletin({.tag = 4, .every_logon = 1}),
         CallerHolding({4}), true},
        {"deleted", MakeBulletin({.tag = 4, .active = 0}), CallerHolding({}), false},
        {"deleted every-logon", MakeBulletin({.tag = 100, .every_logon = 1, .active = 0}),
         CallerHolding({}), false},
        {"live tag 100 against an empty slot", MakeBulletin({.tag = 100}), CallerHolding({1}),
         false},
        {"live tag 100, no empty slot", MakeBulletin({.tag = 100}), CallerWithAllSlotsFull(), true},
        {"all 99 slots full of other tags", MakeBulletin({.tag = 4}), CallerWithAllSlotsFull(),
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BulletinDue(c.bulletin, c.caller), c.due) << c.what;
}

// The slots go from 1, 100, 3, 100 to 1, 9, 3, 100 and at last to 1, 9, 3, 11: a gap is filled
// before the empty slots at the end.
TEST(SeenTags, RecordingTakesTheFirstEmptyOrMatchingSlot) {
    UserRecord caller = CallerHolding({1, 100, 3});
    RecordTag(caller, 9);
    EXPECT_EQ(caller.SeenTags[1], 9);
    RecordTag(caller, 3);  // slot 3 already holds it: nothing else changes
    EXPECT_EQ(caller.SeenTags[2], 3);
    EXPECT_EQ(caller.SeenTags[3], 100);
    RecordTag(caller, 11);
    EXPECT_EQ(caller.SeenTags[3], 11);
}

// A tag that finds no slot is dropped without pushing out an older one, so its bulletin stays due,
// as in the last case above.
TEST(SeenTags, NothingIsRecordedWhenEverySlotHoldsAnotherTag) {
    UserRecord caller = CallerWithAllSlotsFull();
    const UserRecord before = caller;
    RecordTag(caller, 4);
    EXPECT_EQ(caller.SeenTags, before.SeenTags);
}

}  // namespace
