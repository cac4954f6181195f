// The fixture board on disk for the tests that run the news-file compiler: KIVOTA.DAT with the
// fixture's bulletins, KIVQWK.DAT with its areas and KIVQWK.CFG with the given first line, in
// the current (temporary) directory, and the BBS name in DoorInfo.
#pragma once

#include "doorrt/config/door_info.h"
#include "news_fixture.h"
#include "support/temporary_directory.h"

#include <optional>
#include <string>

// The records one after another, as a typed file holds them.
template <typename Record, typename Encoder>
std::string TypedFileBytes(const std::vector<Record>& records, Encoder encode) {
    std::string bytes;
    for (const Record& record : records) {
        const auto encoded = encode(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// config_first_line: none leaves KIVQWK.CFG out.
inline void WriteFixtureBoard(std::optional<std::string> config_first_line, bool with_areas) {
    WriteFileBytes("KIVOTA.DAT", TypedFileBytes(FixtureBulletins(), EncodeBulletinRecord));
    if (with_areas)
        WriteFileBytes("KIVQWK.DAT", TypedFileBytes(FixtureAreas(), EncodeQwkAreaRecord));
    if (config_first_line)
        WriteFileBytes("KIVQWK.CFG", *config_first_line + "\r\nC:\\RG\\DATA\r\n");
    DoorInfo.BbsName = std::string(FixtureBbsName);
}
