// Number entry for the picker's choice.
#pragma once

// Reads up to digits (2 or 3) digits into ChosenNumber.
void ReadNumber(int digits);
