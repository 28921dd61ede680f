#include "controls/console_memo.h"

#include "controls/memo.h"

#include <QPointer>

using namespace qzo::app;

namespace qzo::controls {

namespace {
QString lineBreak(const TqzMemo& memo) {
    switch (memo.eolMode()) {
    case QsciScintilla::EolWindows: return QStringLiteral("\r\n");
    case QsciScintilla::EolMac: return QStringLiteral("\r");
    default: return QStringLiteral("\n");
    }
}
}  // namespace

ConsoleLineSink MemoConsoleSink(TqzMemo* memo) {
    QPointer<TqzMemo> target(memo);
    return [target](const QString& line) {
        if (!target)
            return;
        // As a new line of the editor's lines: after a break when the text does
        // not already end with one.
        const QString text = target->text();
        if (text.isEmpty() || text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            target->append(line);
        else
            target->append(lineBreak(*target) + line);
        target->setCursorPosition(target->lines() - 1, 0);
        target->repaint();
    };
}

bool RunConsoleTool(const QString& commandLine, TqzMemo* memo, const QString& nlsLang, ConsoleToolKind kind) {
    return qzo::app::RunConsoleTool(commandLine, MemoConsoleSink(memo), nlsLang, kind);
}

}  // namespace qzo::controls
