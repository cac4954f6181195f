// Code run in a forked copy of the test process, for what only a separate process shows: an
// exit code, a signal's effect, two processes contending for a lock.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// The child runs body and ends with _exit(0) when body returns (nothing of the test
// framework runs in it after the fork).
pid_t StartChild(const std::function<void()>& body);
// The child's exit code, or 128 + the signal that ended it.
int WaitForChild(pid_t child);
// True once the child waits for a record lock that another process holds, false when ten
// seconds pass first. No event tells of it, so this looks at /proc/locks every 10 ms.
bool WaitUntilBlockedOnLock(pid_t child);
// Starts body in a child and kills it with SIGKILL as soon as it has written to a file in
// directory for the nth time (inotify's IN_MODIFY events, which the kernel may merge), so a
// test can look at the files that a kill in the middle of a write leaves. A child that writes
// less ends on its own. True when the kill was sent.
bool KillAtNthWrite(const std::string& directory, int nth, const std::function<void()>& body);
// Everything from the descriptor until its writers have all closed it (a child's report pipe).
std::string ReadUntilEnd(int descriptor);
