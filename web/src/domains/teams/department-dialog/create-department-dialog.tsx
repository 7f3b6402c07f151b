// `CreateDepartmentDialog`: a department with a name, description, colour
// and optionally its head: an employee without a place, a person made on the
// spot, or an AI Executive hired right after (the hire wizard then creates
// the department with it). The page keeps it mounted while closed, so the
// wizard outlives the dialog.
import { zodResolver } from "@hookform/resolvers/zod";
import { useState } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";
import { z } from "zod";

import type { Employee } from "../../../api/records/people";
import { useAiTemplates } from "../../../api/resources/people/ai-employees";
import { useDepartments, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import { AiHireWizard } from "../../ai-employees/hire/ai-hire-wizard";
import { EXECUTIVE_TYPE } from "../../ai-employees/templates";
import { createDefaults, teamMemberCreateSchema, type TeamMemberCreateValues } from "../../people/add-member/add-member-rules";
import { MemberField } from "../../people/add-member/member-field";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { useCompanyCurrency } from "../../people/member-dialogs/use-company-currency";
import { usePermissions } from "../../people/permissions/use-permissions";
import { DepartmentFields, departmentFieldsSchema, FIRST_DEPARTMENT_COLOUR } from "./department-fields";
import { HeadChoice } from "./head-choice";
import { HEAD_MODES, type HeadMode } from "./department-plan";
import { aiModeOffered, belowMinimum, roleMinimum } from "./department-rules";
import { NewHeadForm } from "./new-head-form";
import { useCreateDepartment } from "./use-create-department";

export type CreateDepartmentDialogProps = { open: boolean; onClose: () => void; employees: readonly Employee[] };

type NewDepartment = { name: string; color_code?: string };

export function CreateDepartmentDialog({ open, onClose, employees }: CreateDepartmentDialogProps) {
  const [hire, setHire] = useState<NewDepartment | null>(null);
  return (
    <>
      {open ? (
        <OpenCreateDepartment
          onClose={onClose}
          employees={employees}
          onHireAi={(department) => {
            setHire(department);
            onClose();
          }}
        />
      ) : null}
      <AiHireWizard open={hire !== null} onClose={() => setHire(null)} newDepartment={hire} />
    </>
  );
}

// Messages are keys of the department texts.
const mainSchema = departmentFieldsSchema.extend({ head_id: z.string() });
type MainValues = z.infer<typeof mainSchema>;

const MODE_LABELS: Record<HeadMode, string> = { select: "actionExistingEmployee", create: "actionCreateNew", ai: "team:aiHeadModeTab", skip: "actionSkip" };

type OpenProps = { onClose: () => void; employees: readonly Employee[]; onHireAi: (department: NewDepartment) => void };

function OpenCreateDepartment({ onClose, employees, onHireAi }: OpenProps) {
  const { t } = useTranslation(["department", "team", "common"]);
  const checks = usePermissions();
  const gate = useApprovalGate({ entityType: "department", action: "create" });
  const managesAi = checks.hasEditAny("ai_employees.manage");
  const managesDepartments = checks.hasEditAny("dept_teams.management");
  const templates = useAiTemplates(managesAi && managesDepartments);
  const roles = useRoles().data ?? [];
  const departments = useDepartments().data ?? [];
  const teams = useTeams().data ?? [];
  const currency = useCompanyCurrency();
  const hasExecutiveTemplate = (templates.data ?? []).some((tpl) => tpl.key === EXECUTIVE_TYPE);
  const modes = HEAD_MODES.filter((m) => m !== "ai" || aiModeOffered({ managesAi, managesDepartments, hasExecutiveTemplate, band: gate.band }));

  const [mode, setMode] = useState<HeadMode>("skip");
  const [reportsTo, setReportsTo] = useState("");
  const main = useForm<MainValues>({ resolver: zodResolver(mainSchema), defaultValues: { name: "", description: "", color_code: FIRST_DEPARTMENT_COLOUR, head_id: "" } });
  const head = useForm<TeamMemberCreateValues>({ resolver: zodResolver(teamMemberCreateSchema), defaultValues: createDefaults(null) });
  const creating = useCreateDepartment(gate, onClose);
  const values = main.watch();
  const headValues = head.watch();
  const minimum = roleMinimum(roles, headValues.role_id, headValues.salary_type);
  const tooLow = mode === "create" && belowMinimum(headValues.base_salary, minimum);

  const chooseMode = (next: HeadMode) => {
    setMode(next);
    if (next !== "select") {
      main.setValue("head_id", "");
      setReportsTo("");
    }
  };

  const onSubmit = main.handleSubmit(async (form) => {
    if (mode === "ai") {
      onHireAi({ name: form.name.trim(), ...(form.color_code ? { color_code: form.color_code } : {}) });
      return;
    }
    const newHeadValid = mode === "create" ? await head.trigger() : true;
    await creating.submit({ input: { mode, values: form, existingReportsTo: reportsTo, newHead: head.getValues(), currency }, newHeadValid, minimum });
  });

  const submitLabel = mode === "ai" ? t("team:aiHeadContinueToHire") : gate.requiresApproval ? t("requestApprovalBtn") : t("createDepartmentBtn");
  const nameError = main.formState.errors.name?.message;

  return (
    <FormDialog
      open
      onClose={onClose}
      size={mode === "create" ? "lg" : "md"}
      title={t("dialogCreateDepartmentTitle")}
      description={t("dialogAddANewDepartmentToYourOrganizationDesc")}
      formId="create-department"
      onSubmit={(e) => void onSubmit(e)}
      noValidate
      formClassName="flex flex-col gap-4"
      submitting={creating.busy}
      submitLabel={submitLabel}
      submittingLabel={t("savingLoading")}
      submitDisabled={creating.busy || tooLow}
    >
      <DepartmentFields idPrefix="dept" name={main.register("name")} description={main.register("description")} nameError={nameError} colour={values.color_code} onColour={(hex) => main.setValue("color_code", hex)} />
      <MemberField label={t("departmentHeadLabel")}>
        <RadioSegments ariaLabel={t("departmentHeadLabel")} options={modes.map((m) => ({ value: m, label: t(MODE_LABELS[m]) }))} value={mode} onChange={chooseMode} />
      </MemberField>
      {mode === "skip" ? <p className="text-xs text-muted-foreground">{t("youCanAssignADepartmentHeadLaterHelp")}</p> : null}
      {mode === "ai" ? <p className="text-xs text-muted-foreground">{t("team:aiHeadModeHelp")}</p> : null}
      {mode === "select" ? (
        <HeadChoice
          lists={{ employees, departments, teams, roles }}
          headId={values.head_id}
          onHead={(id) => main.setValue("head_id", id)}
          reportsTo={reportsTo}
          onReportsTo={setReportsTo}
        />
      ) : null}
      {mode === "create" ? <NewHeadForm form={head} lists={{ employees, departments, teams, roles, currency }} /> : null}
    </FormDialog>
  );
}
