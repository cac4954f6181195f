// The descriptors a program was given when it started: the handles a BBS passes on.
#pragma once

namespace platform {

// True when the number is a descriptor the program was given when it started and has still
// open. A number the program has since opened itself (its signal pipe, a file) is not one,
// whatever a drop file says.
bool DescriptorInherited(int descriptor);
// True when the number is an inherited descriptor (as DescriptorInherited) that is a socket.
bool SocketInherited(int descriptor);
// Notes the descriptors open now as the ones the program was given; StartProgram does this
// first thing (in-process tests after they open the descriptors they hand over).
void NoteInheritedDescriptors();

}  // namespace platform
