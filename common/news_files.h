// The news files KIVOTA.ASC and KIVOTA.ANS, rebuilt from the bulletins so that the board's QWK
// packer puts the current news into callers' mail packets: by the door at the end of every run,
// and by MORVEK when a script asks for fresh news.
#pragma once

#include <string_view>

constexpr std::string_view NewsAscFileName = "KIVOTA.ASC";
constexpr std::string_view NewsAnsFileName = "KIVOTA.ANS";

// The steps of one compilation, told to a program that shows them as they happen.
class NewsProgress {
public:
    virtual ~NewsProgress() = default;
    virtual void AreaReferenceStarted() {}
    virtual void AreaReferenceDone() {}
    virtual void ListingStarted() {}
    virtual void ListingDone() {}
};

// Rebuilds both news files from KIVOTA.DAT, KIVQWK.CFG and KIVQWK.DAT in the current directory.
void CompileNewsFiles(std::string_view bbs_name, NewsProgress& progress);
