// The fixture board on disk for the tests that run the news-file compiler: KIVOTA.DAT with the
// fixture's bulletins, KIVQWK.DAT with its areas and KIVQWK.CFG with the given first line, in
// the current (temporary) directory, and the BBS name in DoorInfo.
#pragma once

#include "doorrt/door_info.h"
#include "news_fixture.h"
#include "support/temporary_directory.h"

#include <optional>
#include <string>

inline void WriteFixtureBulletins() {
    std::string bytes;
    for (const BulletinRecord& bulletin : FixtureBulletins()) {
        const auto record = EncodeBulletinRecord(bulletin);
        bytes.append(record.begin(), record.end());
    }
    WriteFileBytes("KIVOTA.DAT", bytes);
}

inline void WriteFixtureAreas() {
    std::string bytes;
    for (const QwkAreaRecord& area : FixtureAreas()) {
        const auto record = EncodeQwkAreaRecord(area);
        bytes.append(record.begin(), record.end());
    }
    WriteFileBytes("KIVQWK.DAT", bytes);
}

// config_first_line: none leaves KIVQWK.CFG out.
inline void WriteFixtureBoard(std::optional<std::string> config_first_line, bool with_areas) {
    WriteFixtureBulletins();
    if (with_areas)
        WriteFixtureAreas();
    if (config_first_line)
        WriteFileBytes("KIVQWK.CFG", *config_first_line + "\r\nC:\\RG\\DATA\r\n");
    DoorInfo.BbsName = std::string(FixtureBbsName);
}
