#pragma once
// The directory editor (object-type code 72): creates a directory object,
// changes its path, shows and runs its DDL text, and grants or revokes READ and
// WRITE on it. On a managed-cloud connection directories are made through the
// service's administration package and their path cannot be chosen.
//
// Opened by the catalog for code 72 (Open); GetScript builds it hidden and
// writes the directory's DDL.

#include "editors/common/object_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzStrEdit;
}
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraGrant;

class TfrmDir : public qzo::editors::TfrmObjectEditor {
    Q_OBJECT
public:
    // The caption of a directory's window: "DIRECTORY - " name " @ " database.
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    // Brings up the open window of the directory or makes one. Errors of the
    // loading reach the caller; a directory no longer there is told and gives
    // none (the silent abort).
    static TfrmDir* Open(app::TqzDBForm* owner, const QString& objectName);
    // Writes the directory's DDL into stream: UTF-16 LE for a memory buffer, else
    // in the text-file encoding of the options. A directory not there ends with
    // the silent abort and writes nothing.
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    explicit TfrmDir(const QString& objectName, bool scriptMode = false);
    ~TfrmDir() override;

    void SetQueryTexts();
    void LoadDefinition();
    void MakeCreateSource(QStringList& s) const;

    bool ManagedCloud() const;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    QLabel* libDir = nullptr;
    qzo::controls::TqzStrEdit* txtDir = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryDir;

protected:
    // TfrmObjectEditor
    QWidget* FirstPage(int) const override { return tabDefine; }
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabGrant, tabSource}; }
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterIsNew() override;
    bool AfterFailedRun() override;
    // A compile that drops the directory puts it back as loaded after a failure.
    bool KeepsRanStatements() const override { return !m_dropFirst; }
    QString DropStatement() const override;
    controls::TqzMemo* CodeAssistMemo() const override;

private:
    void BuildComponents();
    bool DirectoryExists();

    bool m_dropFirst = false;    // the compile's text runs after dropping the directory
    QStringList m_loadedSource;  // the definition's statement as loaded
};

}  // namespace qzo::editors
