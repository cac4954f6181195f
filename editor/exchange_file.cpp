// Tessun's files on the DOS file system of the platform.
#include "editor/exchange_file.h"

#include "editor/exchange_format.h"
#include "platform/byte_file.h"

#include <array>

namespace {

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
    platform::ByteFileReader file;
    if (!file.TryOpen(dos_name)) return loaded.Finish();
    // Read in blocks, taken byte by byte; the rest of a long file is never read.
    std::array<uint8_t, 4096> block;
    while (!loaded.IsFull()) {
        const size_t got = file.Read(block);
        if (got == 0) break;
        for (size_t i = 0; i < got; ++i) loaded.Take(block[i]);
    }
    return loaded.Finish();
}

bool WriteSavedText(const TextBuffer& text) { return WriteExchangeFile(EncodeSavedText(text)); }

bool WriteAbortMarker() { return WriteExchangeFile(AbortMarker); }
