// Output that a command makes in small pieces (a bulletin's page, a caller's line) handed on in
// large ones, so that a long output is written as it is made with few writes and little memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class OutputPieces {
public:
    explicit OutputPieces(std::function<void(std::string_view)> write)
        : m_write(std::move(write)) {}

    // The piece is gathered; what has gathered is handed on once it has grown large.
    void Add(std::string_view piece) {
        m_gathered += piece;
        HandOnWhenLarge();
    }
    // For a piece made in place: appended to what is gathered, then HandOnWhenLarge.
    std::string& Gathered() { return m_gathered; }
    void HandOnWhenLarge() {
        if (m_gathered.size() >= HandOnBytes) HandOn();
    }
    // What is still gathered is handed on.
    void Finish() { HandOn(); }

private:
    static constexpr size_t HandOnBytes = 256 * 1024;

    void HandOn() {
        if (!m_gathered.empty()) m_write(m_gathered);
        m_gathered.clear();
    }

    std::function<void(std::string_view)> m_write;
    std::string m_gathered;
};
