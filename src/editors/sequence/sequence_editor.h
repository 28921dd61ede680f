#pragma once
// The sequence editor (object-type code 58): start value, range, increment,
// cycle, order, cache and (from 18.0) scale of one sequence, its CREATE text,
// privileges and cross references. A changed start value drops and re-creates
// the sequence with its privileges given back; every other change is an ALTER
// SEQUENCE. Its own actions draw the next value and restart the sequence.

#include "editors/common/object_editor.h"
#include "editors/sequence/sequence_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
namespace qzo::controls {
class TqzCheckBox;
class TqzNumEdit;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraCross;
class TfraGrant;

class TfrmSeq : public TfrmObjectEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& SeqKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the sequence or makes one; an empty name
    // makes a new sequence. A missing sequence is told and gives none.
    static TfrmSeq* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                         int openMode);
    // Writes the sequence's CREATE text into stream (UTF-16 LE for a memory
    // buffer, else in the text-file encoding); nothing for a missing sequence.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmSeq(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmSeq() override;

    void ChangedIsNew() override;

    void SetQueryTexts();
    void LoadDefinition();
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines) const;
    void MakeAlterSource(QStringList& lines) const;
    TSequenceValues Values() const;

    void chkNoMinClick();
    void chkNomaxClick();
    void chkScalableClick();
    void actIncExecute();
    bool actIncUpdate() const;
    void actResetExecute();
    bool actResetUpdate() const;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    QLabel* lblLastNo = nullptr;
    qzo::controls::TqzNumEdit* txtLastNo = nullptr;
    qzo::controls::TqzNumEdit* txtMin = nullptr;
    qzo::controls::TqzCheckBox* chkNoMin = nullptr;
    qzo::controls::TqzNumEdit* txtMax = nullptr;
    qzo::controls::TqzCheckBox* chkNomax = nullptr;
    qzo::controls::TqzNumEdit* txtInc = nullptr;
    qzo::controls::TqzCheckBox* chkCycle = nullptr;
    qzo::controls::TqzCheckBox* chkOrder = nullptr;
    qzo::controls::TqzNumEdit* txtCache = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* pnlCurrent = nullptr;
    QWidget* btnInc = nullptr;
    qzo::controls::TqzCheckBox* chkScalable = nullptr;
    qzo::controls::TqzCheckBox* chkExtend = nullptr;
    QWidget* btnReset = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QWidget* tabCross = nullptr;
    TfraCross* fraCross = nullptr;
    QAction* actInc = nullptr;
    QAction* actReset = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySeq;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabGrant, tabCross}; }
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void AfterNames() override;
    QString DropStatement() const override;
    QStringList LoadedSource() override;
    bool ObjectExists() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildPages();
    bool ScaleKnown() const;
    void ShowCurrentValue();

    TSequenceValues m_loaded;  // the values as loaded, which the source page's edit is read against
    bool m_drops = false;      // the compile being built drops the sequence first
};

}  // namespace qzo::editors
