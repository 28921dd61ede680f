#include "editors/common/ran_statements.h"

#include <QCoreApplication>

namespace qzo::editors {

using TDDLOutcome = qzo::app::TDDLScript::TDDLOutcome;

QStringList WithoutRanStatements(const QStringList& lines, const QStringList& ran) {
    if (ran.isEmpty())
        return lines;
    QStringList left = ran;
    QStringList kept;
    bool dropped = false;
    for (const QString& statement : qzo::app::SplitDDLLines(lines)) {
        if (left.removeOne(statement)) {
            dropped = true;
            continue;
        }
        kept << statement.split(QLatin1Char('\n')) << QStringLiteral("/");
    }
    return dropped ? kept : lines;
}

QStringList RanStatementTexts(const qzo::app::TDDLScript& script, const TScriptLayout& layout) {
    QStringList texts;
    for (int i = 0; i < script.TakenCount(); ++i) {
        if (script.OutcomeOf(i) != TDDLOutcome::Succeeded)
            continue;
        const int page = i - layout.pageFirst, appended = i - layout.appendedFirst;
        if (page >= 0 && page < layout.pageTexts.size())
            texts << layout.pageTexts.at(page);
        else if (appended >= 0 && appended < layout.appendedTexts.size())
            texts << layout.appendedTexts.at(appended);
    }
    return texts;
}

namespace {

// A statement on one line of its own, its blanks run together, a long one cut.
QString NoticeLine(const QString& text) {
    constexpr int kLongest = 120;
    QString line = text.simplified();
    if (line.size() > kLongest)
        line = line.left(kLongest - 1) + QChar(0x2026);
    return QStringLiteral("  ") + line;
}

}  // namespace

QString PartialRunNotice(const qzo::app::TDDLScript& script) {
    QStringList ran, refused, notRun;
    for (int i = 0; i < script.TakenCount(); ++i) {
        switch (script.OutcomeOf(i)) {
        case TDDLOutcome::Unknown: return QString();
        case TDDLOutcome::Succeeded: ran << NoticeLine(script.Taken(i).shown); break;
        case TDDLOutcome::Failed: refused << NoticeLine(script.Taken(i).shown); break;
        }
    }
    if (ran.isEmpty())
        return QString();
    for (int i = 0; i < script.Count(); ++i)
        notRun << NoticeLine(script.At(i).shown);
    QString text = QCoreApplication::translate(
                       "qzo::editors::TfrmObjectEditor",
                       "次の文は実行され、サーバーに反映されています。次の作成では送りません。\n%1")
                       .arg(ran.join(QLatin1Char('\n')));
    if (!refused.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("qzo::editors::TfrmObjectEditor",
                                                                     "次の文はエラーになりました。\n%1")
                                             .arg(refused.join(QLatin1Char('\n')));
    if (!notRun.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("qzo::editors::TfrmObjectEditor",
                                                                     "次の文は実行されていません。\n%1")
                                             .arg(notRun.join(QLatin1Char('\n')));
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("qzo::editors::TfrmObjectEditor",
                                       "入力した内容はそのまま残っています。");
}

}  // namespace qzo::editors
