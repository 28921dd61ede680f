#pragma once
// The synonym editor (object-type code 60): a private or PUBLIC synonym and the
// object it stands for (owner, name, database link), with the target's type for
// opening its editor. A synonym cannot be altered: every compile of an existing
// one drops it and creates it again.

#include "editors/common/object_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
namespace qzo::controls {
class TqzCheckBox;
}
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TFillOnDropCombo;

class TfrmSynonym : public TfrmObjectEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& SynonymKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the synonym or makes one; an empty name makes
    // a new synonym, its target preset from tableSchema, tableName and objectType.
    static TfrmSynonym* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode, const QString& tableSchema = QString(),
                             const QString& tableName = QString(), const QString& objectType = QString());
    // Writes the CREATE statement into stream (UTF-16 LE for a memory buffer,
    // else in the text-file encoding); nothing for a missing synonym.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmSynonym(const QString& schema, const QString& objectName, int openMode, const QString& tableSchema,
                const QString& tableName, const QString& objectType, bool scriptMode = false);
    ~TfrmSynonym() override;

    void ChangedIsNew() override;

    void SetQueryTexts();
    void LoadDefinition();
    void MakeCreateSource(QStringList& lines) const;

    void actOpenExecute();
    bool actOpenUpdate() const;
    void chkPublicClick();

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    qzo::controls::TqzCheckBox* chkPublic = nullptr;
    TFillOnDropCombo* cmbTableOwner = nullptr;
    qzo::controls::TqzComboBox* cmbType = nullptr;
    TFillOnDropCombo* cmbTableName = nullptr;
    TFillOnDropCombo* cmbDBLink = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QAction* actOpen = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySynonym;
    std::unique_ptr<app::TqzFormQuery> qryObj;

protected:
    void AfterCreate() override;
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    void AfterCompile() override;
    QString DropStatement() const override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildPages();

    QString m_tableSchema;  // the preset target of a new synonym
    QString m_tableName;
    QString m_objectType;
};

}  // namespace qzo::editors
