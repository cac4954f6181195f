// The bulletin listing of the news files: the header and the blocks of the fixture's two live
// bulletins (the deleted one between them adds nothing).
#include "common/news_listing.h"

#include "news_fixture.h"

#include <gtest/gtest.h>

TEST(NewsListing, LiveBulletinsAreBoxedAndTheDeletedOneIsLeftOut) {
    NewsText text;
    AppendListingHeader(text, FixtureBbsName);
    for (const BulletinRecord& bulletin : FixtureBulletins())
        AppendBulletinBlock(text, bulletin);
    EXPECT_EQ(text.asc, ExpectedAscListing());
    EXPECT_EQ(text.ans, ExpectedAnsListing());
}
