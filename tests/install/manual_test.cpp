// The sysop's documentation as shipped: KIVOTA.DOC is CP437 text with CR LF line ends that
// names every configuration keyword, BBS type and drop file the door knows, and each manual
// page renders without a warning from groff (what man runs).
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string SourceFile(std::string_view path) {
    return ReadFileBytes(std::string(SUITE_SOURCE_DIR) + "/" + std::string(path));
}

// Splits at each CR LF pair and drops the pair. Text after the last pair is not returned: "a\r\nb"
// gives only "a". The caller therefore also checks that the manual ends in CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(KivotaDoc, IsPlainTextWithCrLfLineEnds) {
    const std::string manual = SourceFile("doc/KIVOTA.DOC");
    ASSERT_FALSE(manual.empty());
    EXPECT_EQ(manual.substr(manual.size() - 2), "\r\n");
    size_t line_number = 1;
    for (size_t i = 0; i < manual.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(manual[i]);
        if (byte == '\n') {
            EXPECT_TRUE(i > 0 && manual[i - 1] == '\r') << "a bare LF ends line " << line_number;
            ++line_number;
        } else if (byte == '\r') {
            EXPECT_TRUE(i + 1 < manual.size() && manual[i + 1] == '\n')
                << "a bare CR in line " << line_number;
        } else {
            EXPECT_GE(byte, 0x20) << "control character " << int(byte) << " in line "
                                  << line_number;
        }
    }
    // Read on an 80-column text screen without wrapping.
    for (const std::string& line : Lines(manual))
        EXPECT_LE(line.size(), 79u) << line;
}

TEST(KivotaDoc, NamesEveryKeywordBbsTypeAndDropFile) {
    const std::string manual = SourceFile("doc/KIVOTA.DOC");
    const std::string_view names[] = {
        // KIVOTA.CTL keywords
        "QUIET", "FORCECOM", "COLOR", "MONO", "SYSOPFIRST", "SYSOPLAST", "BBSNAME", "BBSTYPE",
        "STATUS", "MAXTIME", "INTERNAL", "STATFORE", "STATBACK", "COLOR1", "43LINE", "COMPORT",
        "SOUNDBLASTER", "SBINT", "SBADDR", "IDLELIMIT", "LOGFILE",
        // BBSTYPE values
        "LOCAL", "SYSOP", "PCB14", "PCB12", "WWIV", "QUICK", "RBBS", "PHOENIX", "WILDCAT",
        "DOORSYS", "SPITFIRE", "2AM", "DOOR32",
        // drop files
        "DORINFOx.DEF", "PCBOARD.SYS", "CHAIN.TXT", "INFO.BBS", "CALLINFO.BBS", "DOOR.SYS",
        "SFDOORS.DAT", "JUMPER.DAT", "DOOR32.SYS",
        // door switches and platform options
        "/P", "/N", "/L", "/M", "/S", "--com1=", "--com=", "--utf8", "--drive-", ",telnet", ",utf8",
        "stdio", "fd:", "tcp:", "listen:"};
    for (std::string_view name : names)
        EXPECT_NE(manual.find(name), std::string::npos) << name;
}

TEST(ManualPages, RenderWithoutWarnings) {
    if (std::system("command -v groff >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "groff is not installed";
    for (std::string_view page : {"kivota", "morvek", "tessun", "velarin"}) {
        TemporaryDirectory scratch;
        const std::string source =
            std::string(SUITE_SOURCE_DIR) + "/doc/man/" + std::string(page) + ".1";
        const std::string warnings = scratch.PathOf("warnings");
        const std::string command = "groff -man -ww -Tutf8 '" + source + "' >'" +
                                    scratch.PathOf("page") + "' 2>'" + warnings + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(ReadFileBytes(warnings), "") << page;
        std::string heading;  // the header line names the page: "KIVOTA(1)"
        for (char letter : page)
            heading += char(letter - 'a' + 'A');
        EXPECT_NE(ReadFileBytes(scratch.PathOf("page")).find(heading + "(1)"), std::string::npos)
            << page;
    }
}

}  // namespace
