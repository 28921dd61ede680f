#pragma once
// Where an editor's text may be cut into statements: the lines that stand
// outside literals, quoted names and comments.

#include <QList>
#include <QStringList>

namespace qzo::editors {

// For each line, whether it starts outside a literal, a quoted name and a
// comment, so that a "/" line there ends a statement. Every line does when the
// text ends inside one (never closed): where its statements end cannot be read
// from the text then.
QList<bool> LinesStartingInCode(const QStringList& lines);

// Takes the statement's last ";" of code away, with the blanks after it when
// nothing else follows: a statement sent through the call interface ends
// without one (ORA-00911). A comment after it stays; a ";" inside a comment or
// a literal is none.
void DropLastCodeSemicolon(QStringList& lines);

}  // namespace qzo::editors
