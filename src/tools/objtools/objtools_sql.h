#pragma once
// The statements of the object tools without their windows: the statistics
// and structure runs per object, and the object privileges' grants and revokes.

#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>

namespace qzo::tools {

// The statistics dialog's choice.
enum class TAnalyzeAction { Compute, Estimate, Delete, Check, Chain };

// The statement for one object of the object list (its type code, owner and
// name as listed); empty for a kind that has none. sample: the checked percent.
QString AnalyzeStatement(TAnalyzeAction action, int objectType, const QString& owner, const QString& name,
                         int sample, bool cascade);
QString AnalyzeDoneMessage(TAnalyzeAction action);
// What the action is called in the question before it commits open work.
QString AnalyzeActionName(TAnalyzeAction action);
// The sample check: empty when the text is a whole number from 1 to 100, else
// the warning.
QString AnalyzeSampleRefusal(const QString& text);

// The ten object privileges in the list's order.
struct TObjectPrivilegeDef {
    QString caption;        // "ALTER(定義変更権)", a source text the window translates
    QString name;           // "ALTER"
    QList<int> enabledFor;  // object types that enable it
    QList<int> issuedFor;   // object types its statements go to
};
const QList<TObjectPrivilegeDef>& ObjectPrivilegeDefs();

// The grantee-count query and the all-grants query of an object.
QString GrantCountQuery(bool dbaMode);
// Its columns are editors::THeldGrantCol.
QString GrantListQuery(bool dbaMode);
QString SynonymTargetQuery(bool dbaMode);
enum TSynonymTargetCol { stcOwner, stcName, stcType, stcCount };

// The object as a GRANT or REVOKE names it: "DIRECTORY name" for a directory,
// a public synonym without "PUBLIC.", else owner.name (parts already quoted).
QString GrantObjectText(int objectType, const QString& quotedOwner, const QString& quotedName);

// One privilege of one object: the statements that move the grantee from what
// it holds there (held, heldWithOption) to the boxes' states. A grayed box
// means "as loaded": each object keeps what it holds. Nothing is issued where
// the object is already in the wanted state, and a grant option held there is
// taken away by revoking before the plain grant.
QStringList GrantStatements(const QString& privilege, const QString& object, const QString& grantee,
                            Qt::CheckState left, Qt::CheckState right, bool held, bool heldWithOption);

// Whom the grantee passed one privilege on one object to (:GRANTOR, :OWNER,
// :TABNAME, :PRIV, in this order): a REVOKE from the grantee takes the
// privilege from them too, which is also how a grant option is taken away.
QString PassedOnGrantsQuery(bool dbaMode);

// A revoke from the grant list.
QString RevokeStatement(const QString& privilege, const QString& object, const QString& grantee,
                        bool cascadeConstraints, bool force);

}  // namespace qzo::tools
