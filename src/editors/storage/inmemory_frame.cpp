#include "editors/storage/inmemory_frame.h"

#include "controls/input_controls.h"

#include <QTableWidget>
#include <QVBoxLayout>

using namespace qzo::controls;

TfraInMemory::TfraInMemory(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraInMemory"));
    auto* layout = new QVBoxLayout(this);
    auto add = [&](auto*& control, const char* name) {
        control = new std::remove_reference_t<decltype(*control)>(this);
        control->setObjectName(QString::fromLatin1(name));
        layout->addWidget(control);
    };
    add(chkTBLUse, "chkTBLUse");
    add(cmbTBLComp, "cmbTBLComp");
    add(cmbTBLPriority, "cmbTBLPriority");
    add(cmbTBLDistribute, "cmbTBLDistribute");
    add(cmbTBLDuplicate, "cmbTBLDuplicate");
    add(chkCOLUse, "chkCOLUse");
    add(grdColumn, "grdColumn");
    grdColumn->setColumnCount(3);
}

TfraInMemory::~TfraInMemory() = default;

void TfraInMemory::ShowData(TInMemoryObjectType, const QString&, const QString&, const QString&,
                            const QString&, const GTIMPTInf&, bool newObj) {
    FIsNewObj = newObj;
}
void TfraInMemory::GetSource(QStringList&) {}
void TfraInMemory::Check() {}
bool TfraInMemory::IsChange() const {
    return false;
}
void TfraInMemory::Save(bool) {}
