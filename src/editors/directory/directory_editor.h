#pragma once
// The directory editor (object-type code 72): creates a directory object,
// changes its path, shows and runs its DDL text, and grants or revokes READ and
// WRITE on it. On a managed-cloud connection directories are made through the
// service's administration package and their path cannot be chosen.
//
// Opened by the catalog for code 72 (Open); GetScript builds it hidden and
// writes the directory's DDL.

#include "app/base_form.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class TfraGrant;
class TqzFormQuery;
class TqzMemo;
namespace qzo::controls {
class TqzStrEdit;
}
namespace qzo::sql {
class TfraMemo;
}

class TfrmDir : public TqzForm {
    Q_OBJECT
public:
    // The caption of a directory's window: "DIRECTORY - " name " @ " database.
    static QString CaptionOf(TqzDBForm* owner, const QString& objectName);
    // Brings up the open window of the directory or makes one. Errors of the
    // loading reach the caller; a directory no longer there is told and gives
    // none (the silent abort).
    static TfrmDir* Open(TqzDBForm* owner, const QString& objectName);
    // Writes the directory's DDL into stream: UTF-16 LE for a memory buffer, else
    // in the text-file encoding of the options. A directory not there ends with
    // the silent abort and writes nothing.
    static void GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    explicit TfrmDir(const QString& objectName, bool scriptMode = false);
    ~TfrmDir() override;

    void ChangedIsNew() override;
    void Compile() override;
    void Reload() override;
    QString LayoutKey() const override { return QStringLiteral("DIR"); }
    bool IsMdiChild() const override { return !m_scriptMode; }

    void SetQueryTexts();
    void LoadDefinition();
    void MakeCreateSource(QStringList& s) const;

    void actDeleteExecute();
    bool actDeleteUpdate() const;
    bool actCompileUpdate() const;
    void actExitExecute();
    void pagObjectChange();
    void OnChange();
    bool ManagedCloud() const;

    // Components, by their program names.
    QWidget* pnlToolbarPersonalizeHeader = nullptr;
    QToolBar* tolCmd = nullptr;
    QWidget* pnlName = nullptr;
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QTabWidget* pagObject = nullptr;
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    QLabel* libDir = nullptr;
    qzo::controls::TqzStrEdit* txtDir = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QAction* actCompile = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExit = nullptr;
    QMenu* mnuObject = nullptr;
    std::unique_ptr<TqzFormQuery> qryDir;
    std::unique_ptr<TqzFormQuery> qrySQL;

protected:
    void AfterCreate() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildComponents();
    void UpdateActions();
    void pagObjectChanging(int from, int to);
    // Runs an action's handler; its errors go to the application's handler.
    void Guard(const std::function<void()>& fn);
    // After a failed run of an edited source text on a managed-cloud connection:
    // when the directory is gone, makes it again from the loaded definition.
    void RestoreAfterFailedSource();
    bool DirectoryExists();

    QString m_objectName;
    bool m_scriptMode = false;
    bool m_upperName = true;
    bool m_shown = false;
    bool m_switching = false;
    int m_page = 0;
    QStringList m_loadedSource;  // the definition's statement as loaded
};
