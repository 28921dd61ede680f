#include "tuning/trace_sessions.h"

#include "admin/admin_frame.h"
#include "admin/session_sql.h"
#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QToolBar>
#include <QTreeWidgetItem>

using namespace qzo::app;

namespace qzo::tuning {

QString ProgramFileName(const QString& program) {
    const qsizetype cut = std::max(program.lastIndexOf(u'\\'), program.lastIndexOf(u':'));
    return program.mid(cut + 1);
}

void SetUpTraceSessionList(controls::TqzListView* list) {
    // clang-format off
    const struct { const char* caption; int width; } columns[] = {
        {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "ｾｯｼｮﾝID"), 100}, {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "ユーザー"), 90}, {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "スキーマ"), 90}, {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "OSユーザー"), 90},
        {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "マシン名"), 100}, {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "実行プログラム"), 120}, {QT_TRANSLATE_NOOP("qzo::tuning::TraceSessions", "ｼﾘｱﾙNo."), 70},
    };
    // clang-format on
    QStringList captions;
    for (const auto& c : columns)
        captions << QCoreApplication::translate("qzo::tuning::TraceSessions", c.caption);
    list->setColumnCount(int(captions.size()));
    list->setHeaderLabels(captions);
    for (int i = 0; i < int(std::size(columns)); ++i)
        list->setColumnWidth(i, columns[i].width);
    list->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(false);
}

void AddSessionButtons(QToolBar* bar, QAction*& user, QAction*& background) {
    user = bar->addAction(MainImage(3), QString());
    user->setObjectName(QStringLiteral("btnUser"));
    user->setToolTip(QCoreApplication::translate("qzo::tuning::TraceSessions", "ユーザーセッションを表示."));
    user->setCheckable(true);
    user->setChecked(true);
    background = bar->addAction(MainImage(5), QString());
    background->setObjectName(QStringLiteral("btnBG"));
    background->setToolTip(
        QCoreApplication::translate("qzo::tuning::TraceSessions", "バックグラウンドセッションを表示"));
    background->setCheckable(true);
}

void KeepOneSessionButton(QAction* clicked, QAction* user, QAction* background) {
    if (!user->isChecked() && !background->isChecked())
        clicked->setChecked(true);
}

QList<QTreeWidgetItem*> ReadTraceSessions(db::Query& query, int ownSid) {
    QList<QTreeWidgetItem*> items;
    while (!query.Eof()) {
        const qint64 sid = query.FieldByName(QStringLiteral("SID")).AsInteger();
        QStringList texts{QString::asprintf("%8lld", static_cast<long long>(sid)),
                          query.FieldByName(QStringLiteral("USERNAME")).AsString(),
                          query.FieldByName(QStringLiteral("SCHEMANAME")).AsString(),
                          query.FieldByName(QStringLiteral("OSUSER")).AsString(),
                          query.FieldByName(QStringLiteral("MACHINE")).AsString(),
                          ProgramFileName(query.FieldByName(QStringLiteral("PROGRAM")).AsString()),
                          query.FieldByName(QStringLiteral("SERIAL#")).AsString()};
        auto* item = new QTreeWidgetItem(texts);
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        if (sid == ownSid)
            for (int c = 0; c < texts.size(); ++c)
                qzo::app::SetSchemeForeground(item, c, qzo::app::TSchemeRole::NoticeText);
        items << item;
        query.Next();
    }
    return items;
}

void LoadTraceSessions(controls::TqzListView* list, db::Query& query, bool user, bool background, int ownSid,
                       const QString& privilegeMessage,
                       const std::function<void(QTreeWidgetItem*)>& prepare) {
    platform::WaitCursor wait;
    const auto back = qScopeGuard([list, &query] {
        query.Close();
        list->setUpdatesEnabled(true);
    });
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> items;
    try {
        query.Close();
        query.SetSQL(admin::SessionListQuery(user, background));
        query.Open();
        items = ReadTraceSessions(query, ownSid);
    } catch (const db::EOracleError& e) {
        // Only a missing right is told as one: Esc, a lost session and every
        // other error go on to the caller, which says what they are.
        if (!admin::IsMissingRight(e))
            throw;
        ShowMessageBox(privilegeMessage, platform::mb::OK | platform::mb::ICONWARNING);
        return;
    }
    if (prepare)
        for (QTreeWidgetItem* item : items)
            prepare(item);
    list->addTopLevelItems(items);
    list->Sort();
}

}  // namespace qzo::tuning
