// The resource areas of the service double, each a module in areas/ with its
// demo data and its endpoints. A new area is one module and one line here.
// The order matters twice: an area's demo data may read what the areas
// before it added, and its endpoints are tried before those after it.
import { accountsArea } from "./areas/accounts.mjs";
import { aiDocsArea } from "./areas/ai-docs.mjs";
import { aiAccessArea } from "./areas/ai-access.mjs";
import { aiHireArea } from "./areas/ai-hire.mjs";
import { aiEmployeePageArea } from "./areas/ai-employee-page.mjs";
import { aiLedgerArea } from "./areas/ai-ledger.mjs";
import { aiMachineArea } from "./areas/ai-machine.mjs";
import { aiPlacementArea } from "./areas/ai-placement.mjs";
import { approvalsArea } from "./areas/approvals.mjs";
import { billingArea } from "./areas/billing.mjs";
import { billingLedgerArea } from "./areas/billing-ledger.mjs";
import { chatArea } from "./areas/chat.mjs";
import { boardChannelArea } from "./areas/board-channel.mjs";
import { classificationArea } from "./areas/classification.mjs";
import { clientContactsArea } from "./areas/client-contacts.mjs";
import { clientSettingsArea } from "./areas/client-settings.mjs";
import { clientSupportArea } from "./areas/client-support.mjs";
import { clientsArea } from "./areas/clients.mjs";
import { companyArea } from "./areas/company.mjs";
import { companyPoliciesArea } from "./areas/company-policies.mjs";
import { connectionsArea } from "./areas/connections.mjs";
import { departmentsArea } from "./areas/departments.mjs";
import { expensesArea } from "./areas/expenses.mjs";
import { awardsArea } from "./areas/awards.mjs";
import { goalsArea } from "./areas/goals.mjs";
import { inboxArea } from "./areas/inbox.mjs";
import { legalArea } from "./areas/legal.mjs";
import { meetingsArea } from "./areas/meetings.mjs";
import { notebooksArea } from "./areas/notebooks.mjs";
import { offboardingArea } from "./areas/offboarding.mjs";
import { organizationArea } from "./areas/organization.mjs";
import { onboardingArea } from "./areas/onboarding.mjs";
import { payrollArea } from "./areas/payroll.mjs";
import { peopleArea } from "./areas/people.mjs";
import { preferencesArea } from "./areas/preferences.mjs";
import { profitArea } from "./areas/profit.mjs";
import { projectNotesArea } from "./areas/project-notes.mjs";
import { projectFilesArea } from "./areas/project-files.mjs";
import { projectMoneyArea } from "./areas/project-money.mjs";
import { projectInvoicesArea } from "./areas/project-invoices.mjs";
import { projectPresetsArea } from "./areas/project-presets.mjs";
import { projectTeamArea } from "./areas/project-team.mjs";
import { projectsArea } from "./areas/projects.mjs";
import { projectWhiteboardArea } from "./areas/project-whiteboard.mjs";
import { scheduleArea } from "./areas/schedule.mjs";
import { shiftTemplatesArea } from "./areas/shift-templates.mjs";
import { leaveBalancesArea } from "./areas/leave-balances.mjs";
import { shiftDetailArea } from "./areas/shift-detail.mjs";
import { requestFaultsArea } from "./areas/request-faults.mjs";
import { shiftAssignArea } from "./areas/shift-assign.mjs";
import { shiftsArea } from "./areas/shifts.mjs";
import { statusesArea } from "./areas/statuses.mjs";
import { supportArea } from "./areas/support.mjs";
import { supportChangesArea } from "./areas/support-changes.mjs";
import { supportIncidentsArea } from "./areas/support-incidents.mjs";
import { teamMembersArea } from "./areas/team-members.mjs";
import { teamsArea } from "./areas/teams.mjs";
import { timeOffArea } from "./areas/time-off.mjs";
import { timeArea } from "./areas/time.mjs";
import { transfersArea } from "./areas/transfers.mjs";
import { twoFactorArea } from "./areas/two-factor.mjs";
import { warRoomLiveArea } from "./areas/war-room-live.mjs";
import { warRoomsArea } from "./areas/war-rooms.mjs";
import { workArea } from "./areas/work.mjs";
import { workViewArea } from "./areas/work-view.mjs";

/** @type {readonly import("./area.mjs").Area[]} */
export const AREAS = [
  // First: a fault a check planted fails its request before any area answers.
  requestFaultsArea,
  // Before the other AI areas: the machine's activity replaces the page's
  // older read, a cap change is taken before the placement's PATCH, and the
  // access area narrows the plain permissions read and PATCH; before
  // approvals, whose lists the access area filters. Departments before the
  // AI placement, which takes the AI heads they pass on.
  accountsArea, aiMachineArea, aiLedgerArea, aiAccessArea, aiDocsArea, departmentsArea, aiPlacementArea, peopleArea, offboardingArea, workArea, clientSupportArea, clientsArea, clientSettingsArea, projectsArea, workViewArea, projectTeamArea, scheduleArea, teamsArea, teamMembersArea, timeArea, companyArea, goalsArea, awardsArea, inboxArea, approvalsArea, transfersArea,
  notebooksArea, legalArea, twoFactorArea, connectionsArea, classificationArea, preferencesArea,
  onboardingArea,
  statusesArea,
  meetingsArea,
  projectPresetsArea,
  projectNotesArea,
  projectWhiteboardArea,
  boardChannelArea,
  projectFilesArea,
  projectMoneyArea,
  billingLedgerArea,
  projectInvoicesArea,
  billingArea,
  // Before chat, whose plain read of one AI employee it replaces.
  aiEmployeePageArea,
  chatArea,
  aiHireArea,
  supportArea,
  warRoomsArea,
  warRoomLiveArea,
  supportIncidentsArea,
  supportChangesArea,
  payrollArea,
  profitArea,
  expensesArea,
  shiftAssignArea,
  organizationArea,
  companyPoliciesArea,
  timeOffArea,
  shiftsArea,
  shiftTemplatesArea,
  shiftDetailArea,
  leaveBalancesArea,
  // After clients, whose contacts and portal users it adds to.
  clientContactsArea,
];
