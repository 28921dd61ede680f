#pragma once
// The materialized-view log editor (object-type code 62): the log of one master
// table, chosen by owner and table on the definition page (a log has no name of
// its own), which keys and columns it records and whether it keeps new values,
// the storage of its log table, its CREATE text and the rows it holds now.
// Storage changes the server can alter become ALTER statements; every other
// change drops the log, after the user agreed to lose its rows, and creates it
// again, on another table when owner or table changed.

#include "editors/common/editor_kit.h"
#include "editors/common/object_editor.h"
#include "editors/mviewlog/mviewlog_source.h"
#include "editors/storage/storage_frame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
class QListWidget;
class QPainter;
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls
namespace qzo::db {
class DataSet;
}
namespace qzo::grid {
class TColumn;
class TqzDBGridV;
}  // namespace qzo::grid
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfrmMViewlog : public TfrmObjectEditor, public IStorageHost {
    Q_OBJECT
public:
    static const TObjectEditorKind& MViewlogKind();
    // schema and objectName are the owner and the name of the master table.
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the table's log or makes one; an empty name
    // makes a new log.
    static TfrmMViewlog* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                              int openMode);
    // Writes the CREATE MATERIALIZED VIEW LOG script into stream; nothing for a
    // table without a log.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmMViewlog(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmMViewlog() override;

    // What the storage frame reads of its host: the master table.
    QString StorageBaseTableOwner() const override;
    QString StorageBaseTableName() const override;

    void SetQueryTexts();
    void LoadDefinition();
    void LoadLogRows();
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines);
    void MakeAlterSource(QStringList& lines);
    QStringList LoadedSource() override;
    bool ObjectExists() override;
    void SaveCheckKey();
    bool IsChangedCheckKey() const;
    bool actDeleteUpdate() const override;
    void cmbTableOwnerDropDown();
    void cmbTableNameDropDown();
    void grdLogDrawColumnCell(QPainter* painter, const QRect& rect, int dataCol, qzo::grid::TColumn* column,
                              bool highlight);

    // The owner and table as loaded (the constructor's, later the last compiled).
    QString FSchema;
    QString FObjName;
    QList<bool> bSaveCheckKey;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* pnlTable = nullptr;
    QLabel* lblTableOwner = nullptr;
    TFillOnDropCombo* cmbTableOwner = nullptr;
    QLabel* lblTableName = nullptr;
    TFillOnDropCombo* cmbTableName = nullptr;
    QLabel* lblKey = nullptr;
    qzo::controls::TqzComboBox* cmbKey = nullptr;
    QListWidget* chkKey = nullptr;
    QLabel* lblKeyColumn = nullptr;
    qzo::controls::TqzStrEdit* txtKeyColumn = nullptr;
    qzo::controls::TqzCheckBox* chkNewValues = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabLog = nullptr;
    qzo::grid::TqzDBGridV* grdLog = nullptr;
    QWidget* tabStorage = nullptr;
    TfraStorage* fraStorage = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryMViewlog;
    std::unique_ptr<app::TqzFormQuery> qryLog;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabLog}; }
    void LoadPage() override;
    void CheckInputs() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void AfterNames() override;
    void AfterCompile() override;
    QString LoadedSchema() const override { return FSchema; }
    QString LoadedName() const override { return FObjName; }
    QString DropStatement() const override;
    controls::TqzMemo* CodeAssistMemo() const override;

private:
    void BuildPages();
    void CloseLog();
    int DBVer() const;
    int DBVerEx() const;
    TMViewLogValues Values() const;
    QList<bool> Ticks() const;

    std::unique_ptr<qzo::db::DataSet> m_logData;
    bool m_recreating = false;  // the statement list drops the loaded log first
};

}  // namespace qzo::editors
