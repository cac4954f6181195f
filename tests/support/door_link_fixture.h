// The door runtime with a remote caller: the headless door of DoorFixture with COM1 bound to a
// real socket pair and opened through the FOSSIL, DoorInfo.Run.LinkOpened set as DoorStart sets it
// for a remote call. The test plays the caller on the other end of the pair.
#pragma once

#include "doorrt/link_fixture.h"
#include "support/door_fixture.h"

class DoorLinkFixture : public LinkFixture {
protected:
    void SetUp() override {
        BindPair(1);
        LinkSelectFossil();
        ASSERT_TRUE(LinkOpen(1));
        DoorInfo.Run.LinkOpened = true;
    }
    // Everything the caller has received by the door's next wait, which hands the link's queue
    // to the line.
    std::string Received() {
        LinkPushOutput();
        return pair.Received(200);
    }
    static std::string Row(int row) { return HeadlessDoor::Row(row); }

private:
    HeadlessDoor m_door;
};
