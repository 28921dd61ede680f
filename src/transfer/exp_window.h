#pragma once
// The export window: the whole database, chosen users, tables or tablespaces
// into a dump file of this machine, with buffer, object-kind, incremental,
// consistency and statistics options, run through the classic exp tool.

#include "transfer/classic_params.h"
#include "transfer/tool_window.h"

namespace qzo::controls {
class TqzNumEdit;
}

namespace qzo::transfer {

class TfraSelect;

inline constexpr int kExpHelpTopic = 41400;
inline constexpr int kExpImage = 7;

// A save dialog for a file field: preset to the field's file and folder, asking
// before it overwrites; the chosen name with the extension appended unless it
// has a known one. Empty when cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& extension, const QString& field);

class TfrmExp : public TfrmToolRun {
    Q_OBJECT
public:
    // Opens the window for a connection window in a mode with the entries to
    // preselect (CR LF separated users, or OWNER.NAME lines for tables). Ends
    // with the silent abort when a window for that connection is open (brought up).
    static TfrmExp* ShowWindow(TqzDBForm* owner, int mode, const QString& items);
    static QString CaptionOf(const TqzDBForm* connection);

    TfrmExp(TqzDBForm* connection, int mode, const QString& items);
    ~TfrmExp() override;

    void btnExecClick();
    void rdoModeClick();
    void chkLogClick();
    void btnExpFileClick();
    void btnLogFileClick();
    void pagExpChange();
    // The run as the controls hold it.
    TExpRun RunValues() const;

    QString LayoutKey() const override { return QStringLiteral("EXPORT"); }

    // Components, by their program names.
    QWidget* tabSelect = nullptr;
    TRadioGroup* rdoMode = nullptr;
    qzo::controls::TqzStrEdit* txtExpFile = nullptr;
    QPushButton* btnExpFile = nullptr;
    TfraSelect* pnlSelect2 = nullptr;
    qzo::controls::TqzNumEdit* txtBufSize = nullptr;
    qzo::controls::TqzNumEdit* txtRecSize = nullptr;
    QCheckBox* chkCompress = nullptr;
    TRadioGroup* rdoIncType = nullptr;
    QCheckBox* chkConsistent = nullptr;
    TRadioGroup* rdoStatics = nullptr;
    QCheckBox* chkRecord = nullptr;
    QPushButton* btnLogFile = nullptr;

protected:
    QString CaptionFor(const TqzDBForm* connection) const override { return CaptionOf(connection); }
    void AfterCreate() override;
    void OwnerChanged() override;

private:
    void BuildSelectPage();
    void BuildOptionPage();
    void Preselect(const QString& items);
    bool Check();
    // Asks before an existing dump file is replaced; false on No (back to the field).
    bool MayOverwrite();
    void StoreOptions();

    int m_mode;
    QString m_items;
};

}  // namespace qzo::transfer
