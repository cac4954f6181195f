// The one session of the run under way; see working_state.h.
#include "manager/data/working_state.h"

#include <memory>

namespace {

std::unique_ptr<ManagerSession> g_session;

}  // namespace

void StartManagerSession() {
    g_session.reset();  // the earlier run's caller file is closed before the new one can open it
    g_session = std::make_unique<ManagerSession>();
}

ManagerSession& Session() {
    if (!g_session) StartManagerSession();
    return *g_session;
}
