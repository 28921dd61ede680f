#pragma once
// The steps around every copy of a list or result to the clipboard: the
// question with its two choices before, and the report after.

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace qzo::grid {

// The title line and separator of a copy, from the options; when PasteDialog is
// on the user is asked first (Yes goes on). The separator chosen is stored back
// in PasteColumn, while the title line holds for this copy only. False when the
// user declined.
bool AskPasteChoices(bool& header, bool& comma);

// Puts the text on the clipboard and says so: as a message followed by the
// default status text when PasteCompDialog is on, else as the status text.
void FinishPaste(const QString& text);

// The status text of a walk over count records, repainted at most every 100 ms
// (painting it for every record costs more than the record itself); Esc is
// looked at as often. As a stop function: true when the walk is to stop.
class ThrottledProgress {
public:
    using TextFn = std::function<QString(int now, int count)>;
    // text gives the status text; "now / count" without one.
    explicit ThrottledProgress(int count, TextFn text = {});
    bool operator()(int record);

private:
    int m_count;
    TextFn m_text;
    QElapsedTimer m_clock;
};

}  // namespace qzo::grid
