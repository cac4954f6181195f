#include "scripted_keys.h"

#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/pc_keys.h"

#include <memory>
#include <vector>

platform::BiosKey ScriptedKeyboard::WaitForKey() {
    if (m_script.empty()) return HeadlessKeyboard::WaitForKey();
    const platform::BiosKey key = m_script.front();
    m_script.pop_front();
    return key;
}

void QueueKeys(std::span<const platform::BiosKey> keys) {
    platform::Keyboard& keyboard = platform::InstalledKeyboard();
    // This test comes first because a ScriptedKeyboard is a HeadlessKeyboard too: the replacement
    // below would drop keys still waiting.
    if (auto* script = dynamic_cast<ScriptedKeyboard*>(&keyboard)) {
        script->Queue(keys);
        return;
    }
    if (!dynamic_cast<platform::HeadlessKeyboard*>(&keyboard)) return;
    auto script = std::make_unique<ScriptedKeyboard>();
    script->Queue(keys);
    platform::UseKeyboard(std::move(script));
}

void QueueText(std::string_view typed) {
    std::vector<platform::BiosKey> keys;
    for (const char character : typed)
        keys.push_back(platform::TypedKey(uint8_t(character)));
    QueueKeys(keys);
}
