// Menu screen EditBulletinTag: it returns to the menu at once until the screen itself is built.
#include "manager/screens.h"

void EditBulletinTag() {}
