#include "support/workspace.h"

#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "support/fresh_machine.h"
#include "support/temporary_directory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

// The static is built on the first call alone; later calls do nothing.
void PrepareWorkspace() { static TemporaryDirectory directory; }

void StartFreshMachine() {
    PrepareWorkspace();
    UseFreshTestMachine();
    platform::StartHeadlessConsole(25);
    platform::UseClock(std::make_unique<platform::VirtualClock>(
        platform::Date{2026, 12, 22}, platform::TimeOfDay{21, 30, 15, 50}));
}

void WriteWorkspaceFile(std::string_view name, std::span<const uint8_t> bytes) {
    WriteFileBytes(std::string(name),
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadWorkspaceFile(std::string_view name) { return ReadFileBytes(std::string(name)); }

void RemoveWorkspaceFile(std::string_view name) {
    std::error_code ignored;
    // With the error code a failed removal does not throw, and a name that is not there counts as
    // no error.
    std::filesystem::remove(std::string(name), ignored);
}

void CreateWorkspaceDirectory(std::string_view name) {
    std::filesystem::create_directories(std::string(name));
}

void Expect(bool holds, std::string_view promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %.*s\n", int(promise.size()), promise.data());
    std::abort();
}
