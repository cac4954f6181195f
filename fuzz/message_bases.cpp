// Renegade's MBASES.DAT, as MORVEK builds the QWK area reference from it: the input is the
// file, in the data directory the sysop named. KIVQWK.DAT then holds one area per whole
// record, and the door's news files compile from it. (A file without a whole record makes the
// manager ask the sysop for another directory; that question is not a reader of the file.)
#include "common/data_files.h"
#include "common/records.h"
#include "manager/data/message_base_record.h"
#include "manager/screens/process_qwk_areas.h"
#include "support/news_board.h"
#include "support/workspace.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

constexpr std::string_view DataDirectory = "RENEGADE";

void BuildAreaReference() {
    std::string data_directory(DataDirectory);
    ProcessQwkAreas(data_directory);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareWorkspace();
    CreateWorkspaceDirectory(DataDirectory);
    WriteQwkAreaSwitchOn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < MessageBaseRecordSize) return 0;
    StartFreshMachine();
    RemoveWorkspaceFile(QwkAreaFileName);
    WriteWorkspaceFile(std::string(DataDirectory) + "/" + std::string(MessageBaseFileName),
                       std::span(data, size));
    RunToEnd(BuildAreaReference);
    Expect(ReadWorkspaceFile(QwkAreaFileName).size() ==
               size / MessageBaseRecordSize * QwkAreaRecordSize,
           "KIVQWK.DAT holds one area for each whole message-base record");
    RunToEnd(CompileNewsQuietly);
    return 0;
}
