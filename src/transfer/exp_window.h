#pragma once
// The export window: the whole database, chosen users, tables or tablespaces
// into a dump file of this machine, with buffer, object-kind, incremental,
// consistency and statistics options, run through the classic exp tool.

#include "transfer/classic_params.h"
#include "transfer/classic_window.h"
#include "transfer/export_window.h"

namespace qzo::transfer {

inline constexpr int kExpHelpTopic = 41400;
inline constexpr int kExpImage = 7;

class TfrmExp : public TExportWindow<TfrmClassicRun> {
    Q_OBJECT
public:
    // Opens the window for a connection window in a mode with the entries to
    // preselect (CR LF separated users, or OWNER.NAME lines for tables). Ends
    // with the silent abort when a window for that connection is open (brought up).
    static TfrmExp* ShowWindow(app::TqzDBForm* owner, int mode, const QString& items);
    static QString CaptionOf(const app::TqzDBForm* connection);

    TfrmExp(app::TqzDBForm* connection, int mode, const QString& items);
    ~TfrmExp() override;

    void btnExecClick();
    void btnExpFileClick();
    // The run as the controls hold it.
    TExpRun RunValues() const;

    QString LayoutKey() const override { return QStringLiteral("EXPORT"); }

    // Components, by their program names.
    qzo::controls::TqzStrEdit* txtExpFile = nullptr;
    QPushButton* btnExpFile = nullptr;
    QCheckBox* chkCompress = nullptr;
    TRadioGroup* rdoIncType = nullptr;
    QCheckBox* chkConsistent = nullptr;
    TRadioGroup* rdoStatics = nullptr;
    QCheckBox* chkRecord = nullptr;

protected:
    QString CaptionFor(const app::TqzDBForm* connection) const override { return CaptionOf(connection); }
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
};

}  // namespace qzo::transfer
