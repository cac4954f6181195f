// A bulletin's text as a DOS text file; see bulletin_text_file.h.
#include "manager/data/bulletin_text_file.h"

#include "platform/dos/text_file.h"

namespace {

// Takes a file already created and closes it, so neither caller touches it afterwards.
void WriteText(const BulletinRecord& bulletin, platform::TextFileWriter& file) {
    const size_t text_lines = BulletinTextLines(bulletin);
    for (size_t line = 0; line < text_lines; ++line)
        file.WriteLn(bulletin.Lines[line].Text());
    file.Close();
}

}  // namespace

void WriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name) {
    platform::TextFileWriter file;
    file.Create(dos_name);
    WriteText(bulletin, file);
}

bool TryWriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name,
                              std::string& why_not) {
    platform::TextFileWriter file;
    if (!file.TryCreate(dos_name, why_not)) return false;
    WriteText(bulletin, file);
    return true;
}
