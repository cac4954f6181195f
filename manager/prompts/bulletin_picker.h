// The bulletin picker: the listing of the bulletins for the screen's purpose, the choice of one
// by its number, and its lookup in KIVOTA.DAT.
#pragma once

// The listing for CurrentPickerMode and the "Bulletin Number? [Quit]: " prompt.
void PickBulletin();
// Looks ChosenNumber up in KIVOTA.DAT for CurrentPickerMode; sets BulletinFound and
// CurrentBulletin.
void LocateBulletin();
