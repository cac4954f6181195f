// A small board for the news-file tests: five QWK areas (an odd number, with numbers below and
// above 10 in both columns, colour codes and a name too long for its field) and three bulletins,
// the middle one deleted. The expected files are written out by hand, piece by piece, in the
// notation of cp437_notation.h.
#pragma once

#include "common/news_listing.h"
#include "common/records.h"
#include "cp437_notation.h"

#include <string>
#include <vector>

// The expected files below spell this name out instead of reading it from here, so a new name has
// to be changed in their headers too.
inline constexpr std::string_view FixtureBbsName = "Cedar Hollow BBS";

// Sets only the number, file name and area name; the other fields keep what a new record has. The
// name goes in with its colour codes, because stripping them is part of what the tests check.
inline QwkAreaRecord FixtureArea(uint16_t number, std::string_view file, std::string_view name) {
    QwkAreaRecord area;
    area.QwkNumber = number;
    area.AreaFileName.SetText(file);
    area.AreaName.SetText(name);
    return area;
}

inline std::vector<QwkAreaRecord> FixtureAreas() {
    return {FixtureArea(9, "GENERAL", "|09General ^3Chat"),
            FixtureArea(10, "PROGLANG", "Programming Languages And Tools"),
            FixtureArea(11, "NEWS", "@XSysop ^1News"), FixtureArea(1, "EMAIL", "Local Email"),
            FixtureArea(12, "RGSUP", "Renegade Support")};
}

inline BulletinRecord FixtureBulletin(uint8_t active, uint16_t month, uint16_t day, uint16_t year,
                                      std::string_view title, std::vector<std::string_view> lines) {
    BulletinRecord bulletin;
    bulletin.Active = active;
    bulletin.Tag = active ? 1 : EmptySlot;
    bulletin.PostedMonth = month;
    bulletin.PostedDay = day;
    bulletin.PostedYear = year;
    bulletin.Title.SetText(title);
    for (size_t i = 0; i < lines.size(); ++i)
        bulletin.Lines[i].SetText(lines[i]);
    return bulletin;
}

// The last live bulletin keeps a line after its end mark, which must not appear; its line "/s "
// is ordinary text.
inline std::vector<BulletinRecord> FixtureBulletins() {
    // The live bulletins end on "/s" and "/S", so both cases of the mark are tried. The deleted
    // one has complete text as well, so only its Active flag can keep it out of the listing.
    return {FixtureBulletin(1, 3, 7, 93, "Welcome", {"Hello callers.", "Second line.", "/s"}),
            FixtureBulletin(0, 5, 1, 94, "Old News", {"Gone", "/s"}),
            FixtureBulletin(1, 12, 25, 100, "Year 2000",
                            {"Happy new year", "/s ", "/S", "never shown"})};
}

inline std::string ExpectedAscAreaReference() {
    return Cp437(
        "<F7*80><FE> Cedar Hollow BBS <FA> QWK Area Reference <FE><CRLF>"
        "<F7*80><CRLF>"
        "   9. GENERAL  <FA> General Chat<20*11>"
        " 10. PROGLANG <FA> Programming Languages A<CRLF>"
        "  11. NEWS     <FA> Sysop News<20*13>"
        "  1. EMAIL    <FA> Local Email<CRLF>"
        "  12. RGSUP    <FA> Renegade Support<20*7><CRLF>");
}

inline std::string ExpectedAnsAreaReference() {
    return Cp437(
        "<ESC>[40m<ESC>[2J<ESC>[0;34m<F0*80><ESC>[0;1;34m<FE> <ESC>[0;1;36mCedar Hollow BBS "
        "<ESC>[0;1;34m<FA> <ESC>[0;1;36mQwk Area Reference <ESC>[0;1;34m<FE><ESC>[0m<CRLF>"
        "<ESC>[0;34m<F0*80><ESC>[0m<CRLF>"
        "<ESC>[0;1;36m   9. <ESC>[0;1;34mGENERAL  <ESC>[0;1m<FA><ESC>[0;36m General Chat<20*11>"
        "<ESC>[0;1;36m 10. <ESC>[0;1;34mPROGLANG <ESC>[0;1m<FA><ESC>[0;36m Programming Languages A<CRLF>"
        "<ESC>[0;1;36m  11. <ESC>[0;1;34mNEWS     <ESC>[0;1m<FA><ESC>[0;36m Sysop News<20*13>"
        "<ESC>[0;1;36m  1. <ESC>[0;1;34mEMAIL    <ESC>[0;1m<FA><ESC>[0;36m Local Email<CRLF>"
        "<ESC>[0;1;36m  12. <ESC>[0;1;34mRGSUP    <ESC>[0;1m<FA><ESC>[0;36m Renegade Support<20*7><CRLF>");
}

// From the listing header to the end of the file.
inline std::string ExpectedAscListing() {
    const std::string credit = "---<CRLF>" + std::string(NewsCreditLine1) + "<CRLF>" +
                               std::string(NewsCreditLine2) + "<CRLF><CRLF><CRLF>";
    return Cp437(
        "<F7*80><FE> Cedar Hollow BBS <FA> News Bulletin Listings <FE><CRLF>"
        "<F7*80><CRLF>"
        "<CRLF>"
        "Posted: 03-07-93<CRLF>"
        "<CRLF>"
        " <DA><C4*9><BF><CRLF>"
        "<DC><B3> Welcome <B3><CRLF>"
        "<DB><C0><C4*9><D9><CRLF>"
        "<DF*10><CRLF>"
        "<CRLF>"
        " <DA><C4*76><BF><CRLF>"
        "<DC><B3> Hello callers.<20*60> <B3><CRLF>"
        "<DB><B3> Second line.<20*62> <B3><CRLF>"
        "<DB><C0><C4*76><D9><CRLF>"
        "<DF*76><CRLF>"
        "<CRLF>" +
        credit +
        "Posted: 12-25-00<CRLF>"
        "<CRLF>"
        " <DA><C4*11><BF><CRLF>"
        "<DC><B3> Year 2000 <B3><CRLF>"
        "<DB><C0><C4*11><D9><CRLF>"
        "<DF*12><CRLF>"
        "<CRLF>"
        " <DA><C4*76><BF><CRLF>"
        "<DC><B3> Happy new year<20*60> <B3><CRLF>"
        "<DB><B3> /s <20*71> <B3><CRLF>"
        "<DB><C0><C4*76><D9><CRLF>"
        "<DF*76><CRLF>"
        "<CRLF>" +
        credit);
}

inline std::string ExpectedAnsListing() {
    const std::string credit = "<ESC>[0;1;36m---<CRLF><ESC>[0;1;36m" +
                               std::string(NewsCreditLine1) + "<CRLF><ESC>[0;1;36m" +
                               std::string(NewsCreditLine2) + "<CRLF><CRLF><CRLF>";
    return Cp437(
        "<ESC>[0;34m<F0*80><ESC>[0;1;34m<FE> <ESC>[0;1;36mCedar Hollow BBS <ESC>[0;1;34m<FA> "
        "<ESC>[0;1;36mNews Bulletin Listings <ESC>[0;1;34m<FE><CRLF>"
        "<ESC>[0;34m<F0*80><ESC>[0m<CRLF>"
        "<CRLF>"
        "<ESC>[0;1;32mPosted: 03-07-93<CRLF>"
        "<CRLF>"
        " <ESC>[0;1;34m<DA><C4*9><BF><CRLF>"
        "<ESC>[0;34m<DC><ESC>[0;1;34m<B3> <ESC>[0;1mWelcome <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<C0><C4*9><D9><CRLF>"
        "<ESC>[0;34m<DF*10><CRLF>"
        "<CRLF>"
        " <ESC>[0;1;34m<DA><C4*76><BF><CRLF>"
        "<ESC>[0;34m<DC><ESC>[0;1;34m<B3> <ESC>[0;1;33mHello callers.<20*60> <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<B3> <ESC>[0;1;33mSecond line.<20*62> <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<C0><C4*76><D9><CRLF>"
        "<ESC>[0;34m<DF*76><CRLF>"
        "<CRLF>" +
        credit +
        "<ESC>[0;1;32mPosted: 12-25-00<CRLF>"
        "<CRLF>"
        " <ESC>[0;1;34m<DA><C4*11><BF><CRLF>"
        "<ESC>[0;34m<DC><ESC>[0;1;34m<B3> <ESC>[0;1mYear 2000 <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<C0><C4*11><D9><CRLF>"
        "<ESC>[0;34m<DF*12><CRLF>"
        "<CRLF>"
        " <ESC>[0;1;34m<DA><C4*76><BF><CRLF>"
        "<ESC>[0;34m<DC><ESC>[0;1;34m<B3> <ESC>[0;1;33mHappy new year<20*60> <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<B3> <ESC>[0;1;33m/s <20*71> <ESC>[0;1;34m<B3><CRLF>"
        "<ESC>[0;34m<DB><ESC>[0;1;34m<C0><C4*76><D9><CRLF>"
        "<ESC>[0;34m<DF*76><CRLF>"
        "<CRLF>" +
        credit);
}
