// Tessun's files on the DOS file system of the platform.
#include "editor/exchange_file.h"

#include "editor/exchange_format.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/text_file.h"
#include "platform/text/host_text.h"

#include <string>

namespace {

// Enough of any file to fill the text: each character held may come from a CR LF pair, and
// each of those from a UTF-8 sequence of up to four bytes. The rest of a longer file is not read.
constexpr size_t LongestLoadedFile = 8 * TextCapacity;

bool WriteExchangeFile(std::string_view bytes) {
    platform::ByteFileWriter file;
    if (!file.TryCreate(ExchangeFileName)) return false;
    file.Write(bytes);
    file.Close();
    return true;
}

}  // namespace

LoadedFile LoadTextFile(std::string_view dos_name) {
    LoadedText loaded;
    std::string text;
    if (!platform::ReadHostText(dos_name, LongestLoadedFile, text)) return {loaded.Finish()};
    size_t taken = 0;
    for (; taken < text.size() && !loaded.IsFull(); ++taken)
        loaded.Take(uint8_t(text[taken]));
    LoadedFile file{loaded.Finish()};
    bool after_carriage_return = taken > 0 && text[taken - 1] == '\r';
    for (const char byte : std::string_view(text).substr(taken)) {
        if (byte == '\r' || (byte == '\n' && !after_carriage_return))
            ++file.lines_cut;
        else if (byte != '\n')
            ++file.characters_cut;
        after_carriage_return = byte == '\r';
    }
    const platform::TextTail tail = platform::CountFileTailFrom(dos_name, LongestLoadedFile);
    file.lines_cut += tail.lines;
    file.characters_cut += tail.bytes;
    return file;
}

bool WriteSavedText(const TextBuffer& text) { return WriteExchangeFile(EncodeSavedText(text)); }

bool WriteAbortMarker() { return WriteExchangeFile(AbortMarker); }

bool KeepAbandonedText(const TextBuffer& text) {
    std::string why_not;
    return platform::TryReplaceFile(AbandonedTextFileName, EncodeSavedText(text), why_not);
}
