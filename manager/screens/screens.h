// The screens that the main menu starts, one per file of the same name.
#pragma once

void MainMenu();
void CreateBulletin();      // 1
void EditBulletin();        // 2
void EditBulletinTag();     // 3
void UserEditor();          // 4
void ViewBulletin();        // 5
void ImportAsciiFile();     // 6
void ExtractBulletin();     // 7
void DeleteBulletin();      // 8
void UndeleteBulletin();    // 9
void QwkReferenceConfig();  // A
void ColorConfiguration();  // B
