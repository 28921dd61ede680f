#pragma once
// The SQL template browser "SQL テンプレート": the template files "*.tpl" beside
// the program, one per version; the tree of categories and entries of the
// chosen one, a search over the entries' displays, and the display of the
// selected entry with the entries it includes, to copy from. It only reads.
//
// A free-standing window on top of the program's others; each opening makes a
// new one.

#include "tools/templates/template_library.h"

#include <QString>
#include <QWidget>

class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmTemplate : public QWidget {
    Q_OBJECT
public:
    // Opens a new browser searching for the text (upper-cased and trimmed) in
    // the templates of folder. When the template file cannot be read the error
    // passes to the caller and no window is left.
    // dbVer: the server release of the connection in use (0: none); the version
    // list then starts at the templates of that release.
    static TfrmTemplate* ShowWindow(const QString& searchText, const QString& folder, int dbVer = 0);
    static TfrmTemplate* ShowWindow(const QString& searchText, int dbVer = 0);

    explicit TfrmTemplate(const QString& folder, QWidget* parent = nullptr);
    ~TfrmTemplate() override;

    // Reads the file of the chosen version, then the tree.
    void LoadTemplateFile();
    // Builds the tree and applies the search.
    void FilterEntries();
    // The display of a node: nothing for a node at the top level.
    QStringList ShowEntry(const QTreeWidgetItem* node) const;

    const TTemplateLibrary& Library() const { return m_library; }

    qzo::controls::TqzStrEdit* txtFind = nullptr;
    qzo::controls::TqzComboBox* cmbVersion = nullptr;
    QTreeWidget* lstTemplate = nullptr;
    QSplitter* splMain = nullptr;
    controls::TqzMemo* txtSQL = nullptr;

private:
    void FillVersions(int dbVer);
    void ShowSelected();
    void LoadLayout();
    void SaveLayout();

    QString m_folder;
    TTemplateLibrary m_library;
    QString m_shownVersion;  // the file name of the version m_library holds
    QTimer* m_changeDelay = nullptr;
    bool m_notify = true;
    bool m_layoutRead = false;
};

}  // namespace qzo::tools
