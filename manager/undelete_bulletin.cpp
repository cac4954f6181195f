// Menu screen UndeleteBulletin: it returns to the menu at once until the screen itself is built.
#include "manager/screens.h"

void UndeleteBulletin() {}
