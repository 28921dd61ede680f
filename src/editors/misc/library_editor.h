#pragma once
// The library editor (object-type code 65): the operating-system file of one
// external procedure library, its CREATE text and who may execute it. A
// library is never altered: compiling the definition writes it whole, an
// existing one by CREATE OR REPLACE.

#include "editors/misc/define_source_editor.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

namespace qzo::editors {

class TfraGrant;

class TfrmLibrary : public TDefineSourceEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& LibraryKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the library or makes one; an empty name
    // makes a new library. A missing library is told and gives none.
    static TfrmLibrary* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode);
    // Writes the library's CREATE OR REPLACE statement into stream (UTF-16 LE
    // for a memory buffer, else in the text-file encoding); nothing for a
    // missing library.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmLibrary(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmLibrary() override;

    void SetQueryTexts();
    void LoadDefinition() override;
    void MakeCreateSource(QStringList& lines) const override;

    // Components, by their program names (the frame's are in TfrmObjectEditor,
    // the pages in TDefineSourceEditor).
    qzo::controls::TqzStrEdit* txtFileName = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryLibrary;

protected:
    // The privilege page waits for the library too: compiled unchanged there, a
    // new library's window would turn into one for a library that is not there.
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabGrant}; }
    void CheckInputs() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;

private:
    void BuildPages();
};

}  // namespace qzo::editors
