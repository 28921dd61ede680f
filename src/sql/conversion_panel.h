#pragma once
// The editor frame's conversion panel: turns the SQL in the editor into source
// lines of an application program by a rule (result to the clipboard) and such
// lines back into SQL (in place in the editor). Eleven rules are built in; up to
// thirty of the user's own live in the settings.

#include "sql/conversion_rules.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class QWidget;

namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::sql {

class TfraMemo;

class TConvertPanel : public QObject {
    Q_OBJECT
public:
    TConvertPanel(TfraMemo* frame, QWidget* content);

    // Each initialisation: index and user rules read, the list rebuilt, the stored rule shown.
    void Load();
    void cmbRuleChange();
    // The inputs as a rule (the conversion always uses what the inputs hold).
    TRuleDetails CurrentRule() const;

    QStringList L_prcGetTargetLines(bool* endsWithBreak);
    void L_prcSQLToSource();
    void L_prcSourceToSQL();
    void btnRuleAddClick();
    void btnRuleDelClick();
    void btnRuleUpdClick();

    QScrollArea* scbConvert = nullptr;
    QComboBox* cmbRule = nullptr;
    QPushButton* btnSource = nullptr;
    QPushButton* btnSQL = nullptr;
    QGroupBox* grpRule = nullptr;
    qzo::controls::TqzStrEdit* txtRowSt = nullptr;
    qzo::controls::TqzStrEdit* txtRowEd = nullptr;
    qzo::controls::TqzStrEdit* txtStrChar = nullptr;
    QGroupBox* grpEscape = nullptr;
    qzo::controls::TqzStrEdit* txtBefore[3] = {};
    qzo::controls::TqzStrEdit* txtAfter[3] = {};
    QCheckBox* chkHdSpaceOn = nullptr;
    QToolBar* tlbRuleBtn = nullptr;
    QToolButton* btnRuleAdd = nullptr;
    QToolButton* btnRuleDel = nullptr;
    QToolButton* btnRuleUpd = nullptr;

private:
    void ShowRule(const TRuleDetails& rule);
    void StoreInputs(TRuleDetails& slot) const;

    TfraMemo* m_frame;
    TRuleInf L_wRuleInf;
};

}  // namespace qzo::sql
