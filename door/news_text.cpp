// Appending to both news texts at once.
#include "door/news_text.h"

void NewsText::Append(std::string_view both) {
    asc += both;
    ans += both;
}

void NewsText::Append(char both) {
    asc += both;
    ans += both;
}

// Zero or a negative count appends nothing; 2 appends CR LF twice to each text, keeping their line
// ends in step.
void NewsText::EndLines(int count) {
    for (int i = 0; i < count; ++i) {
        asc += "\r\n";
        ans += "\r\n";
    }
}

void NewsText::Clear() {
    asc.clear();
    ans.clear();
}
