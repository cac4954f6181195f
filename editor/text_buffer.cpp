// Tessun's text: positions and edits on the bytes of the text.
#include "editor/text_buffer.h"

#include <algorithm>
#include <cassert>
#include <utility>

// Lines are not indexed: each query finds them by searching the bytes for CRs, backwards for a
// line's start and forwards for its end. Moves over several lines repeat these two searches, so an
// edit has nothing but the bytes to update.
TextBuffer::TextBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}

bool TextBuffer::IsLineEnd(size_t position) const {
    return position < m_bytes.size() && m_bytes[position] == LineEnd;
}

size_t TextBuffer::LineStart(size_t position) const {
    if (position == 0) return 0;
    // Searching from position - 1 leaves a CR at position itself in the line it ends: in "ab\rcd",
    // position 2 gives 0 and position 3 gives 3.
    const size_t previous_end = m_bytes.rfind(LineEnd, position - 1);
    return previous_end == std::string::npos ? 0 : previous_end + 1;
}

size_t TextBuffer::LineEndFrom(size_t position) const {
    const size_t end = m_bytes.find(LineEnd, position);
    return end == std::string::npos ? m_bytes.size() : end;
}

bool TextBuffer::HasLineAbove(size_t position) const { return LineStart(position) > 0; }

bool TextBuffer::HasLineBelow(size_t position) const {
    return LineEndFrom(position) < m_bytes.size();
}

size_t TextBuffer::StepIntoLine(size_t line_start, size_t columns) const {
    // In "ab\rcdef", line start 0 and 5 columns give min(5, 2) = 2, on the CR.
    return std::min(line_start + columns, LineEndFrom(line_start));
}

size_t TextBuffer::PastLineEnds(size_t position, int count) const {
    for (int passed = 0; passed < count && position < m_bytes.size(); ++passed) {
        position = LineEndFrom(position);
        if (position < m_bytes.size()) ++position;
    }
    return position;
}

size_t TextBuffer::LineStartAbove(size_t position, int count) const {
    size_t start = LineStart(position);
    for (int climbed = 0; climbed < count && start > 0; ++climbed)
        start = LineStart(start - 1);
    // The walk back stops on position 0 without looking at it, so a CR there is never counted:
    // the line after an empty first line is reached as position 0.
    return start == 1 ? 0 : start;
}

std::string_view TextBuffer::LinePart(size_t position, size_t max_length) const {
    const size_t end = LineEndFrom(position);
    // The view points into m_bytes, so it must not be used after an Insert or Erase.
    return std::string_view(m_bytes).substr(position, std::min(end - position, max_length));
}

bool TextBuffer::Insert(size_t position, char byte) {
    assert(position <= m_bytes.size());
    if (IsFull()) return false;
    m_bytes.insert(m_bytes.begin() + std::ptrdiff_t(position), byte);
    return true;
}

void TextBuffer::Erase(size_t from, size_t to) {
    assert(from <= to && to <= m_bytes.size());
    m_bytes.erase(from, to - from);
}
