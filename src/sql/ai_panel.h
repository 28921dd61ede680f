#pragma once
// The editor frame's AI panel: has the editor's SQL checked, formatted or
// rewritten by the AI web service, or new SQL generated from a description and
// the login user's tables. Everything is available only while the general option
// UseAI is set; the frame's timAI refreshes that state every second.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace qzo::sql {

class TfraMemo;

// The general options dialog on a page, provided by the main window's subsystem.
// Optional: without it the options button does nothing.
struct SvcShowOptionPage {
    static constexpr const char* name = "ShowOptionPage";
    using Fn = std::function<bool(int page, QWidget* owner)>;
};

// The statement of the login user's tables, views and synonyms.
QString TableListSql(int dbVer);

class TAIPanel : public QObject {
    Q_OBJECT
public:
    TAIPanel(TfraMemo* frame, QWidget* content);

    // Each initialisation of the frame: prompts emptied, placeholders shown.
    void Init();
    // The state refresh: enabled states by UseAI, "ON"/"OFF".
    void timAITimer();
    void UpdateActions();

    // The editor text to send, selected in the editor; empty when refused.
    QString GetSQLforAI();
    // The login user's tables, views and synonyms as OWNER.NAME(TYPE) lines.
    QString GetTableList(int maxLength);

    void actSyntaxCheckExecute();
    void actSQLFormatAIExecute();
    void actAnyPromptExecute();
    void actSQLGenerateExecute();

    QScrollArea* scbAI = nullptr;
    QLabel* lblAI = nullptr;
    QLabel* lblAIHomepage = nullptr;
    QLabel* lblAIStatusTitle = nullptr;
    QLabel* lblAIStatus = nullptr;
    QLabel* lblAIStatus2 = nullptr;
    QLabel* lblAICaution = nullptr;
    QGroupBox* grpSQLEdit = nullptr;
    QPushButton* btnSyntaxCheck = nullptr;
    QPushButton* btnSQLFormatAI = nullptr;
    QLabel* lblAnyPrompt = nullptr;
    QPlainTextEdit* txtAnyPrompt = nullptr;
    QPushButton* btnAnyPrompt = nullptr;
    QGroupBox* grpSQLGenerate = nullptr;
    QLabel* lblSQLGenerate = nullptr;
    QPlainTextEdit* txtSQLGenerate = nullptr;
    QPushButton* btnSQLGenerate = nullptr;
    QPushButton* btnOption = nullptr;
    QAction* actSyntaxCheck = nullptr;
    QAction* actSQLFormatAI = nullptr;
    QAction* actAnyPrompt = nullptr;
    QAction* actSQLGenerate = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs one request and puts a successful answer in place of the selection.
    bool Call(int apiType, const QString& sql, const QString& prompt, QString* message);
    void ReplaceSelection(const QString& text);

    TfraMemo* m_frame;
    bool L_bAnyPromptTextEmpty = true;
    bool L_bSQLGenerateTextEmpty = true;
};

}  // namespace qzo::sql
