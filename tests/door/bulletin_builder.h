// Bulletins and callers for the door-run tests, and KIVOTA.DAT / KIVOTA.USR written from them
// into the current directory, record by record as the manager lays them down.
#pragma once

#include "common/records.h"
#include "support/temporary_directory.h"

#include <string>
#include <string_view>
#include <vector>

struct BulletinFixture {
    int16_t tag = 1;
    std::string_view title = "News";
    std::vector<std::string_view> lines = {};  // the end mark "/s" follows them
    uint8_t every_logon = 0;
    uint8_t active = 1;
    uint8_t end_delay = 0;
};

inline BulletinRecord MakeBulletin(const BulletinFixture& fixture) {
    BulletinRecord bulletin;
    bulletin.Active = fixture.active;
    bulletin.PostedMonth = 3;
    bulletin.PostedDay = 9;
    bulletin.PostedYear = 126;
    bulletin.EndDelay = fixture.end_delay;
    bulletin.Tag = fixture.tag;
    bulletin.Title.SetText(fixture.title);
    for (size_t line = 0; line < fixture.lines.size(); ++line)
        bulletin.Lines[line].SetText(fixture.lines[line]);
    if (fixture.lines.size() < BulletinLineCount)
        bulletin.Lines[fixture.lines.size()].SetText("/s");
    bulletin.EveryLogon = fixture.every_logon;
    return bulletin;
}

inline std::string BulletinFileBytes(const std::vector<BulletinFixture>& fixtures) {
    std::string bytes;
    for (const BulletinFixture& fixture : fixtures) {
        const auto record = EncodeBulletinRecord(MakeBulletin(fixture));
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

inline std::string UserFileBytes(const std::vector<UserRecord>& callers) {
    std::string bytes;
    for (const UserRecord& caller : callers) {
        const auto record = EncodeUserRecord(caller);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

// The callers of a KIVOTA.USR; a partial record at the end is left out.
inline std::vector<UserRecord> ReadCallers(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    std::vector<UserRecord> callers;
    for (size_t at = 0; at + UserRecordSize <= bytes.size(); at += UserRecordSize)
        callers.push_back(DecodeUserRecord(std::span<const uint8_t, UserRecordSize>(
            reinterpret_cast<const uint8_t*>(bytes.data() + at), UserRecordSize)));
    return callers;
}
