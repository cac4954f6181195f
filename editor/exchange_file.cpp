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

TextBuffer LoadTextFile(std::string_view dos_name) {
    LoadedText loaded;
    std::string text;
    if (!platform::ReadHostText(dos_name, LongestLoadedFile, text)) return loaded.Finish();
    for (const char byte : text) {
        if (loaded.IsFull()) break;
        loaded.Take(uint8_t(byte));
    }
    return loaded.Finish();
}

bool WriteSavedText(const TextBuffer& text) { return WriteExchangeFile(EncodeSavedText(text)); }

bool WriteAbortMarker() { return WriteExchangeFile(AbortMarker); }

bool KeepAbandonedText(const TextBuffer& text) {
    std::string why_not;
    return platform::TryReplaceFile(AbandonedTextFileName, EncodeSavedText(text), why_not);
}
