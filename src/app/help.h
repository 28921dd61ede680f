#pragma once
// The help component: every help request of the program ends here and is served
// from the HTML pages of the help folder beside the program, opened in the
// desktop's browser. Topic n is the page "topic<n>.html" (the contents when
// there is no such page), the contents the page "index.html"; the pop-up texts of dialog controls are the
// lines "<id>=<text>" of "cshelp.txt" in the same folder. An English interface
// takes each page from the folder "en" below it, where there is one.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace qzo::app {

// Help commands (the classic help command codes).
constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_CONTEXTPOPUP = 8;
constexpr unsigned HELP_FINDER = 11;
constexpr unsigned HELP_SETPOPUP_POS = 13;

class THTMLHelp : public QObject {
    Q_OBJECT
public:
    explicit THTMLHelp(QObject* owner = nullptr);
    ~THTMLHelp() override;

    // The help hook: acts on the command and always answers false. callHelp is
    // cleared when the request was served here.
    bool OnApplicationHelp(unsigned command, std::intptr_t data, bool& callHelp);

    // The one instance the program's help requests go to (the main window's).
    static THTMLHelp* Application();

    // The help folder (default: the program's help folder).
    QString HelpFolder() const;
    void SetHelpFolder(const QString& folder) { m_folder = folder; }
    // The language whose pages are shown ("ja", "en"): the interface's of this run.
    QString Language() const { return m_language; }
    void SetLanguage(const QString& language) { m_language = language; }

    // -1 until the first request has set the help system up.
    std::int32_t Cookie() const { return FCookie; }
    int InitCount() const { return m_initCount; }
    QPoint PopupPos() const { return FPopupPos; }

    // How a pop-up text is shown (tests replace it); pages open through the
    // catalog's SvcOpenUrl.
    std::function<void(const QPoint&, const QString&)> ShowPopup;

    // The file of a page: the language's own, else the Japanese one.
    QString PageFile(const QString& name) const;
    // The page of a context id and of the contents.
    QString TopicFile(std::intptr_t context) const;
    QString ContentsFile() const;
    // The pop-up text of an id, empty when there is none.
    QString PopupText(std::intptr_t id) const;

private:
    bool ShowTopic(const QString& file);
    std::int32_t FCookie = -1;
    QPoint FPopupPos;
    QString m_folder;
    QString m_language;
    int m_initCount = 0;
};

}  // namespace qzo::app
