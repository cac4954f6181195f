// The notice of a change refused because another program changed KIVOTA.DAT while the sysop
// was choosing, answering or editing (a purge, a script command, a backup put back): nothing
// was written, and the sysop's text, when there was one, is kept in a file the notice names.
#pragma once

#include <string_view>

// kept_path: the full name of the file holding the sysop's text, or empty when the change had
// no text of its own (a delete, a new tag). Ends with the "Hit Enter" pause.
void ShowChangedMeanwhile(std::string_view kept_path);
