#pragma once
// What the user list and storage window tests share: answering the delete
// question's check boxes, selecting every row, and a user list of one user.

#include "admin/user_list_sql.h"
#include "controls/list_view.h"
#include "support/scripted_server.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace qzo::admin::test {

// Answers a message dialog with check boxes: sets their states and records the
// message and the boxes' captions, and whether いいえ is the default button.
inline std::function<int(QDialog*)> checksAnswer(int result, QList<bool> states, QStringList* seen,
                                                 bool* noByDefault = nullptr) {
    return [=](QDialog* d) {
        if (noByDefault) {
            auto* no = d->findChild<QPushButton*>(QStringLiteral("No"));
            *noByDefault = no && no->isDefault();
        }
        if (seen)
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                *seen << label->text().trimmed();
        for (int i = 0;; ++i) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
            if (!box)
                break;
            if (seen)
                *seen << box->text();
            if (i < states.size())
                box->setChecked(states[i]);
        }
        return result;
    };
}

// The user page's query at release dbVer answers one user, HR.
inline void answerOneUser(qzo::test::ScriptedServer& server, int dbVer) {
    using qzo::db::FieldType;
    server.on(UserListQuery(dbVer))
        .returns({{"USERNAME", FieldType::Varchar2},
                  {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                  {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                  {"PROFILE", FieldType::Varchar2},
                  {"CREATED", FieldType::Varchar2},
                  {"ACCOUNT_STATUS", FieldType::Varchar2}},
                 {{"HR", "USERS", "TEMP", "DEFAULT", "2026/01/01 10:00:00", "OPEN"}});
}

inline void selectAll(qzo::controls::TqzListView* list) {
    for (int i = 0; i < list->ItemCount(); ++i)
        list->Items(i)->setSelected(true);
}

}  // namespace qzo::admin::test
