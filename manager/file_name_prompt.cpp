// The file name prompt of Import and Extract; see prompts.h.
#include "manager/colored_text.h"
#include "manager/prompts.h"

#include "platform/console.h"

std::string ReadFileName(size_t max_length) {
    WriteColored(8, "[");
    WriteColored(14, "Filename");
    WriteColored(8, "]");
    WriteColored(7, ": ");
    platform::TextColor(15);
    std::string file_name;
    EditField(file_name, max_length);
    return file_name;
}
