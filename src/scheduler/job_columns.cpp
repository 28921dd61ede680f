#include "scheduler/job_columns.h"

#include "scheduler/job_structure.h"

namespace qzo::scheduler {

std::span<const char* const> JobQueryColumns(int kind) {
    switch (kind) {
    case sqlSelJob: return kJobColNames;
    case sqlSelJobArg: return kJobArgColNames;
    case sqlSelJobArgDetail: return kArgDetailColNames;
    case sqlSelProgramArg: return kProgramArgColNames;
    case sqlSelJobCls: return kJobClassColNames;
    case sqlSelProgram: return kProgramColNames;
    case sqlSelSchedule: return kScheduleColNames;
    case sqlSelCredentials: return kCredentialColNames;
    case sqlSelFileWatcher: return kFileWatcherColNames;
    case sqlSelDBConnect: return kDBConnectColNames;
    case sqlSelGroup: return kGroupColNames;
    case sqlSelGroupMember: return kGroupMemberColNames;
    case sqlSelChain: return kChainColNames;
    case sqlSelChainRule: return kChainRuleColNames;
    case sqlSelChainStep: return kChainStepColNames;
    case sqlSelListRule: return kRuleListColNames;
    case sqlSelListStep: return kStepListColNames;
    default: return {};
    }
}

}  // namespace qzo::scheduler
