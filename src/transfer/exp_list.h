#pragma once
// The pick list of what a classic export file holds: the users or the tables the
// import window's scan found, from which the user picks what to import.

#include "transfer/pick_list.h"

namespace qzo::transfer {

class TfrmImp;

// What a pick puts into the import window: the mapping entries (each user onto
// itself) and, in the table mode, the tables.
struct TImpPick {
    QStringList userEntries;
    QStringList tables;
};
// The picked names of a mode: users as they are, or "user.table" entries giving
// each table once (without regard to case) and each user once, in order.
TImpPick PickConversion(int mode, const QStringList& picked);

class TfrmImpList : public TfrmPickList {
    Q_OBJECT
public:
    // Shows the list modally for the import window's mode and puts the picked
    // names into its mapping and table lists.
    static void ShowWindow(TfrmImp* owner);

    explicit TfrmImpList(TfrmImp* owner);

    // The names of the owner's scan for its mode.
    void FillList();

protected:
    // "最新(&R)" posts the reload message; it scans the file again.
    bool event(QEvent* e) override;

private:
    void Apply();
    TfrmImp* m_owner;
};

}  // namespace qzo::transfer
