// Which cached queries an `invalidate` push of each domain marks stale, and
// which large lists refetch only while a page shows them. A key matches every
// cached query whose key begins with it. The keys come from the resource
// modules whose hooks cache under them; the table spells none itself.
import { clientContactKeys } from "../api/resources/clients/client-contacts";
import { clientInvoiceKeys } from "../api/resources/clients/client-invoices";
import { clientStatusKeys } from "../api/resources/clients/client-statuses";
import { clientTierKeys } from "../api/resources/clients/client-tiers";
import { clientKeys, defaultClientRateKeys } from "../api/resources/clients/clients";
import { portalAccessKeys } from "../api/resources/clients/portal";
import { changeRequestKeys, incidentKeys } from "../api/resources/clients/support";
import { warRoomEventKeys, warRoomKeys } from "../api/resources/clients/war-rooms";
import { approvalRequestKeys } from "../api/resources/communication/approval-requests";
import { chatKeys } from "../api/resources/communication/chat";
import { legalKeys } from "../api/resources/communication/legal";
import { meetingKeys } from "../api/resources/communication/meetings";
import { notificationKeys } from "../api/resources/communication/notifications";
import { workforceNoticeKeys } from "../api/resources/communication/workforce-notices";
import { companySettingKeys } from "../api/resources/company/company-settings";
import {
  companyAssetKeys,
  operatingExpenseKeys,
  profitAndLossKeys,
  transactionKeys,
  vendorBillKeys,
} from "../api/resources/company/finance";
import { laborLawPayRateKeys } from "../api/resources/company/labor-law-pay-rates";
import {
  payrollComponentKeys,
  payrollRunKeys,
  payrollSettingKeys,
  payslipKeys,
} from "../api/resources/company/payroll";
import { terminationSettingKeys } from "../api/resources/company/termination-settings";
import { aiEmployeeActivityKeys, aiEmployeeKeys, aiEmployeeLedgerKeys } from "../api/resources/people/ai-employees";
import { awardKeys } from "../api/resources/people/awards";
import { goalKeys, goalTemplateKeys } from "../api/resources/people/goals";
import {
  departmentKeys,
  employeeKeys,
  notificationPreferenceKeys,
  teamKeys,
} from "../api/resources/people/organisation";
import { permissionPresetKeys, roleKeys } from "../api/resources/people/roles";
import { transferRequestKeys } from "../api/resources/people/transfer-requests";
import { attributionSignalKeys } from "../api/resources/time/attribution-signals";
import { companyHolidayKeys } from "../api/resources/time/company-holidays";
import { eventKeys } from "../api/resources/time/events";
import { leaveBalanceKeys, leaveTypeKeys, timeOffRequestKeys } from "../api/resources/time/leave";
import { assignedShiftKeys, shiftTemplateKeys } from "../api/resources/time/shifts";
import { timeEntryKeys, TRACKED_TIME_KEYS } from "../api/resources/time/time-entries";
import { classificationRuleKeys } from "../api/resources/work/classification-rules";
import { milestoneKeys } from "../api/resources/work/milestones";
import { projectAssignmentKeys } from "../api/resources/work/project-assignments";
import { projectFileKeys, projectFolderKeys } from "../api/resources/work/project-files";
import { projectPresetKeys } from "../api/resources/work/project-presets";
import { projectRoleCategoryKeys, projectRoleKeys } from "../api/resources/work/project-roles";
import { whiteboardKeys, whiteboardRevisionKeys } from "../api/resources/work/project-whiteboard";
import { projectKeys, projectNoteKeys } from "../api/resources/work/projects";
import { subtaskKeys } from "../api/resources/work/subtasks";
import { taskAssignmentKeys, taskKeys } from "../api/resources/work/tasks";
import {
  milestoneStatusKeys,
  projectStatusKeys,
  subtaskStatusKeys,
  taskStatusKeys,
} from "../api/resources/work/work-statuses";
import type { RootKey } from "../api/resources/query-factories";

export const REALTIME_DOMAIN_KEYS: Record<string, readonly RootKey[]> = {
  notifications: [notificationKeys.all],
  employees: [employeeKeys.all, chatKeys.aiTeamRoster],
  "attribution-signals": [attributionSignalKeys.all],
  "time-entries": [timeEntryKeys.all],
  performance: TRACKED_TIME_KEYS,
  projects: [
    projectKeys.all, taskKeys.all, subtaskKeys.all, milestoneKeys.all, projectNoteKeys.all, projectFileKeys.all, projectFolderKeys.all, projectAssignmentKeys.all,
    projectStatusKeys.all, taskStatusKeys.all, milestoneStatusKeys.all, subtaskStatusKeys.all, projectRoleKeys.all, projectRoleCategoryKeys.all,
    taskAssignmentKeys.all, aiEmployeeActivityKeys.all,
  ],
  "project-presets": [projectPresetKeys.all],
  whiteboard: [whiteboardKeys.all, whiteboardRevisionKeys.all],
  approvals: [approvalRequestKeys.all],
  "ai-employees": [aiEmployeeKeys.all, aiEmployeeLedgerKeys.all, aiEmployeeActivityKeys.all, chatKeys.conversation, chatKeys.aiTeamRoster],
  "transfer-requests": [transferRequestKeys.all],
  incidents: [incidentKeys.all],
  changes: [changeRequestKeys.all],
  "war-rooms": [warRoomKeys.all, warRoomEventKeys.all],
  invoices: [clientInvoiceKeys.all, profitAndLossKeys.all],
  transactions: [transactionKeys.all, profitAndLossKeys.all],
  roles: [roleKeys.all, permissionPresetKeys.all, aiEmployeeKeys.all],
  teams: [teamKeys.all, chatKeys.aiTeamRoster],
  departments: [departmentKeys.all],
  goals: [goalKeys.all, goalTemplateKeys.all],
  awards: [awardKeys.all],
  shifts: [shiftTemplateKeys.all, assignedShiftKeys.all, aiEmployeeKeys.all],
  leave: [timeOffRequestKeys.all, leaveBalanceKeys.all],
  schedule: [eventKeys.all, meetingKeys.all],
  meetings: [meetingKeys.all],
  clients: [clientKeys.all, clientContactKeys.all, clientStatusKeys.all, clientTierKeys.all, portalAccessKeys.all],
  payroll: [payrollRunKeys.all, payrollComponentKeys.all, payslipKeys.all, profitAndLossKeys.all],
  expenses: [operatingExpenseKeys.all, vendorBillKeys.all, companyAssetKeys.all, profitAndLossKeys.all],
  "classification-rules": [classificationRuleKeys.all],
  settings: [
    companySettingKeys.all, companyHolidayKeys.all, laborLawPayRateKeys.all, leaveTypeKeys.all, terminationSettingKeys.all, payrollComponentKeys.all,
    payrollSettingKeys.all, defaultClientRateKeys.all, profitAndLossKeys.all, notificationPreferenceKeys.all,
  ],
  "workforce-notices": [workforceNoticeKeys.all, legalKeys.all],
  chat: [chatKeys.conversations, chatKeys.conversation, chatKeys.unreadCount],
};

export const ACTIVE_ONLY_KEYS: ReadonlySet<string> = new Set(
  [
    projectKeys.all, taskKeys.all, subtaskKeys.all, milestoneKeys.all, projectAssignmentKeys.all, clientKeys.all,
    clientInvoiceKeys.all, transactionKeys.all, operatingExpenseKeys.all, vendorBillKeys.all, companyAssetKeys.all,
    payrollRunKeys.all, payslipKeys.all, assignedShiftKeys.all, eventKeys.all, chatKeys.all,
    aiEmployeeActivityKeys.all,
  ].map(([root]) => root),
);

export const PERFORMANCE_KEYS = REALTIME_DOMAIN_KEYS.performance!;
