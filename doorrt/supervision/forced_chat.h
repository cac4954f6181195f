// Chat between the sysop and the caller (Alt+C): every key from either end is echoed to both,
// the caller's in yellow and the sysop's in light blue, with a word wrap that moves an
// unfinished word to the next line before column 76. Escape ends the chat.
#pragma once

void ForcedChat();
