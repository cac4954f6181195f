// The news files KIVOTA.ASC and KIVOTA.ANS, rebuilt from the bulletins at the end of every door
// run so that the board's QWK packer puts the current news into callers' mail packets.
#pragma once

// Rebuilds both news files; leaves the cursor after "Done." on the line of the bulletin list.
void CompileNewsFiles();
