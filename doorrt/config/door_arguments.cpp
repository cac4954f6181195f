// The door's own command line, kept for the runtime's readers of it.
#include "doorrt/config/door_arguments.h"

std::vector<std::string> DoorArguments;
