#include "scheduler/run_time_inputs.h"

#include "app/db_form.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/connection_sql.h"
#include "controls/input_controls.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/object_editor.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/wait_cursor.h"
#include "scheduler/job_sql.h"
#include "scheduler/scheduler_editor.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

const QString kSessionTimeSQL = QStringLiteral("SELECT CURRENT_DATE,SESSIONTIMEZONE FROM DUAL");
const QString kQueueListSQL =
    QStringLiteral("SELECT NAME FROM ALL_QUEUES WHERE OWNER LIKE :OWNER ORDER BY NAME");
const QString kAgentListSQL = QStringLiteral("SELECT AGENT_NAME FROM DBA_AQ_AGENT_PRIVS ORDER BY AGENT_NAME");

namespace {

// clang-format off
const struct {
    TRunTimeType kind;
    const char* text;
} kKindTexts[] = {
    {rttIMMEDIATE, QT_TRANSLATE_NOOP("qzo::scheduler", "即時")},
    {rttONETIME, QT_TRANSLATE_NOOP("qzo::scheduler", "1回")},
    {rttREPEAT, QT_TRANSLATE_NOOP("qzo::scheduler", "繰返し")},
    {rttQUE, QT_TRANSLATE_NOOP("qzo::scheduler", "キュー")},
    {rttFILEWATCHER, QT_TRANSLATE_NOOP("qzo::scheduler", "ファイル・ウォッチャ")},
    {rttSCHEDULE, QT_TRANSLATE_NOOP("qzo::scheduler", "スケジュール")},
};
// clang-format on

// Date and time of a value in the layout of the masks ("YYYY...HH24:MI:SS"),
// whatever the display format; a value that is no date keeps its text.
QString DateText(const qzo::db::Value& value, QChar dateSeparator) {
    if (value.kind() != qzo::db::Value::Kind::DateTime)
        return value.toString();
    const qzo::db::OraDateTime d = value.toOraDateTime();
    const QString sep(dateSeparator);
    return d.date().toString(QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep +
                             QStringLiteral("dd")) +
           QLatin1Char(' ') + d.time().toString(QStringLiteral("HH:mm:ss"));
}

QString Expression(const QString& text, const char* mask) {
    return QStringLiteral("TO_TIMESTAMP_TZ(") + QuoteStr(text) + QLatin1Char(',') +
           QString::fromLatin1(mask) + QLatin1Char(')');
}

TqzStrEdit* Edit(QWidget* parent, const char* name) {
    auto* edit = new TqzStrEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

QString RunTimeText(TRunTimeType kind) {
    for (const auto& k : kKindTexts)
        if (k.kind == kind)
            return QCoreApplication::translate("qzo::scheduler", k.text);
    return QString();
}

// The list holds the texts in the interface's language, as RunTimeText gives them.
TRunTimeType RunTimeTypeOf(const QString& text) {
    for (const auto& k : kKindTexts)
        if (text == RunTimeText(k.kind))
            return k.kind;
    return rttIMMEDIATE;
}

bool HasStartDate(TRunTimeType kind) {
    return kind == rttONETIME || kind == rttREPEAT || kind == rttQUE || kind == rttFILEWATCHER;
}

QString PresetDateExpression(const qzo::db::Value& currentDate, const QString& sessionZone) {
    return Expression(DateText(currentDate, u'/') + QLatin1Char(' ') + sessionZone,
                      "'YYYY/MM/DD HH24:MI:SS TZR'");
}

QString StoredDateExpression(const qzo::db::Value& date, const QString& toCharText) {
    if (date.isNull())
        return QString();
    // The session's timestamp format decides what comes before the zone; the
    // zone (TZR: a region or an offset) is always its last word.
    const QStringList words = toCharText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString text = DateText(date, u'-');
    if (!words.isEmpty())
        text += QLatin1Char(' ') + words.last();
    return Expression(text, "'YYYY-MM-DD HH24:MI:SS TZR'");
}

QString ReadPresetDate(TqzDBForm* owner) {
    qzo::platform::WaitCursor wait;
    qzo::db::Query q(owner->dbsMain());
    q.SetSQL(kSessionTimeSQL);
    qzo::db::QueryCloser closer{q};
    q.Open();
    // DUAL has its row; a server that gives none leaves the dates to the user.
    if (q.Eof())
        return QString();
    return PresetDateExpression(q.Fields(0).Value(), q.Fields(1).AsString());
}

QStringList FirstColumnOf(TqzDBForm* owner, const QString& sql, const QList<QPair<QString, QString>>& binds) {
    qzo::platform::WaitCursor wait;
    qzo::db::Query q(owner->dbsMain());
    q.SetSQL(sql);
    for (const auto& [name, value] : binds)
        q.ParamByName(name).SetAsString(value);
    qzo::db::QueryCloser closer{q};
    QStringList list;
    for (q.Open(); !q.Eof(); q.Next())
        list << q.Fields(0).AsString();
    return list;
}

QStringList QueueList(TqzDBForm* owner, const QString& schema) {
    return FirstColumnOf(owner, kQueueListSQL, {{QStringLiteral("OWNER"), schema}});
}

QStringList AgentList(TqzDBForm* owner) {
    return FirstColumnOf(owner, kAgentListSQL, {});
}

QStringList SchemaObjects(TqzDBForm* owner, const QString& schema, const QString& objectType) {
    if (schema.trimmed().isEmpty())
        return {};
    return FirstColumnOf(
        owner,
        qzo::connection::ObjectNamesSQL(objectType, true, owner->DBVer, qzo::editors::DBAModeOf(owner)),
        {{QStringLiteral("OWNER"), schema}, {QStringLiteral("TYPENAME"), objectType}});
}

void RefillKeepingText(TqzComboBox* combo, const QStringList& items) {
    const QString text = combo->Text();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setText(text);
}

TDropDownCombo* MakePicker(QWidget* parent, const char* name) {
    auto* combo = new TDropDownCombo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    return combo;
}

void FillOnDropDown(TfrmSchedulerEditor* editor, TDropDownCombo* combo, std::function<QStringList()> items) {
    QObject::connect(combo, &TDropDownCombo::dropDown, editor,
                     [combo, items] { platform::Guard([&] { RefillKeepingText(combo, items()); }); });
}

void TRunTimeControls::BuildRunTimeInputs(TfrmSchedulerEditor* editor, QWidget* parent, QFormLayout* rows,
                                          bool withSchedule, const TAddInput& add) {
    m_runTimeRows = rows;
    cmbRunTimeType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, parent);
    cmbRunTimeType->setObjectName(QStringLiteral("cmbRunTimeType"));
    add(QString(), cmbRunTimeType, rows);
    txtStDate = Edit(parent, "txtStDate");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "開始日"), txtStDate, rows);
    txtRepeat = Edit(parent, "txtRepeat");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "繰り返し間隔"), txtRepeat, rows);
    txtEdDate = Edit(parent, "txtEdDate");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "期限日"), txtEdDate, rows);
    txtCond = Edit(parent, "txtCond");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "条件"), txtCond, rows);

    const auto group = [&](const char* name, const QString& title) {
        auto* box = new QGroupBox(title, parent);
        box->setObjectName(QString::fromLatin1(name));
        rows->addRow(box);
        return box;
    };
    grpQue = group("grpQue", QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "キュー"));
    auto* queRows = new QFormLayout(grpQue);
    cmbQueSchema = MakePicker(grpQue, "cmbQueSchema");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "スキーマ"), cmbQueSchema, queRows);
    cmbQueObject = MakePicker(grpQue, "cmbQueObject");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "オブジェクト"), cmbQueObject,
        queRows);
    cmbAgent = MakePicker(grpQue, "cmbAgent");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "エージェント"), cmbAgent, queRows);

    grpFileWatcher = group("grpFileWatcher", QCoreApplication::translate("qzo::scheduler::TRunTimeControls",
                                                                         "ファイル・ウォッチャ"));
    auto* fwRows = new QFormLayout(grpFileWatcher);
    cmbFilSchema = MakePicker(grpFileWatcher, "cmbFilSchema");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "スキーマ"), cmbFilSchema, fwRows);
    cmbFilObject = MakePicker(grpFileWatcher, "cmbFilObject");
    add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "オブジェクト"), cmbFilObject,
        fwRows);

    if (withSchedule) {
        grpSchedule = group("grpSchedule",
                            QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "スケジュール"));
        auto* schRows = new QFormLayout(grpSchedule);
        cmbSchSchema = MakePicker(grpSchedule, "cmbSchSchema");
        add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "スキーマ"), cmbSchSchema,
            schRows);
        cmbSchObject = MakePicker(grpSchedule, "cmbSchObject");
        add(QCoreApplication::translate("qzo::scheduler::TRunTimeControls", "オブジェクト"), cmbSchObject,
            schRows);
    }

    const auto users = [editor] { return qzo::editors::UsersOf(editor->OwnerForm(), false); };
    FillOnDropDown(editor, cmbQueSchema, users);
    FillOnDropDown(editor, cmbFilSchema, users);
    FillOnDropDown(editor, cmbQueObject,
                   [this, editor] { return QueueList(editor->OwnerForm(), cmbQueSchema->Text()); });
    FillOnDropDown(editor, cmbAgent, [editor] { return AgentList(editor->OwnerForm()); });
    FillOnDropDown(editor, cmbFilObject, [this, editor] {
        return SchemaObjects(editor->OwnerForm(), cmbFilSchema->Text(), QStringLiteral("FILE WATCHER"));
    });
    if (withSchedule) {
        FillOnDropDown(editor, cmbSchSchema, users);
        FillOnDropDown(editor, cmbSchObject, [this, editor] {
            return SchemaObjects(editor->OwnerForm(), cmbSchSchema->Text(), QStringLiteral("SCHEDULE"));
        });
    }
}

void TRunTimeControls::SetRunTimeKinds(const QList<TRunTimeType>& kinds, int dbVerEx) {
    const QSignalBlocker block(cmbRunTimeType);
    cmbRunTimeType->clear();
    for (TRunTimeType kind : kinds)
        if (kind != rttFILEWATCHER || dbVerEx >= app::release::kOracle11_2Ex)
            cmbRunTimeType->addItem(RunTimeText(kind));
}

TRunTimeType TRunTimeControls::RunTimeKind() const {
    return RunTimeTypeOf(cmbRunTimeType->Text());
}

void TRunTimeControls::ShowRunTimeInputs(TRunTimeType kind, int dbVerEx) {
    const bool start = HasStartDate(kind);
    const bool end = kind == rttREPEAT || kind == rttQUE || kind == rttFILEWATCHER;
    const bool event = kind == rttQUE || kind == rttFILEWATCHER;
    const auto show = [&](QWidget* w, bool on, const QList<TqzComboBox*>& combos = {}) {
        if (!w)
            return;
        m_runTimeRows->setRowVisible(w, on);
        if (on)
            return;
        if (auto* edit = qobject_cast<TqzStrEdit*>(w))
            edit->clear();
        for (TqzComboBox* c : combos)
            c->setText(QString());
    };
    show(txtRepeat, kind == rttREPEAT);
    show(txtStDate, start);
    show(txtEdDate, end);
    show(txtCond, event);
    show(grpQue, kind == rttQUE, {cmbQueSchema, cmbQueObject, cmbAgent});
    show(grpFileWatcher, kind == rttFILEWATCHER && dbVerEx >= app::release::kOracle11_2Ex,
         {cmbFilSchema, cmbFilObject});
    show(grpSchedule, kind == rttSCHEDULE, {cmbSchSchema, cmbSchObject});
}

}  // namespace qzo::scheduler
