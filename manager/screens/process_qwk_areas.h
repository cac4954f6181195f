// Building the QWK area list: Renegade's MBASES.DAT, read from the sysop's data directory,
// becomes KIVQWK.DAT, one record per message area in the order of their QWK numbers, for the
// door's news files to list.
#pragma once

#include <string>

// Rebuilds KIVQWK.DAT from data_directory + "\MBASES.DAT", showing its progress. When there is
// no message-base file there (or one without a single whole record), KIVQWK.DAT is left as it
// was and the sysop is told and given the directory to correct.
void ProcessQwkAreas(std::string& data_directory);
