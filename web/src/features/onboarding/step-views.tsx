// Which view draws each step of the wizard.
import type { ComponentType } from "react";

import type { StepProps } from "./step-props";
import { ClientStep } from "./steps/client-step";
import { CompanyProfileStep } from "./steps/company-profile-step";
import { CompletionStep } from "./steps/completion-step";
import { DepartmentStep } from "./steps/department-step";
import { InviteMembersStep } from "./steps/invite-members-step";
import { MonitoringDisclosureStep } from "./steps/monitoring-disclosure-step";
import { FeaturesOverviewStep, QuickTourStep, ReadyStep } from "./steps/overview-steps";
import { PayrollStep } from "./steps/payroll-step";
import { ProfileStep } from "./steps/profile-step";
import { ProjectStep } from "./steps/project-step";
import { RoleStep } from "./steps/role-step";
import { ShiftTemplateStep } from "./steps/shift-template-step";
import { TeamOverviewStep } from "./steps/team-overview-step";
import { TeamStep } from "./steps/team-step";
import { TermsAcceptanceStep } from "./steps/terms-acceptance-step";
import { TimezoneStep } from "./steps/timezone-step";
import { TwoFactorStep } from "./steps/two-factor-step";
import { WelcomeStep } from "./steps/welcome-step";
import type { StepId } from "./wizard-steps";

export const STEP_VIEWS: Readonly<Record<StepId, ComponentType<StepProps>>> = {
  welcome: WelcomeStep,
  "company-profile": CompanyProfileStep,
  timezone: TimezoneStep,
  department: DepartmentStep,
  team: TeamStep,
  role: RoleStep,
  "shift-template": ShiftTemplateStep,
  "invite-members": InviteMembersStep,
  client: ClientStep,
  project: ProjectStep,
  payroll: PayrollStep,
  "two-factor": TwoFactorStep,
  "terms-acceptance": TermsAcceptanceStep,
  "monitoring-disclosure": MonitoringDisclosureStep,
  completion: CompletionStep,
  profile: ProfileStep,
  "team-overview": TeamOverviewStep,
  "features-overview": FeaturesOverviewStep,
  "quick-tour": QuickTourStep,
  ready: ReadyStep,
};
