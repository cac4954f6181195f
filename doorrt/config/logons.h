// The three BBS types that read no drop file: the maintenance logon, the local logon (the
// sysop at the console types the caller's name) and the sysop fast logon. Each is a call at
// the console with ANSI, two hours and the highest access level.
#pragma once

void MaintenanceLogon();
void LocalLogon();
void SysopFastLogon();
