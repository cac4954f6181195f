// The BBS drop-file readers and the logons that read no file.
#pragma once

// Fills the caller facts of DoorInfo from the drop file of DoorInfo.BbsType.
void ReadDropFile();
