#pragma once
// What the job and schedule editors share about when an object runs: the
// run-time kinds and their inputs (dates, interval, condition, queue, file
// watcher, named schedule), which inputs each kind shows, the date expressions
// the inputs hold, and the queue and agent pickers.
//
// Dates are SQL expressions the user may edit freely; the editors write them
// as TO_TIMESTAMP_TZ of a text in the mask's own layout, so they never depend
// on the display or session formats.

#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFormLayout;
class QGroupBox;
class QWidget;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::db {
class Value;
}
namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls
namespace qzo::editors {
class TDropDownCombo;
}

namespace qzo::scheduler {

class TfrmSchedulerEditor;

// The session's current time and zone, read for the date presets.
extern const QString kSessionTimeSQL;
extern const QString kQueueListSQL;
extern const QString kAgentListSQL;

// "即時", "1回", "繰返し", "キュー", "ファイル・ウォッチャ", "スケジュール".
QString RunTimeText(TRunTimeType kind);
// The kind of a list text; "即時" for a text that names none.
TRunTimeType RunTimeTypeOf(const QString& text);
// The kinds that carry a start date.
bool HasStartDate(TRunTimeType kind);

// The preset of a date input: the session's current date and zone.
// TO_TIMESTAMP_TZ('2026/12/18 08:00:00 +09:00','YYYY/MM/DD HH24:MI:SS TZR')
QString PresetDateExpression(const qzo::db::Value& currentDate, const QString& sessionZone);
// A stored date as its input shows it: the value in the mask's layout and the
// zone, the last word of the column's TO_CHAR text. Empty for a null date.
QString StoredDateExpression(const qzo::db::Value& date, const QString& toCharText);

// Runs kSessionTimeSQL and gives the preset expression.
QString ReadPresetDate(app::TqzDBForm* owner);
// The queues of owners LIKE schema, and every agent of the queues.
QStringList QueueList(app::TqzDBForm* owner, const QString& schema);
QStringList AgentList(app::TqzDBForm* owner);
// The objects of one type of a schema (none for a blank schema), as the
// connection window's object lists read them.
QStringList SchemaObjects(app::TqzDBForm* owner, const QString& schema, const QString& objectType);
// The first column of every row of sql, the binds set by name in order.
QStringList FirstColumnOf(app::TqzDBForm* owner, const QString& sql,
                          const QList<QPair<QString, QString>>& binds);

// Fills a combo's list just before it drops down, keeping its text; the refill
// is no edit of the user's.
void RefillKeepingText(qzo::controls::TqzComboBox* combo, const QStringList& items);
// An upper-case combo box of names whose list is read fresh each time.
qzo::editors::TDropDownCombo* MakePicker(QWidget* parent, const char* name);
// Refills the combo from items each time it drops down; errors go to the
// application's handler.
void FillOnDropDown(TfrmSchedulerEditor* editor, qzo::editors::TDropDownCombo* combo,
                    std::function<QStringList()> items);

// The inputs of the run-time group. The editors hold them under their program
// names.
struct TRunTimeControls {
    qzo::controls::TqzComboBox* cmbRunTimeType = nullptr;
    qzo::controls::TqzStrEdit* txtStDate = nullptr;
    qzo::controls::TqzStrEdit* txtRepeat = nullptr;
    qzo::controls::TqzStrEdit* txtEdDate = nullptr;
    qzo::controls::TqzStrEdit* txtCond = nullptr;
    QGroupBox* grpQue = nullptr;
    qzo::editors::TDropDownCombo* cmbQueSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbQueObject = nullptr;
    qzo::editors::TDropDownCombo* cmbAgent = nullptr;
    QGroupBox* grpFileWatcher = nullptr;
    qzo::editors::TDropDownCombo* cmbFilSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbFilObject = nullptr;
    QGroupBox* grpSchedule = nullptr;  // the job editor's only
    qzo::editors::TDropDownCombo* cmbSchSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbSchObject = nullptr;

    using TAddInput = std::function<void(const QString& label, QWidget* input, QFormLayout* rows)>;
    // Builds the inputs into rows through add (the editor's tracked inputs) and
    // wires the pickers.
    void BuildRunTimeInputs(TfrmSchedulerEditor* editor, QWidget* parent, QFormLayout* rows,
                            bool withSchedule, const TAddInput& add);
    // The kind list: the kinds given, the file watcher only from 11.2 on.
    void SetRunTimeKinds(const QList<TRunTimeType>& kinds, int dbVerEx);
    TRunTimeType RunTimeKind() const;
    // Shows the inputs the kind uses and empties every one it hides. The file
    // watcher group needs 11.2.
    void ShowRunTimeInputs(TRunTimeType kind, int dbVerEx);

private:
    QFormLayout* m_runTimeRows = nullptr;
};

}  // namespace qzo::scheduler
