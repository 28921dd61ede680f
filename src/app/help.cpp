#include "app/help.h"

#include "app/catalog.h"
#include "app/language.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QToolTip>

namespace qzo::app {

namespace {
THTMLHelp* g_application = nullptr;
}

THTMLHelp::THTMLHelp(QObject* owner) : QObject(owner), m_language(qzo::app::StartLanguage()) {
    g_application = this;
    ShowPopup = [](const QPoint& pos, const QString& text) { QToolTip::showText(pos, text); };
}

THTMLHelp::~THTMLHelp() {
    if (g_application == this)
        g_application = nullptr;
    FCookie = -1;
}

THTMLHelp* THTMLHelp::Application() {
    return g_application;
}

QString THTMLHelp::HelpFolder() const {
    QString folder = m_folder.isEmpty() ? qzo::platform::helpFolder() : m_folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString THTMLHelp::PageFile(const QString& name) const {
    // The pages of another language stand in a folder of that language's
    // name; a page not written in it yet is shown in Japanese.
    if (m_language != QLatin1String("ja") && !m_language.isEmpty()) {
        const QString own = HelpFolder() + m_language + QLatin1Char('/') + name;
        if (QFileInfo(own).isFile())
            return own;
    }
    return HelpFolder() + name;
}

QString THTMLHelp::TopicFile(std::intptr_t context) const {
    return PageFile(QStringLiteral("topic%1.html").arg(qint64(context)));
}

QString THTMLHelp::ContentsFile() const {
    return PageFile(QStringLiteral("index.html"));
}

QString THTMLHelp::PopupText(std::intptr_t id) const {
    QFile file(PageFile(QStringLiteral("cshelp.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QString::number(qint64(id)) + QLatin1Char('=');
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

bool THTMLHelp::ShowTopic(const QString& file) {
    if (!QFileInfo(file).isFile())
        return false;
    return qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl::fromLocalFile(file));
}

bool THTMLHelp::OnApplicationHelp(unsigned command, std::intptr_t data, bool& callHelp) {
    if (FCookie == -1) {
        FCookie = 1;
        ++m_initCount;
    }
    // The program has no other help handling: every request is served here.
    callHelp = false;

    QString failed;
    switch (command) {
    case HELP_CONTEXT:
        // A topic without a page of its own opens the contents; only a contents
        // page that cannot be opened is an error.
        if (QFileInfo(TopicFile(data)).isFile()) {
            if (!ShowTopic(TopicFile(data)))
                failed = TopicFile(data);
        } else if (!ShowTopic(ContentsFile())) {
            failed = ContentsFile();
        }
        break;
    case HELP_CONTENTS:
    case HELP_FINDER:
        if (!ShowTopic(ContentsFile()))
            failed = ContentsFile();
        break;
    case HELP_CONTEXTPOPUP:
        if (!ShowTopic(TopicFile(data))) {
            const QString text = PopupText(data);
            if (!text.isEmpty() && ShowPopup)
                ShowPopup(FPopupPos, text);
        }
        break;
    case HELP_SETPOPUP_POS: FPopupPos = QPoint(int(data & 0xFFFF), int((data >> 16) & 0xFFFF)); break;
    default: break;
    }
    if (!failed.isEmpty()) {
        const QString page = QFileInfo(failed).absoluteFilePath();
        // The page is there, but the desktop has no program that opens it in a
        // browser: say so rather than blame the page.
        if (QFileInfo(failed).isFile() &&
            QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            ShowMessageBox(tr("このデスクトップにはページをブラウザで開くプログラム（xdg-open）がありません。"
                              "xdg-utils をインストールしてください。\nヘルプのページ: %1")
                               .arg(page),
                           qzo::platform::mb::ICONERROR);
        else
            ShowMessageBox(tr("ヘルプのページを開けませんでした。\n%1").arg(page),
                           qzo::platform::mb::ICONERROR);
    }
    return false;
}

}  // namespace qzo::app
