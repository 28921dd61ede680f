#include "grid/paste_flow.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "platform/dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

using namespace qzo::app;

namespace qzo::grid {

namespace mb = platform::mb;

bool AskPasteChoices(bool& header, bool& comma) {
    header = G_Option.PasteHeader;
    comma = G_Option.PasteColumn == 1;
    if (G_Option.PasteDialog) {
        bool h = header, c = comma;
        const int answer = ShowMessageDlgCheck(
            QCoreApplication::translate("qzo::grid", "結果をクリップボードにコピーしますか？"),
            mb::YESNO | mb::ICONQUESTION,
            {{QCoreApplication::translate("qzo::grid", "列タイトルを出力する"), &h},
             {QCoreApplication::translate("qzo::grid", "カンマ区切りにする(非チェック時はタブ区切り)"), &c}});
        if (answer != mb::IDYES)
            return false;
        header = h;
        comma = c;
    }
    G_Option.PasteColumn = comma ? 1 : 0;
    return true;
}

void FinishPaste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const QString done = QCoreApplication::translate("qzo::grid", "クリップボードに出力しました。");
    if (G_Option.PasteCompDialog) {
        ShowMessageBox(done, mb::OK | mb::ICONINFORMATION);
        app::DefaultStatus();
    } else {
        app::SetStatus(done);
    }
}

ThrottledProgress::ThrottledProgress(int count, TextFn text) : m_count(count), m_text(std::move(text)) {
    m_clock.start();
}

bool ThrottledProgress::operator()(int record) {
    if (m_clock.elapsed() < 100 && record + 1 < m_count)
        return false;
    m_clock.restart();
    if (IsEscapePressed())
        return true;
    const QString text =
        m_text ? m_text(record + 1, m_count) : QStringLiteral("%1 / %2").arg(record + 1).arg(m_count);
    app::SetStatus(text);
    return false;
}

}  // namespace qzo::grid
