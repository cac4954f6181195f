// VELARIN's dialogue: the sysop picks a door, answers the questions one screen at a time, and
// each answer becomes one configuration line as soon as it is given, so leaving part-way keeps
// the lines written so far. Nothing typed is checked: every answer is written as typed.
#pragma once

void RunSetupDialogue();
