// The storage frame's cluster page: the cluster list, the cluster's columns and
// the page's check.
#include "editors/storage/storage_cluster_page.h"

#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/size_text.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/storage/storage_frame_parts.h"

#include <QEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

TfraStorageCluster::TfraStorageCluster(IStoragePageHost& host, QWidget* parent)
    : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("fraCluster"));
    auto* clusterLayout = new QVBoxLayout(this);
    clusterLayout->setContentsMargins(0, 0, 0, 0);
    cmbCluster = MakeCombo(this, "cmbCluster", {}, true);
    static_cast<DropDownCombo*>(cmbCluster)->onDropDown = [this] { cmbClusterDropDown(); };
    lstColumn = new TqzListView(this);
    lstColumn->setObjectName(QStringLiteral("lstColumn"));
    lstColumn->setHeaderLabels({tr("項目名"), tr("型"), tr("長さ"), QString()});
    lstColumn->setColumnWidth(0, 200);
    lstColumn->setColumnWidth(1, 100);
    lstColumn->setColumnWidth(2, 91);
    lstColumn->setColumnAlignment(2, Qt::AlignRight);
    clusterLayout->addWidget(cmbCluster);
    clusterLayout->addWidget(lstColumn, 1);
    connect(cmbCluster, &QComboBox::currentTextChanged, this, [this] { m_host.OnChange(); });
    cmbCluster->installEventFilter(this);

    m_columns = std::make_unique<TqzFormQuery>(this);
    m_columns->SetParamCreate(true);
    m_lengthSemantics = std::make_unique<TqzFormQuery>(this);
}

TfraStorageCluster::~TfraStorageCluster() = default;

bool TfraStorageCluster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbCluster && event->type() == QEvent::FocusOut)
        cmbClusterExit();
    return QWidget::eventFilter(watched, event);
}

void TfraStorageCluster::cmbClusterDropDown() {
    const TqzForm* owner = m_host.PageOwner();
    if (auto* cw = owner ? qobject_cast<TfrmObject*>(owner->OwnerForm()) : nullptr) {
        QStringList items;
        const QString text = cmbCluster->Text();
        cw->GetObject(items, m_host.Schema(), QStringLiteral("CLUSTER"));
        cmbCluster->clear();
        cmbCluster->addItems(items);
        cmbCluster->setText(text);
    }
}

void TfraStorageCluster::cmbClusterExit() {
    if (!cmbCluster->IsNull() && cmbCluster->Text() != m_shownCluster)
        ShowColumns();
}

void TfraStorageCluster::ShowColumns() {
    const QString semantics = GetNLSParameter(*m_lengthSemantics);
    lstColumn->setUpdatesEnabled(false);
    lstColumn->clear();
    const QString cluster = cmbCluster->Text();
    m_shownCluster = cluster;
    const auto done = qScopeGuard([this] {
        lstColumn->setUpdatesEnabled(true);
        m_host.SetModified();
    });
    m_columns->SetSQL(ClusterColumnSQL(m_host.DBVer()));
    qzo::db::QueryCloser closer(*m_columns);
    m_host.OpenBound(m_columns.get(), {m_host.Schema(), cluster});
    using namespace cluster_column_col;
    for (; !m_columns->Eof(); m_columns->Next()) {
        auto f = [this](int col) -> qzo::db::Field& { return m_columns->Fields(col); };
        const QString type = f(kDataType).AsString();
        lstColumn->AddItem(
            f(kName).AsString(),
            {type, GetColumnLengthText(type, FieldVariant(f(kDataLength)), FieldVariant(f(kDataPrecision)),
                                       FieldVariant(f(kDataScale)), FieldVariant(f(kCharLength)),
                                       f(kCharUsed).AsString(), semantics)});
    }
}

void TfraStorageCluster::Save() {
    cmbCluster->Save();
}

void TfraStorageCluster::Check() {
    if (cmbCluster->IsNull())
        FailCheck(tr("クラスタを指定して下さい。"), cmbCluster);
}

void TfraStorageCluster::ReadInto(TStorageModel& m) const {
    m.cluster = cmbCluster->Text();
    for (int i = 0; i < lstColumn->topLevelItemCount(); ++i)
        m.clusterColumns << lstColumn->topLevelItem(i)->text(0);
}

}  // namespace qzo::editors
