// The creation wizard's one state record. Every value stays local until the
// submission; each opening of the dialog starts again from `WIZARD_DEFAULTS`.
import type { TaskPriority } from "../../../api/records/work";
import type { PresetCategory, ProjectPreset, WizardMilestone, WizardTask } from "../presets";
import {
  emptyPhase,
  emptyResourceRow,
  type BillingFrequency,
  type BudgetType,
  type ResourceRow,
  type RoleRate,
  type WizardPhase,
  type WizardProjectType,
} from "../wizard-budget";

export type { WizardMilestone, WizardTask } from "../presets";

export type { BillingFrequency, PhaseBudgetType, ResourceRow, RoleRate, WizardPhase, WizardProjectType } from "../wizard-budget";
export type WizardPriority = TaskPriority;
export type WizardBudgetType = BudgetType;

export type RepositoryChoice =
  | { kind: "link"; installation_id: string; repository_id: string; full_name: string }
  | { kind: "create"; installation_id: string; name: string; private: boolean; description: string };

export type StructureWindow = { start: string; end: string };

// Tasks of the structure by milestone id; tasks without a milestone sit
// under `UNASSIGNED_BUCKET`. Keys keep the order in which they were made.
export const UNASSIGNED_BUCKET = "__unassigned__";
export type StructureTasks = Record<string, WizardTask[]>;

export type WizardState = {
  project_type: WizardProjectType | null;
  // null: the user never touched the AI-work switch.
  ai_allowed: boolean | null;
  repo: RepositoryChoice | null;
  name: string;
  client_id: string | null;
  client_name: string;
  department_id: string | null;
  manager_id: string | null;
  priority: WizardPriority;
  start_date: string;
  end_date: string;
  code: string;
  description: string;
  show_description: boolean;
  declared_domains: string;
  declared_apps: string;
  declared_keywords: string;
  show_detection: boolean;
  currency: string;
  payment_terms_days: number;
  default_hourly_rate: number;
  tax_rate: number;
  rates_by_role: RoleRate[];
  budget_type: WizardBudgetType | null;
  simple_total: number;
  resources: ResourceRow[];
  phases: WizardPhase[];
  billing_frequency: BillingFrequency;
  auto_generate_invoices: boolean;
  preset: ProjectPreset | null;
  milestones: WizardMilestone[];
  structureTasks: StructureTasks;
  structurePopulated: boolean;
  structureWindow: StructureWindow | null;
  structurePhaseSig: string;
  save_as_preset: boolean;
  save_as_name: string;
  save_as_category: PresetCategory;
};

export type WizardField = keyof WizardState;
export type WizardUpdate = <K extends WizardField>(field: K, value: WizardState[K]) => void;
export type WizardSetState = (next: WizardState | ((current: WizardState) => WizardState)) => void;
// Validation messages by field name (or by a step's own key, such as
// `milestones`), already in the interface language.
export type WizardErrors = Partial<Record<string, string>>;

// What every step may take from the wizard; a step picks the parts it uses.
export type WizardStepProps = {
  state: WizardState;
  update: WizardUpdate;
  setState: WizardSetState;
  errors: WizardErrors;
};

let rowCounter = 0;

// Ids of rows, phases, milestones and tasks made inside the wizard; they never
// reach the service.
export function newWizardRowId(now: number = Date.now()): string {
  rowCounter += 1;
  return `r-${rowCounter}-${now}`;
}

export function resetWizardRowIds(): void {
  rowCounter = 0;
}

// `resources` and `phases` hold one fresh row and phase each once the dialog
// opens (`openedWizardState`); the constant keeps them empty so that no row
// id is shared between two runs.
export const WIZARD_DEFAULTS: Readonly<WizardState> = {
  project_type: null,
  ai_allowed: null,
  repo: null,
  name: "",
  client_id: null,
  client_name: "",
  department_id: null,
  manager_id: null,
  priority: "medium",
  start_date: "",
  end_date: "",
  code: "",
  description: "",
  show_description: false,
  declared_domains: "",
  declared_apps: "",
  declared_keywords: "",
  show_detection: false,
  currency: "",
  payment_terms_days: 30,
  default_hourly_rate: 0,
  tax_rate: 0,
  rates_by_role: [],
  budget_type: null,
  simple_total: 0,
  resources: [],
  phases: [],
  billing_frequency: "on_completion",
  auto_generate_invoices: true,
  preset: null,
  milestones: [],
  structureTasks: {},
  structurePopulated: false,
  structureWindow: null,
  structurePhaseSig: "",
  save_as_preset: false,
  save_as_name: "",
  save_as_category: "software",
};

export function openedWizardState(companyCurrency: string): WizardState {
  resetWizardRowIds();
  return {
    ...WIZARD_DEFAULTS,
    currency: companyCurrency,
    resources: [emptyResourceRow(newWizardRowId)],
    phases: [emptyPhase(newWizardRowId)],
    milestones: [],
    structureTasks: {},
  };
}

// Choosing another preset, blank or another budget type throws the structure
// away; the Structure step builds it afresh when next shown.
export function withStructureDiscarded(state: WizardState): WizardState {
  return { ...state, milestones: [], structureTasks: {}, structurePopulated: false };
}
