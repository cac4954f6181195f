#include "platform/headless_keyboard.h"

#include "platform/exit_chain.h"

namespace platform {

void HeadlessKeyboard::Queue(std::span<const BiosKey> keys) {
    m_script.insert(m_script.end(), keys.begin(), keys.end());
}

bool HeadlessKeyboard::KeyPressed() {
    return !m_script.empty();
}

BiosKey HeadlessKeyboard::WaitForKey() {
    if (m_script.empty()) Halt(0);
    const BiosKey key = m_script.front();
    m_script.pop_front();
    return key;
}

}  // namespace platform
