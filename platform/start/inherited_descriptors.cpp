#include "platform/start/inherited_descriptors.h"

#include "platform/start/machine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

bool DescriptorInherited(int descriptor) {
    return std::find(TheMachine().inherited_descriptors.begin(),
                     TheMachine().inherited_descriptors.end(),
                     descriptor) != TheMachine().inherited_descriptors.end() &&
           fcntl(descriptor, F_GETFD) >= 0;
}

bool SocketInherited(int descriptor) {
    struct stat status {};
    return DescriptorInherited(descriptor) && fstat(descriptor, &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

void NoteInheritedDescriptors() {
    TheMachine().inherited_descriptors.clear();
    DIR* directory = opendir("/proc/self/fd");
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) {
        const int descriptor = std::atoi(entry->d_name);
        if (std::isdigit(static_cast<unsigned char>(entry->d_name[0])) &&
            descriptor != dirfd(directory))
            TheMachine().inherited_descriptors.push_back(descriptor);
    }
    closedir(directory);
}

}  // namespace platform
