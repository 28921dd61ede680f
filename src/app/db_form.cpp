#include "app/db_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <limits>

namespace qzo::app {

int G_nAssumedDBVer = 0;
bool G_bDebugMode = false;

bool ApplyAssumedDBVersion(TqzDBForm* form) {
    if (!form || G_nAssumedDBVer < 1)
        return false;
    form->DBVer = G_nAssumedDBVer;
    // A version too large for the extended scale keeps the largest number there.
    form->DBVerEx = G_nAssumedDBVer > std::numeric_limits<int>::max() / 100 ? std::numeric_limits<int>::max()
                                                                            : G_nAssumedDBVer * 100;
    return true;
}

namespace {

const char* const kProductionCaption = QT_TRANSLATE_NOOP("qzo::app::TqzDBForm", "【本番】");
const char* const kReadOnlyCaption = QT_TRANSLATE_NOOP("qzo::app::TqzDBForm", "【本番・読み取り専用】");

// Sets its frame's title, the content's title with the marks, each time either
// changes: a frame that was given a title of its own no longer follows its
// content by itself.
class CaptionMarker : public QObject {
public:
    CaptionMarker(QWidget* frame, QWidget* content, std::function<const TqzDBForm*()> owner)
        : QObject(frame), m_frame(frame), m_content(content), m_owner(std::move(owner)) {
        setObjectName(kMarkerName);
        frame->installEventFilter(this);
        if (content)
            content->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::WindowTitleChange && !m_applying &&
            (watched == m_frame || watched == m_content))
            apply();
        return false;
    }

    void apply() {
        const QString marked =
            MarkedCaption(m_content ? m_content->windowTitle() : QString(), m_owner ? m_owner() : nullptr);
        if (marked == m_frame->windowTitle())
            return;
        m_applying = true;
        m_frame->setWindowTitle(marked);
        m_applying = false;
    }

    static inline const QString kMarkerName = QStringLiteral("qzoCaptionMarker");

private:
    QWidget* m_frame;
    QPointer<QWidget> m_content;
    std::function<const TqzDBForm*()> m_owner;
    bool m_applying = false;
};

}  // namespace

QString TqzDBForm::MarkCaption() const {
    if (!ProductionMark)
        return {};
    return QCoreApplication::translate("qzo::app::TqzDBForm",
                                       ReadOnlyMark ? kReadOnlyCaption : kProductionCaption);
}

QString MarkedCaption(const QString& title, const TqzDBForm* form) {
    const QString mark = form ? form->MarkCaption() : QString();
    if (mark.isEmpty() || title.isEmpty())
        return title;
    return title + QLatin1Char(' ') + mark;
}

void KeepCaptionMarked(QWidget* frame, QWidget* content, std::function<const TqzDBForm*()> owner) {
    if (frame && content && owner)
        new CaptionMarker(frame, content, std::move(owner));
}

void MarkCaptionAgain(QWidget* frame) {
    if (!frame)
        return;
    for (QObject* child : frame->children())
        if (child->objectName() == CaptionMarker::kMarkerName)
            if (auto* marker = dynamic_cast<CaptionMarker*>(child))
                marker->apply();
}

}  // namespace qzo::app
