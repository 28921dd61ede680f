#pragma once
// The dictionary the user and role editors read, on the scripted server: every
// role and system privilege, and what one grantee holds.

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "counting_run.h"
#include "editors/user/user_source.h"
#include "support/scripted_server.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include <functional>

namespace qzo::test {

inline void ServePrivilegeLists(ScriptedServer& server) {
    server.on(QString::fromLatin1(qzo::editors::kAllRolesQuery))
        .returns({{"ROLE", FieldType::Varchar2}}, {{"APP_ROLE"}, {"CONNECT"}, {"DBA"}});
    server.on(QString::fromLatin1(qzo::editors::kAllSysPrivsQuery))
        .returns({{"NAME", FieldType::Varchar2}}, {{"CREATE SESSION"}, {"SYSDBA"}, {"UNLIMITED TABLESPACE"}});
}

// Roles as (name, ADMIN_OPTION[, DEFAULT_ROLE]) rows, a default role where the
// row does not say; system privileges as (name, ADMIN_OPTION) rows; object
// privileges as (owner, object, privilege, grantable, type) rows.
inline void ServeGrants(ScriptedServer& server, std::vector<Row> roles, std::vector<Row> sys,
                        std::vector<Row> objects, int dbVer = qzo::app::release::kOracle19) {
    for (Row& row : roles)
        if (row.size() < 3)
            row.push_back(Value("YES"));
    server.on(QString::fromLatin1(qzo::editors::kGrantedRolesQuery))
        .returns({{"GRANTED_ROLE", FieldType::Varchar2},
                  {"ADMIN_OPTION", FieldType::Varchar2},
                  {"DEFAULT_ROLE", FieldType::Varchar2}},
                 std::move(roles));
    server.on(QString::fromLatin1(qzo::editors::kGrantedSysPrivsQuery))
        .returns({{"PRIVILEGE", FieldType::Varchar2}, {"ADMIN_OPTION", FieldType::Varchar2}}, std::move(sys));
    server.on(qzo::editors::ObjectPrivilegesQuery(dbVer))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"TABLE_NAME", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2},
                  {"TYPE", FieldType::Varchar2}},
                 std::move(objects));
}

// The preview keeps what it was shown; the run sends every statement's run text.
struct RecordingPipeline {
    RecordingPipeline() {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString&) {
                previews << script.ShownLines();
                previewSchemas << schema;
                return true;
            });
        ProvideCountingRun();
    }
    QList<QStringList> previews;
    QStringList previewSchemas;
};

// Statements other than queries, in the order the server got them.
inline QStringList Changes(const ScriptedServer& server) {
    QStringList out;
    for (const QString& s : server.statements())
        if (!s.startsWith(QLatin1String("SELECT")))
            out << s;
    return out;
}

// A message dialog with check boxes answered with the boxes of these captions
// ticked; the captions offered are kept.
inline std::function<int(QDialog*)> TickAndAnswer(int result, const QStringList& ticked,
                                                  QStringList* offered) {
    return [=](QDialog* d) {
        for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
            *offered << box->text();
            box->setChecked(ticked.contains(box->text()));
        }
        return result;
    };
}

struct UserOptionGuard {
    app::TqzOption saved = app::G_Option;
    app::TScriptOption savedScript = app::G_ScriptOption;
    UserOptionGuard() { app::G_Option.UseLowerName = false; }
    ~UserOptionGuard() {
        app::G_Option = saved;
        app::G_ScriptOption = savedScript;
    }
};

}  // namespace qzo::test
