#include "setup/setup_choices.h"

namespace {

// The number in the menu line is only text; the dialogue matches the key field, so the two must be
// changed together.
constexpr DoorChoice Doors[] = {
    {'1', "[1] Kivota", "KIVOTA.CTL"},
    {'2', "[2] Zembrik", "ZEMBRIK.CTL"},
    {'3', "[3] Tolvane", "TOLVANE.CTL"},
};

// No key may stand in two rows, as the dialogue takes the first row that holds the pressed one.
constexpr BbsTypeChoice BbsTypes[] = {
    {"1", "[1]  DOORINFOx.DEF - Rbbs-Pc version 16.1+", "RBBS"},
    {"2", "[2]  DOORINFOx.DEF - Quickbbs; Uses DORINFOx.DEF (same as above)", "QUICK"},
    {"3", "[3]  PCBOARDS.SYS  - Pcboard version 12", "PCB12"},
    {"4", "[4]  CHAIN.TXT     - WWIV bbs", "WWIV"},
    {"5", "[5]  EXITINFO.DAT  - Phoenix bbs", "PHOENIX"},
    {"6", "[6]  CALLINFO.BBS  - Wildcat bbs", "WILDCAT"},
    {"7", "[7]  PCBOARD.SYS   - Pcboard version 14 (Not Fully Tested)", "PCB14"},
    {"8", "[8]  DOOR.SYS      - The DOOR.SYS format (Wildcat 3.0, GAP, TAG, etc)", "DOORSYS"},
    {"9", "[9]  SFDOORS.DAT   - Spitfires drop file", "SPITFIRE"},
    {"Dd", "[D]  DOOR32.SYS    - Socket doors (Synchronet, Mystic, EleBBS, ENiGMA)", "DOOR32"},
};

}  // namespace

std::span<const DoorChoice> DoorChoices() { return Doors; }

std::span<const BbsTypeChoice> BbsTypeChoices() { return BbsTypes; }
