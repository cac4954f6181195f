// The drop-file readers, the way the door runs them for a caller: the first byte of an input
// picks the BBS type (below), the rest is the drop file the BBS wrote, in the drop-file
// directory. A reader may refuse a file (the door then stops with its notice); it must not
// fault on any.
#include "doorrt/config/bbs_types.h"
#include "doorrt/config/door_info.h"
#include "doorrt/drop_files/drop_file.h"
#include "support/workspace.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

constexpr struct {
    uint8_t bbs_type;
    std::string_view file_name;
} DropFiles[] = {
    {QbbsBbsType, "DORINFO1.DEF"},    {Pcboard12BbsType, "PCBOARD.SYS"},
    {WwivBbsType, "CHAIN.TXT"},       {PhoenixBbsType, "INFO.BBS"},
    {WildcatBbsType, "CALLINFO.BBS"}, {Pcboard14BbsType, "PCBOARD.SYS"},
    {DoorSysBbsType, "DOOR.SYS"},     {SpitfireBbsType, "SFDOORS.DAT"},
    {TwoAmBbsType, "JUMPER.DAT"},     {Door32BbsType, "DOOR32.SYS"},
};
constexpr size_t DropFileCount = sizeof(DropFiles) / sizeof(DropFiles[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    StartFreshMachine();
    const auto& drop_file = DropFiles[data[0] % DropFileCount];
    WriteWorkspaceFile(drop_file.file_name, std::span(data + 1, size - 1));
    DoorInfo = DoorInfoRecord{};
    DoorInfo.BbsType = drop_file.bbs_type;
    DoorInfo.Node = 1;
    RunToEnd(ReadDropFile);
    return 0;
}
