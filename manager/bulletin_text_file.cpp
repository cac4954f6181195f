// A bulletin's text as a DOS text file; see bulletin_text_file.h.
#include "manager/bulletin_text_file.h"

#include "platform/text_file.h"

void WriteBulletinTextFile(const BulletinRecord& bulletin, std::string_view dos_name) {
    platform::TextFileWriter file;
    file.Create(dos_name);
    const size_t text_lines = BulletinTextLines(bulletin);
    for (size_t line = 0; line < text_lines; ++line)
        file.WriteLn(bulletin.Lines[line].Text());
    file.Close();
}
