// The steps that Create, Import and Edit share: the posting date, the prompt line for date and
// title, and the display settings questions of a new bulletin. They work on CurrentBulletin.
#pragma once

#include "common/records.h"

#include <string>

// Today's date into PostedMonth, PostedDay and PostedYear (the year minus 1900).
void TakeTodaysDate();
// "Posting: [date] [Title]: " and the title edited in white, at most 50 characters, starting
// from the current title; then a line end. False when the title came back empty.
bool AskTitle();
// "End With 5 Second Delay?" (No) and "Display Once To Each Caller?" (Yes).
void AskNewBulletinSettings();
