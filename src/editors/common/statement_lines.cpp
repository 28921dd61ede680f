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

}  // namespace qzo::editors
