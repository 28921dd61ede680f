#pragma once
// The comparison window "オブジェクト比較": pairs the objects of two places (a
// schema, or all schemas, of a connected database each), compares their DDL and
// lists what is equal, what differs and what exists on one side only. From the
// list the objects open on either side, or go to Excel or the clipboard.

#include "app/base_form.h"
#include "connection/object_window.h"
#include "db/query.h"
#include "tools/compare/compare_engine.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QToolButton;
namespace qzo::controls {
class TqzComboBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmComp : public app::TqzForm {
    Q_OBJECT
public:
    // A new comparison window for the connection window (several may be open).
    static TfrmComp* Create(connection::TfrmObject* owner);
    TfrmComp();
    ~TfrmComp() override;

    QString LayoutKey() const override { return QStringLiteral("COMP"); }
    void DBChange() override;

    void cmbDBNameChange(int side);
    void cmbSchemaDropDown(int side);
    // The input check, then the comparison.
    void btnExecClick();
    void CompareObjects();
    void mnuOpenClick();
    void mnuOpen1Click();
    void mnuOpen2Click();
    void actExcelExecute();
    void actCopyExecute();

    connection::TfrmObject* OwnerForm2() const { return m_owner2; }

    app::TqzDBComboBox* cmbDBName1 = nullptr;
    app::TqzDBComboBox* cmbDBName2 = nullptr;
    qzo::controls::TqzComboBox* cmbSchema1 = nullptr;
    qzo::controls::TqzComboBox* cmbSchema2 = nullptr;
    QCheckBox* chkOnly1 = nullptr;
    QCheckBox* chkOnly2 = nullptr;
    QCheckBox* chkNotEqurl = nullptr;
    QCheckBox* chkEqurl = nullptr;
    // The 21 kind buttons in tool-bar order (codes 45 to 65).
    std::vector<QToolButton*> kindButtons;
    qzo::controls::TqzListView* lstComp = nullptr;
    QAction* actExec = nullptr;
    QAction* actExcel = nullptr;
    QAction* actCopy = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuOpen1 = nullptr;
    QAction* mnuOpen2 = nullptr;

    // Asked between rows and objects; true stops the work (the Esc key).
    std::function<bool()> EscapePoll;
    // The DDL of an object on a side's connection window; empty when none.
    std::function<QString(connection::TfrmObject*, int, const QString&, const QString&)> ScriptSource;

protected:
    void AfterCreate() override;

private:
    connection::TfrmObject* Side(int side) const;
    TCompPlace Place(int side) const;
    void FillConnections(app::TqzDBComboBox* combo, const QString& text);
    QList<TCompEntry> ReadList(qzo::db::Query& query);
    void OpenRows(bool side1, bool side2);
    void UpdateActions();

    QPointer<connection::TfrmObject> m_owner2;
    qzo::db::Query qryObj1, qryObj2;
    bool m_escaped = false;
};

}  // namespace qzo::tools
