#pragma once
// TfraMemo: the editor frame every editor window and the SQL window embed. It
// holds the editor txtSQL, a header tool bar whose buttons run the main window's
// edit actions on the focused editor, and a palette on its right: the object tree
// that puts names into the text, the reverse-reference search, and the panels of
// the conversion and AI items. The frame edits text and never runs it; its own
// database work is reading the dictionary for the palette on its host's
// connection window.
//
// Hosts call ShowData each time the frame's page becomes active (it re-initialises
// the palette and the editor settings, never the text), DBChanged after switching
// to another connection window, and read and write txtSQL directly.

#include "sql/editor_frame_sql.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::app {
class TqzForm;
}
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzComboBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::sql {

// The private drag format of the program: the payload names the source
// ("trvObject", "lstObject" of the palette, "objlist" of the connection window).
inline const QString kDragSourceMime = QStringLiteral("application/x-qzo-drag-source");

// The shown-schemas dialog, provided by the main window's subsystem: shows the
// users with the stored choice of the database and answers whether the user
// confirmed a new choice.
struct SvcShownSchemas {
    static constexpr const char* name = "ShownSchemas";
    using Fn = std::function<bool(QWidget* owner, const QString& database, const QStringList& users)>;
};

// One panel of the palette: a header button that opens and closes it, and its
// content below.
class TAIPanel;
class TConvertPanel;

class TCategoryPanel : public QWidget {
    Q_OBJECT
public:
    TCategoryPanel(const QString& name, const QString& caption, QWidget* parent);
    QWidget* Content() const { return m_content; }
    QPushButton* Header() const { return m_header; }
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool on);
    static constexpr int kHeaderHeight = 18;

signals:
    void Expand(TCategoryPanel* panel);
    void Collapse(TCategoryPanel* panel);

private:
    QPushButton* m_header = nullptr;
    QWidget* m_content = nullptr;
    bool m_expanded = true;
};

class TfraMemo : public QWidget {
    Q_OBJECT
public:
    explicit TfraMemo(QWidget* parent = nullptr);
    ~TfraMemo() override;

    // --- host protocol
    void ShowData();
    void DBChanged();
    void actHidePaletteExecute();
    void actShowPaletteExecute();

    // The columns a text takes in the editor (tabs at txtSQL's tab width).
    int StrByteLength(const QString& text) const;

    // The host's schema and object-name inputs for the proposed file name.
    void SetNameInputs(std::function<QString()> schema, std::function<QString()> name) {
        m_schemaInput = std::move(schema);
        m_nameInput = std::move(name);
    }

    // --- state
    connection::TfrmObject* OwnerConnection() const { return L_wOwnerForm; }
    QString OpenFilePath() const { return L_sOpenFilePath; }
    bool ShowToolPallete() const { return L_bShowToolPallete; }
    int ToolPalleteIndex() const { return L_iToolPalleteIndex; }
    int PaletteWidth() const;
    // The point size of the editor's text.
    int EditorFontSize() const;
    void SetEditorFontSize(int size);
    // The palette's width as the splitter leaves it.
    void SetPaletteWidth(int width);

    // --- file commands
    void actOpenFileExecute();
    void actSaveFileExecute();
    void actSaveNewFileExecute();
    QString L_fncGetDefaultFileName() const;

    // --- object tree
    void L_prcSetObjectTree();
    QString L_fncGetNodeText() const;
    void L_prcInsertNodeText();
    void actTreeSelectAllColExecute();
    void actTreeExpandAllNodeExecute();
    void actTreeCollapseAllNodeExecute();
    void actOpenDefineForTreeExecute();
    // The node's kind image.
    static int NodeImage(const QTreeWidgetItem* node);

    // --- reverse-reference search
    bool L_fncSearchReference(const QString& text);
    QString L_fncGetListText() const;
    void L_prcInsertListText();
    void actOpenDefineforListExecute();

    // --- editor
    // Inserts text at the caret (or in place of the selection).
    void InsertAtCaret(const QString& text);
    // A drop of the source's selection at (row, col); source "trvObject" or "lstObject".
    void DropText(const QString& source, int row, int col);

    // Components, by their program names.
    controls::TqzMemo* txtSQL = nullptr;
    QWidget* pnlHeader = nullptr;
    QLabel* lblFileName = nullptr;
    QToolBar* tlbHeader = nullptr;
    QWidget* pnlToolPalette = nullptr;
    QWidget* pnlToolPaletteFooter = nullptr;
    QLabel* lblFontSize = nullptr;
    QSpinBox* spnFontSize = nullptr;
    QPushButton* btnToolPaletteClose = nullptr;
    QWidget* ctgToolPalette = nullptr;
    QScrollArea* scrToolPalette = nullptr;
    TCategoryPanel* cpnlObjTree = nullptr;
    TCategoryPanel* cpnlEditFunc = nullptr;
    TCategoryPanel* cpnlRefSearch = nullptr;
    TCategoryPanel* cpnlConvert = nullptr;
    TCategoryPanel* cpnlAI = nullptr;
    QWidget* splPalette = nullptr;
    QLabel* pnlPaletteOpen = nullptr;
    QTimer* timAI = nullptr;
    // object tree
    QWidget* pnlObjTreeHead = nullptr;
    qzo::controls::TqzComboBox* cmbTree = nullptr;
    QLineEdit* txtTreeSearch = nullptr;
    QTreeWidget* trvObject = nullptr;
    QMenu* popObjTree = nullptr;
    // reverse search
    QWidget* pnlObjListHead = nullptr;
    qzo::controls::TqzComboBox* cmbList = nullptr;
    QWidget* pnlFind = nullptr;
    QLineEdit* txtListSearch = nullptr;
    QToolButton* btnListSearch = nullptr;
    qzo::controls::TqzListView* lstObject = nullptr;
    QMenu* popObjList = nullptr;
    // hidden panel 1
    QListWidget* lstEditFunc = nullptr;
    QPushButton* btnEditShortcut = nullptr;

    // The AI and conversion panels.
    TAIPanel* AIPanel() const { return m_aiPanel; }
    TConvertPanel* ConvertPanel() const { return m_convertPanel; }

    QAction* Action(const QString& name) const;
    TCategoryPanel* Panel(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void BuildHeader();
    void BuildPalette();
    void BuildObjTreePanel();
    void BuildRefSearchPanel();
    void BuildActions();
    void BindMainActions();
    void UpdateActions();
    void L_prcInitFrame();
    void ResizePanels();
    // The height the palette's other headers take beside the open panel.
    int PanelsBesides(const TCategoryPanel* open) const;
    void PanelExpand(TCategoryPanel* panel);
    void PanelCollapse(TCategoryPanel* panel);
    void FillEditFuncList();
    void StepFontSize(int delta);
    bool WriteFile(const QString& path, bool overwriteSave);
    void NoteOpenFileState();

    QStringList CollectSchemas(int scope);
    // "設定" (index 2) shows the shown-schemas dialog; false when the user cancelled it.
    bool ConfirmShownSchemas(int index);
    void cmbTreeSelect(int index);
    void cmbListSelect(int index);
    void trvObjectExpanding(QTreeWidgetItem* node);
    void L_prcGetObjectList(QTreeWidgetItem* kindNode, const QString& schema);
    void L_prcGetColumnList(QTreeWidgetItem* objectNode, const QString& schema);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, int image);
    void ExpandAll(QTreeWidgetItem* node);
    void CollapseAll(QTreeWidgetItem* node);
    void TreeSearch();
    void SearchClicked();
    void SetListPlaceholder(bool on);
    void OpenObject(int type, const QString& schema, const QString& name);
    void UndoRedoFromList(QWidget* back, bool redo);

    connection::TfrmObject* L_wOwnerForm = nullptr;
    QString L_sOpenFilePath;
    // The opened file's time and size when it was read or last written: a save
    // over it asks first when another program has changed it since.
    QDateTime m_openFileModified;
    qint64 m_openFileSize = -1;
    // How the one file opened was written, so that a save over it keeps it: the
    // encoding its byte-order mark named, LF line breaks (the editor holds
    // CR LF), a last line without a break.
    std::optional<qzo::platform::TextEncoding> m_openFileMarkedEncoding;
    bool m_openFileLf = false;
    bool m_openFileFinalBreak = true;
    int L_wPaletteWidth = 0;
    bool L_bShowToolPallete = false;
    int L_iToolPalleteIndex = 0;
    bool L_bExpanding = false;
    int L_nSchemaDisp = 1;
    bool L_bObjRtnKey = false;
    int L_wFindCount = 0;
    bool m_listPlaceholder = false;
    std::unique_ptr<app::TqzFormQuery> qryObjTree;
    std::unique_ptr<app::TqzFormQuery> qryObjList;
    std::function<QString()> m_schemaInput;
    std::function<QString()> m_nameInput;
    TAIPanel* m_aiPanel = nullptr;
    TConvertPanel* m_convertPanel = nullptr;
    int m_dragStartX = -1;
    int m_dragStartWidth = 0;
};

}  // namespace qzo::sql
