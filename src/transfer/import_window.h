#pragma once
// What the classic and the Data Pump import windows share on their select page:
// the import modes, the user group (source users mapped onto target users) and
// the table group, with their lists, the checks of a pick and the stored lists.

#include "transfer/classic_window.h"
#include "transfer/tool_run_window.h"

class QGroupBox;
class QListWidget;
class QPlainTextEdit;

namespace qzo::transfer {

template <class Base> class TImportWindow : public Base {
public:
    void btnDelUserClick();
    void btnDelTableClick();

    // Components, by their program names.
    QPushButton* btnList = nullptr;
    QGroupBox* grpUser = nullptr;
    QListWidget* lstUser = nullptr;
    qzo::controls::TqzStrEdit* txtFromUser = nullptr;
    QComboBox* cmbToUser = nullptr;
    QPushButton* btnAddUser = nullptr;
    QPushButton* btnDelUser = nullptr;
    QGroupBox* grpTable = nullptr;
    QListWidget* lstTable = nullptr;
    QPlainTextEdit* txtFromTable = nullptr;
    QPushButton* btnAddTable = nullptr;
    QPushButton* btnDelTable = nullptr;

protected:
    using Base::Base;

    // The select page with the import modes, tables chosen.
    QVBoxLayout* BeginImportPage();
    // The user group: the mapping fields and the list, the list above or below them.
    QGroupBox* MakeUserGroup(bool listOnTop);
    // The table group: the name field and the list, the list above or below it.
    QGroupBox* MakeTableGroup(bool listOnTop);

    // A mode chosen: both lists emptied, the groups and the list button for it.
    void ShowModeGroups(int mode);
    void ClearLists();
    // The target users from the owner's object window, none chosen; PUBLIC among
    // them when withPublic (a REMAP_SCHEMA target cannot be PUBLIC: it is no schema).
    void FillTargetUsers(bool withPublic);
    // The clicked mapping into the source field and the target combo.
    void PickMapping(Qt::MatchFlags match);
    // The mapping of the source field onto the target combo (itself when none)
    // in place of the first entry with its source user, or added. The source
    // user is the trimmed field, or the one read back from the entry made.
    void PutMapping(bool addWhenMissing, bool sourceFromEntry);
    // False after a warning that focuses the field when the text is blank.
    static bool Require(const QString& text, const QString& message, QWidget* field);

    // The mode chosen, a file named, and users and tables for the modes that take them.
    bool CheckPicks(QWidget* fileField, const QString& file);

    // Both lists from the stored texts (lines), and the stored text of a list:
    // every entry followed by CR LF.
    void LoadLists(const QString& users, const QString& tables);
    static QString StoredList(const QListWidget* list);
    static QStringList ListLines(const QListWidget* list);
};

extern template class TImportWindow<TfrmClassicRun>;
extern template class TImportWindow<TfrmToolRun>;

}  // namespace qzo::transfer
