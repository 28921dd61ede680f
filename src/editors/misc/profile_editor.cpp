#include "editors/misc/profile_editor.h"

#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/misc/profile_source.h"
#include "editors/misc/shared_steps.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kProfileObjType = 67;  // otProfile

struct TLimitBox {
    int group;  // 0 per user, 1 per session, 2 per call, 3 password
    const char* label;
    const char* box;
    const char* resource;
};

// clang-format off
const TLimitBox kLimitBoxes[] = {
    {0, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "セッション数"),
     "cmbSessionsPerUser",        "SESSIONS_PER_USER"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "CPU時間(秒)"),
     "cmbCPUPerSession",          "CPU_PER_SESSION"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "接続時間(分)"),
     "cmbConnectTime",            "CONNECT_TIME"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "待機時間(分)"),
     "cmbIdleTime",               "IDLE_TIME"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "読込ブロック数"),
     "cmbLogicalReadsPerSession", "LOGICAL_READS_PER_SESSION"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "占有SGAサイズ(KB)"),
     "cmbPrivateSGA",             "PRIVATE_SGA"},
    {1, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "総リソースコスト"),
     "cmbCompositeLimit",         "COMPOSITE_LIMIT"},
    {2, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "ＣＰＵ時間(秒)"),
     "cmbCPUPerCall",             "CPU_PER_CALL"},
    {2, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "読込ブロック数"),
     "cmbLogicalReadsPerCall",    "LOGICAL_READS_PER_CALL"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "LOGIN失敗可能数"),
     "cmbFailedLoginAttempts",    "FAILED_LOGIN_ATTEMPTS"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "使用可能期間(日)"),
     "cmbPasswordLifeTime",       "PASSWORD_LIFE_TIME"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "アカウントロック期間(日)"),
     "cmbPasswordLockTime",       "PASSWORD_LOCK_TIME"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "再使用可能期間(日)"),
     "cmbPasswordReuseTime",      "PASSWORD_REUSE_TIME"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "変更回数"),
     "cmbPasswordReuseMax",       "PASSWORD_REUSE_MAX"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "変更猶予期間(日)"),
     "cmbPasswordGraceTime",      "PASSWORD_GRACE_TIME"},
    {3, QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", "認証用関数"),
     "cmbPasswordVerifyFunction", "PASSWORD_VERIFY_FUNCTION"},
    {3, "ROLLOVER TIME",
     "cmbPasswordRolloverTime",   "PASSWORD_ROLLOVER_TIME"},
};
// clang-format on

const char* const kGroupCaptions[] = {
    QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", " １ユーザーあたりの制限 "),
    QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", " １セッションあたりの制限 "),
    QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", " １コール・プログラムあたりの制限 "),
    QT_TRANSLATE_NOOP("qzo::editors::TfrmProfile", " 認証に関する制限 ")};

QStringList ItemsOf(const QString& resource) {
    if (resource == QLatin1String("PASSWORD_VERIFY_FUNCTION"))
        return {QStringLiteral("NULL"), QStringLiteral("DEFAULT")};
    if (resource == QLatin1String("PASSWORD_ROLLOVER_TIME"))
        return {QStringLiteral("DEFAULT")};
    return {QStringLiteral("UNLIMITED"), QStringLiteral("DEFAULT")};
}

}  // namespace

const TObjectEditorKind& TfrmProfile::ProfileKind() {
    static const TObjectEditorKind kind{QStringLiteral("PROFILE - "),  kProfileObjType,
                                        QStringLiteral("PROFILE"),     QStringLiteral("DROP PROFILE "),
                                        QStringLiteral("PROFILE(&O)"), false};
    return kind;
}

QString TfrmProfile::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(ProfileKind(), owner, QString(), objectName);
}

TfrmProfile* TfrmProfile::Open(TqzDBForm* owner, const QString& objectName, int openMode) {
    return OpenForm<TfrmProfile>(owner, CaptionOf(owner, objectName), objectName, openMode, false);
}

void TfrmProfile::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    WriteHiddenScript<TfrmProfile>(owner, stream, objectName, omDefine);
}

TfrmProfile::TfrmProfile(const QString& objectName, int openMode, bool scriptMode)
    : TDefineSourceEditor(ProfileKind(), QString(), objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmProfile"));
    resize(640, 480);
    BuildPages();
    // Seventeen limit boxes in two columns: the first-open size is too low
    // for them.
    GrowToContentsOnFirstShow();
}

TfrmProfile::~TfrmProfile() = default;

void TfrmProfile::BuildPages() {
    AddDefinePage();
    auto* panel = new QGridLayout(pnlDefine);
    QGridLayout* groups[4] = {};
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(tr(kGroupCaptions[g]), pnlDefine);
        box->setObjectName(QStringLiteral("grpLimit%1").arg(g + 1));
        groups[g] = new QGridLayout(box);
        // Per user and per call on the left, per session beneath; the password
        // limits on the right.
        static const int rows[] = {0, 1, 2, 0};
        panel->addWidget(box, rows[g], g == 3 ? 1 : 0, g == 3 ? 3 : 1, 1);
        if (g == 3) {
            grpPassword = box;
            grpPassword->setObjectName(QStringLiteral("grpPassword"));
            auto* caption = new QLabel(tr("[パスワードに関する制限]"), box);
            caption->setObjectName(QStringLiteral("lblPasswordGroup"));
            groups[g]->addWidget(caption, 0, 0, 1, 2);
        }
    }
    for (const TLimitBox& limit : kLimitBoxes) {
        QGridLayout* grid = groups[limit.group];
        const int row = grid->rowCount();
        auto* label = new QLabel(tr(limit.label), grid->parentWidget());
        auto* box = new TqzComboBox(grid->parentWidget());
        const QString resource = QString::fromLatin1(limit.resource);
        box->setObjectName(QString::fromLatin1(limit.box));
        box->setEditable(true);
        box->addItems(ItemsOf(resource));
        box->setText(QStringLiteral("DEFAULT"));
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(limit.box).mid(3));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        m_boxes.insert(resource, box);
        if (resource == QLatin1String("PASSWORD_ROLLOVER_TIME"))
            lblPasswordRolloverTime = label;
        connect(box, &QComboBox::editTextChanged, this, [this] { Edited(); });
    }
    AddSourcePage();

    qryProfile = std::make_unique<TqzFormQuery>(this);

    connect(txtName, &QLineEdit::textEdited, this, [this] { Edited(); });
}

int TfrmProfile::DBVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

void TfrmProfile::SetQueryTexts() {
    qryProfile->SetSQL(ProfileLoadQuery());
    if (DBVer() < app::release::kOracle8)
        grpPassword->hide();
}

void TfrmProfile::AfterNames() {
    SetQueryTexts();
    if (DBVer() < app::release::kOracle21) {
        lblPasswordRolloverTime->hide();
        Box(QStringLiteral("PASSWORD_ROLLOVER_TIME"))->hide();
    }
}

void TfrmProfile::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qryProfile->Close();
        qryProfile->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qzo::db::QueryCloser closer(*qryProfile);
        OpenDefinition(this, *qryProfile);
        m_otherLimits.clear();
        for (; !qryProfile->Eof(); qryProfile->Next()) {
            const QString resource = qryProfile->Fields(0).AsString();
            const QString limit = qryProfile->Fields(1).AsString();
            if (TqzComboBox* box = Box(resource))
                box->setText(ProfileLoadedLimit(resource, limit));
            else if (limit.trimmed() != QLatin1String("DEFAULT"))
                m_otherLimits.insert(resource, limit);
        }
    }
    for (TqzComboBox* box : std::as_const(m_boxes))
        box->Save();
    LoadSourceText();
}

QMap<QString, QString> TfrmProfile::Limits() const {
    QMap<QString, QString> limits;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        limits.insert(it.key(), it.value()->Text());
    return limits;
}

bool TfrmProfile::NeedsRebuild() const {
    return IsNew() || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource;
}

void TfrmProfile::MakeCreateSource(QStringList& lines) const {
    lines << ProfileCreateSource(NameText(), Limits(), DBVer(), m_otherLimits);
}

void TfrmProfile::MakeAlterSource(QStringList& lines) const {
    QSet<QString> changed;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        if (it.value()->IsChanged())
            changed.insert(it.key());
    lines << ProfileAlterSource(NameText(), Limits(), changed, DBVer());
}

QString TfrmProfile::DropStatement() const {
    // Refused while a user has the profile: nothing is lost then.
    return ProfileDropStatement(NameText(), false);
}

bool TfrmProfile::ObjectExists() {
    return HasRow(ProfileLoadQuery(), {{QStringLiteral("NAME"), NameText()}});
}

void TfrmProfile::CheckCompile() {
    if (pagObject->currentWidget() != tabDefine)
        return;
    for (const QString& resource : ProfileLimitOrder(DBVer())) {
        TqzComboBox* box = Box(resource);
        const QString error = ProfileLimitError(resource, box->Text());
        if (error.isEmpty())
            continue;
        ShowMessageBox(error, mb::OK | mb::ICONWARNING);
        box->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmProfile::BuildStatements(QStringList& list) {
    AppendPageStatements(list, NeedsRebuild());
    StopWhenNothingChanged(list);
}

void TfrmProfile::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    bool cascade = false;
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {MessageCheck{tr("CASCADE オプション"), &cascade}}) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(ProfileDropStatement(NameText(), cascade));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

}  // namespace qzo::editors
