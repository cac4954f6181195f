// Tessun's loader, fed the file that MORVEK hands it: the input is the file. The text held
// keeps to Tessun's rules (no LF, at most TextCapacity bytes), saving and loading it again gives
// the same text, and the editor can show every page of it and walk its lines.
#include "editor/editor_view.h"
#include "editor/exchange_file.h"
#include "editor/exchange_format.h"
#include "editor/window_painter.h"
#include "support/workspace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace {

constexpr std::string_view LoadedFileName = "AAA.TXT";

void ExpectTessunText(const TextBuffer& text) {
    Expect(text.Length() <= TextCapacity, "the text keeps to its capacity");
    Expect(text.Bytes().find('\n') == std::string::npos, "no LF is held");
    const std::string saved = EncodeSavedText(text);
    const TextBuffer again =
        DecodeLoadedBytes(std::span(reinterpret_cast<const uint8_t*>(saved.data()), saved.size()));
    Expect(again.Bytes() == text.Bytes(), "saved text loads back the same");
}

// Every page from the top, then every line of the last page walked along, each step painted.
void ShowEveryPage(EditorState& state) {
    ScreenEffects effects;
    const auto paint = [&] {
        PaintEffects(effects);
        effects.clear();
    };
    DrawWholeScreen(state, effects);
    paint();
    const size_t lines =
        size_t(std::count(state.text.Bytes().begin(), state.text.Bytes().end(), LineEnd)) + 1;
    for (size_t page = 0; page <= lines / PageLines; ++page) {
        PageDown(state, effects);
        paint();
    }
    for (int line = 0; line < PageLines; ++line) {
        CursorToLineEnd(state);
        CharacterRight(state, effects);
        LineUp(state, effects);
        LineUp(state, effects);
        LineDown(state, effects);
        paint();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFreshMachine();
    WriteWorkspaceFile(LoadedFileName, std::span(data, size));
    LoadedFile file = LoadTextFile(LoadedFileName);
    Expect(file.text.Length() == TextCapacity || (file.lines_cut == 0 && file.characters_cut == 0),
           "only a full text leaves part of a file out");
    EditorState state{std::move(file.text)};
    ExpectTessunText(state.text);
    RunToEnd([&] { ShowEveryPage(state); });
    return 0;
}
