// Where a file that a script names for output (a web page, say) really goes. A symbolic link is
// followed to its target, so that the page lands where the link points (a web server's file
// keeps being updated) and a file written aside is renamed in the target's own directory; and
// what is there, so that a device, a FIFO, a socket or a directory is never replaced by a
// regular file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct OutputTarget {
    enum class Kind {
        RegularFile,
        NewFile,
        MissingDirectory,
        Directory,
        Device,
        Fifo,
        Socket,
        LinkLoop
    };
    Kind kind = Kind::NewFile;
    std::string host_path;  // the name with every symbolic link followed
    std::string directory;  // host_path's directory, where the file is written aside and renamed
};
OutputTarget LookAtOutputTarget(std::string_view dos_name);

}  // namespace platform
