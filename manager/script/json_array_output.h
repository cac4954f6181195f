// A JSON array of a command's output written entry by entry as the entries are made, in the
// bytes of the whole array dumped with an indent of 2 and a newline after it.
#pragma once

#include "manager/script/output_pieces.h"

#include <nlohmann/json.hpp>

class JsonArrayOutput {
public:
    explicit JsonArrayOutput(OutputPieces& output) : m_output(output) {}

    void Add(const nlohmann::json& entry);
    // The array's end; an array without entries is "[]".
    void Finish();

private:
    OutputPieces& m_output;
    bool m_has_entries = false;
};
