#include "editors/common/compile_errors.h"

#include "app/server_release.h"
#include "db/query.h"

#include <QListWidget>

#include <algorithm>

namespace qzo::editors {

namespace {
constexpr int kWarningRole = Qt::UserRole + 77;
}

QString CompileErrorSelect(int dbVer) {
    return dbVer >= app::release::kOracle10
               ? QStringLiteral(
                     "SELECT SEQUENCE, LINE, POSITION, TEXT, ATTRIBUTE FROM ALL_ERRORS WHERE OWNER = "
                     ":OWNER AND NAME = :NAME AND ")
               : QStringLiteral("SELECT SEQUENCE, LINE, POSITION, TEXT FROM ALL_ERRORS WHERE OWNER = :OWNER "
                                "AND NAME = :NAME AND ");
}

bool IsCompileWarning(db::Query& errors) {
    const db::Field* attribute = errors.FindField(QStringLiteral("ATTRIBUTE"));
    return attribute && attribute->AsString() == QLatin1String("WARNING");
}

QListWidgetItem* AddCompileEntry(QListWidget* list, const QString& text, bool warning) {
    auto* item = new QListWidgetItem(text, list);
    if (warning)
        item->setData(kWarningRole, true);
    return item;
}

int CompileErrorCount(const QListWidget* list) {
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->data(kWarningRole).toBool())
            ++n;
    return n;
}

bool CompileErrorLine(const QString& line, const QString& position, const QString& text, QString* out) {
    if (text == QLatin1String("PL/SQL: Statement ignored"))
        return false;
    *out = line + QLatin1Char(',') + position + QLatin1Char(':') + text;
    return true;
}

TCaret CompileErrorCaret(const QString& errorLine, int headerCount, const QStringList& lines) {
    const int comma = int(errorLine.indexOf(QLatin1Char(',')));
    const int colon = int(errorLine.indexOf(QLatin1Char(':')));
    bool ok = false;
    int line = errorLine.left(comma < 0 ? 0 : comma).trimmed().toInt(&ok);
    if (!ok)
        line = 0;
    int position = 0;
    if (comma >= 0 && colon > comma) {
        position = errorLine.mid(comma + 1, colon - comma - 1).trimmed().toInt(&ok);
        if (!ok)
            position = 0;
    }
    TCaret c{std::max(0, line + headerCount - 1), std::max(0, position - 1)};
    const int count = int(lines.size());
    if (c.row > count - 1) {
        c.row = std::max(0, count - 1);
        c.col = 0;
    } else {
        c.col = std::min(c.col, int(lines.at(c.row).length()));
    }
    return c;
}

}  // namespace qzo::editors
