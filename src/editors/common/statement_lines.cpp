#include "editors/common/statement_lines.h"

#include "sqltext/sql_lex.h"

namespace qzo::editors {

QList<bool> LinesStartingInCode(const QStringList& lines) {
    using Walk = qzo::sqltext::sqllex::SqlTextWalk;
    QList<bool> code;
    code.reserve(lines.size());
    Walk walk;
    for (const QString& line : lines) {
        code << (walk.State() == Walk::In::Code);
        for (qsizetype i = 0; i < line.size(); ++i)
            walk.Step(line, i);
        walk.LineBreak();
    }
    if (walk.State() != Walk::In::Code)
        code.fill(true);
    return code;
}

void DropLastCodeSemicolon(QStringList& lines) {
    using Walk = qzo::sqltext::sqllex::SqlTextWalk;
    Walk walk;
    int lastLine = -1;
    qsizetype lastAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        for (qsizetype k = 0; k < line.size(); ++k)
            if (walk.Step(line, k) == Walk::In::Code && !line.at(k).isSpace()) {
                lastLine = i;
                lastAt = k;
            }
        walk.LineBreak();
    }
    if (lastLine < 0 || lines.at(lastLine).at(lastAt) != QLatin1Char(';'))
        return;
    QString& line = lines[lastLine];
    if (line.mid(lastAt + 1).trimmed().isEmpty())
        line.truncate(lastAt);
    else
        line.remove(lastAt, 1);
}

}  // namespace qzo::editors
