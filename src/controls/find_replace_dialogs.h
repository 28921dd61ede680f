#pragma once
// The find dialog TfrmEditSearch and the replace dialog TfrmEditReplace. Both
// keep their position, check boxes and histories (32 texts) in the settings
// below \Software\Brakmoor\QZO24\EDITOR.

#include "controls/memo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qzo::controls {

class TfrmEditSearchBase : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHistoryMax = 32;
    const QString QZ_VER = QStringLiteral("QZO24");

    QString searchKey() const;   // ...\EDITOR\SEARCH
    QString replaceKey() const;  // ...\EDITOR\REPLACE

    // History handling shared by both dialogs: the text goes to the top, an
    // equal entry is removed, the list keeps at most 32 entries.
    static void PushHistory(QStringList& history, const QString& text);
    static QStringList ReadHistory(const QString& key);
    static void WriteHistory(const QString& key, const QStringList& history);

    // The controls and values both dialogs have.
    QComboBox* cmbSearch;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QCheckBox* chkIncludeCRLF;
    QCheckBox* chkNotFindMsg;
    QCheckBox* chkResearch;
    QPushButton* btnFindPrev;
    QPushButton* btnFindNext;
    QPushButton* btnCancel;

    QString L_sSearchText;
    TSearchOptions L_wSearchOptions;
    bool L_bNotFindMsg = false;
    bool L_bResearch = false;

protected:
    explicit TfrmEditSearchBase(QWidget* parent);
    // The options the dialog was opened with, updated from its check boxes.
    TSearchOptions checkedOptions() const;
    void placeFrom(const QString& key);
    void storePosition(const QString& key);
    static bool readFlag(const QString& key, const QString& name);
    static void writeFlag(const QString& key, const QString& name, bool on);
};

class TfrmEditSearch : public TfrmEditSearchBase {
    Q_OBJECT
public:
    explicit TfrmEditSearch(QWidget* parent = nullptr);

    static bool Execute(QString& io_sSearchText, TSearchOptions& io_wSearchOptions, bool& io_bNotFindMsg,
                        bool& io_bResearch, QWidget* parent = nullptr);

private:
    void load();
    void press(QPushButton* button);
};

class TfrmEditReplace : public TfrmEditSearchBase {
    Q_OBJECT
public:
    explicit TfrmEditReplace(QWidget* parent = nullptr);

    static bool Execute(QString& io_sSearchText, QString& io_sReplaceValue, TSearchOptions& io_wSearchOptions,
                        bool& io_bNotFindMsg, bool& io_bResearch, QWidget* parent = nullptr);

    QComboBox* cmbReplace;
    QPushButton* btnReplace;
    QPushButton* btnAllReplace;

    QString L_sReplaceText;

private:
    void load();
    void press(QPushButton* button);
};

}  // namespace qzo::controls
