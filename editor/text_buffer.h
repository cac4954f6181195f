// Tessun's text: one run of bytes of at most TextCapacity characters in which a line end is a
// single CR. No LF is ever held, and the text need not end with a CR. Positions run from 0
// (before the first character) to Length() (after the last one); a line is the run of bytes
// from its start up to its CR, or up to the end of the text on the last line. This file knows
// bytes and positions only; rows, columns and the screen belong to the editor view.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t TextCapacity = 15998;
constexpr char LineEnd = '\r';

class TextBuffer {
public:
    TextBuffer() = default;
    // The bytes as held: a caller that loads a file keeps to TextCapacity and drops LFs itself.
    explicit TextBuffer(std::string bytes);

    const std::string& Bytes() const { return m_bytes; }
    size_t Length() const { return m_bytes.size(); }
    bool IsEmpty() const { return m_bytes.empty(); }
    bool IsFull() const { return m_bytes.size() >= TextCapacity; }

    // True when the byte at position is a CR; the end of the text is not a line end.
    bool IsLineEnd(size_t position) const;
    // The first position of the line that holds position.
    size_t LineStart(size_t position) const;
    // The CR that ends the line holding position, or Length() on the last line.
    size_t LineEndFrom(size_t position) const;
    // True when a CR lies before position, i.e. position is not on the first line.
    bool HasLineAbove(size_t position) const;
    // True when a CR lies at or after position. The line after a final CR counts as a line.
    bool HasLineBelow(size_t position) const;
    // From a line's start, `columns` characters on, or the line's end when it is shorter.
    size_t StepIntoLine(size_t line_start, size_t columns) const;
    // Just past the next `count` CRs from position, or Length() when fewer follow.
    size_t PastLineEnds(size_t position, int count) const;
    // The start of the line `count` lines above the one that holds position, or 0. A CR at
    // position 0 is never counted, so the line after an empty first line gives 0 as well.
    size_t LineStartAbove(size_t position, int count) const;
    // The bytes from position up to its line's end, at most max_length of them.
    std::string_view LinePart(size_t position, size_t max_length) const;

    // Puts one byte at position, moving the rest of the text up; false (nothing changed) when
    // the text is full.
    bool Insert(size_t position, char byte);
    // Removes the bytes in [from, to).
    void Erase(size_t from, size_t to);

private:
    std::string m_bytes;
};
