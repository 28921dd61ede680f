#pragma once
// The Java class and Java resource editors (object-type codes 49 and 50): load
// a class or a resource into the database from a file of a server directory
// object. Only the definition page shows; a compile always writes one CREATE
// statement and, once it ran, closes the window.

#include "editors/common/object_editor.h"
#include "editors/java/java_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
namespace qzo::controls {
class TqzCheckBox;
}
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraGrant;

// What the two editors share; TfrmJavaC and TfrmJavaR set the kind.
class TfrmJavaFile : public TfrmObjectEditor {
    Q_OBJECT
public:
    TfrmJavaFile(const TObjectEditorKind& kind, const QString& schema, const QString& objectName,
                 int openMode, bool scriptMode);
    ~TfrmJavaFile() override;

    void ChangedIsNew() override;
    void SetQueryTexts();
    void LoadDefinition();
    void MakeCreateSource(QStringList& lines) const;
    void cmbDirectoryDropDown();
    TJavaFileDefine Define() const;

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    QWidget* pnlDefine = nullptr;
    TDropDownCombo* cmbDirectory = nullptr;
    qzo::controls::TqzStrEdit* txtFileName = nullptr;
    qzo::controls::TqzCheckBox* chkCompile = nullptr;  // classes only
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryJava;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabGrant}; }
    void LoadPage() override;
    void CheckInputs() override;
    void BuildStatements(QStringList& list) override;
    bool ContinueAfterRun() override;
    controls::TqzMemo* CodeAssistMemo() const override;

private:
    void BuildPages();
};

class TfrmJavaC : public TfrmJavaFile {
    Q_OBJECT
public:
    static const TObjectEditorKind& JavaClassKind();
    static TfrmJavaC* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           int openMode);
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);
    TfrmJavaC(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
};

class TfrmJavaR : public TfrmJavaFile {
    Q_OBJECT
public:
    static const TObjectEditorKind& JavaResourceKind();
    static TfrmJavaR* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           int openMode);
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);
    TfrmJavaR(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
};

}  // namespace qzo::editors
