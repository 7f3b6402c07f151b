// The hire wizard's state over one opening: the form, the step, what the
// user typed, the prefills that run once, the placement the lists imply and
// the one hire request. The component that uses it is mounted afresh for
// each opening, so nothing here survives a close.
import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useHireAiEmployee } from "../../../api/resources/people/ai-employees";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { findById, idOf } from "../placement/placement-records";
import { EXECUTIVE_TYPE, TEAM_COORDINATOR_ROLE, SUPPORT_ENGINEER_ROLE, aiTemplateNameKey } from "../templates";
import { aiHireErrorKey, buildAiHireBody, type LeadOption } from "./hire-body";
import { autoPickedCard, followEdits, NO_TYPING, pickCard, templateCards, type TemplateCard, type TypedFlags } from "./hire-edits";
import { insideDepartments, insideExecutiveTeam, offeredModes, parentOptions, settleExecutive } from "./hire-executive";
import { AI_HIRE_STEPS, aiHireDefaults, aiHireErrors, firstStepWithError, stepErrors, type AiHireField, type AiHireValues } from "./hire-form";
import { leadOptionInForce, managerForTeam, preferredRoleId, type LeadMemory } from "./hire-placement";
import { defaultBio, suggestAiName } from "./hire-prefills";
import { useHireData } from "./use-hire-data";

export type AiHireWizardProps = {
  open: boolean;
  onClose: () => void;
  teamId?: string | null;
  departmentId?: string | null;
  headsDepartmentId?: string | null;
  newDepartment?: { name?: string; color_code?: string } | null;
  executiveTeam?: { teamId: string; departmentId?: string | null } | null;
  asTeamLead?: boolean;
};

export function useAiHireWizard(props: AiHireWizardProps) {
  const { t } = useTranslation("team");
  const user = useAuthStore((s) => s.employee);
  const permissions = usePermissions();
  const choosesRole = permissions.isAtLeast("mLevelExecutive");
  const mayAppointExecutive = permissions.hasEditAny("dept_teams.management");
  const headsEntry = Boolean(props.headsDepartmentId || props.newDepartment);
  const fromExecutiveTeam = Boolean(props.executiveTeam);
  const userId = user ? idOf(user) : "";

  const [values, setValues] = useState<AiHireValues>(() => ({
    ...aiHireDefaults(props),
    team_id: props.teamId ?? "",
    department_id: props.departmentId ?? "",
  }));
  const [step, setStep] = useState(0);
  const [shown, setShown] = useState<ReadonlySet<AiHireField>>(new Set());
  const [banner, setBanner] = useState<string | null>(null);
  const [leadChoice, setLeadChoice] = useState<LeadOption>("none");
  const [unticked, setUnticked] = useState<ReadonlySet<string>>(new Set());
  const typed = useRef<TypedFlags>({ ...NO_TYPING });
  const seatTouched = useRef(false);
  const done = useRef(new Set<string>());
  const memory = useRef<LeadMemory>(null);
  const leadTeam = useRef<string | null>(null);
  const proposalTeam = useRef<string | null>(null);
  const sending = useRef(false);

  const executive = values.template_key === EXECUTIVE_TYPE;
  const data = useHireData({
    templateKey: values.template_key,
    teamId: values.team_id,
    departmentId: values.department_id,
    choosesRole,
    headsOffered: true,
  });
  const template = data.templates.find((tpl) => tpl.key === values.template_key) ?? null;
  const modes = useMemo(() => offeredModes(template), [template]);
  const cards = useMemo(
    () => templateCards(data.templates, { executiveTeam: fromExecutiveTeam, asTeamLead: props.asTeamLead ?? false, headsEntry, mayAppointExecutive }),
    [data.templates, fromExecutiveTeam, props.asTeamLead, headsEntry, mayAppointExecutive],
  );

  const bioOf = (v: AiHireValues) => {
    const bio = defaultBio(v.template_key, v.name, v.title, v.executive_mode);
    return bio ? t(bio.key, { ...bio.values, defaultValue: t(bio.fallback, bio.values) }) : "";
  };
  const dataRef = useRef(data);
  dataRef.current = data;
  const follow = (prev: AiHireValues, next: AiHireValues) =>
    followEdits(prev, next, {
      typed: typed.current,
      teamDepartmentOf: (id) => findById(dataRef.current.teams, id)?.department_id,
      bioOf,
    });
  const update = (patch: Partial<AiHireValues>) => setValues((prev) => follow(prev, { ...prev, ...patch }));
  const type = (field: AiHireField, value: string) => {
    if (field === "handle") typed.current.handle = true;
    if (field === "bio") typed.current.bio = true;
    if (field === "monthly_cap_eur") typed.current.cap = true;
    if (field === "title") typed.current.title = true;
    update({ [field]: value } as Partial<AiHireValues>);
  };
  const titleOf = (card: TemplateCard) =>
    card.focus
      ? t(`aiExecutiveFocusName_${card.focus.key}`, { defaultValue: card.focus.name ?? card.focus.key })
      : t(aiTemplateNameKey(card.template.key) ?? "", { defaultValue: card.template.name ?? card.template.key });
  const choose = (card: TemplateCard) => setValues((prev) => follow(prev, pickCard(prev, card, typed.current, titleOf)));

  const once = (name: string, ready: boolean, run: () => void) => {
    if (!ready || done.current.has(name)) return;
    done.current.add(name);
    run();
  };

  // The prefills, each once per opening as soon as what it needs has loaded.
  useEffect(() => {
    once("template", data.templatesLoaded, () => {
      const card = autoPickedCard(cards, headsEntry);
      if (card && !values.template_key) choose(card);
    });
    once("name", data.employeesLoaded, () => {
      if (!values.name) update({ name: suggestAiName(data.activeEmployees, "") });
    });
    once("shift", data.shiftsLoaded, () => {
      const first = data.shifts.find((s) => s.is_active !== false) ?? data.shifts[0];
      if (first && !values.shift_template_id) update({ shift_template_id: idOf(first) });
    });
    once("team", data.teamsLoaded, () => {
      const own = user?.team_id ? String(user.team_id) : "";
      if (!values.team_id && own && findById(data.teams, own)) update({ team_id: own });
    });
    once("manager", data.employeesLoaded, () => {
      if (!values.reports_to && userId && findById(data.activeEmployees, userId)) update({ reports_to: userId });
    });
  });

  // A team's AI lead becomes the manager, once for each team chosen.
  useEffect(() => {
    if (executive || !done.current.has("manager") || !data.teamsLoaded || leadTeam.current === values.team_id) return;
    leadTeam.current = values.team_id;
    const next = managerForTeam({ reportsTo: values.reports_to, memory: memory.current }, values.team_id, data.teams, data.activeEmployees);
    memory.current = next.memory;
    if (next.reportsTo !== values.reports_to) update({ reports_to: next.reportsTo });
  });

  // The proposal's option is chosen once for each team whose proposal loaded.
  useEffect(() => {
    if (!data.proposalFetched || proposalTeam.current === values.team_id) return;
    proposalTeam.current = values.team_id;
    setLeadChoice(data.proposal?.option ?? "none");
  }, [data.proposalFetched, data.proposal, values.team_id]);

  const inside = useMemo(() => insideDepartments(data.departments, data.teams, data.activeEmployees), [data.departments, data.teams, data.activeEmployees]);
  const insideTeam = insideExecutiveTeam(values.inside_department_id, data.teams);
  const parents = useMemo(() => parentOptions(data.departments, data.eligibleDepartments, data.activeEmployees), [data.departments, data.eligibleDepartments, data.activeEmployees]);

  // The AI Executive's fields follow the lists they depend on.
  useEffect(() => {
    if (!executive || !data.employeesLoaded) return;
    const settled = settleExecutive(values, {
      offered: modes,
      insideDepartments: inside,
      preferredInside: [props.executiveTeam?.departmentId, props.departmentId, user?.department_id ? String(user.department_id) : ""],
      departments: data.departments,
      activeEmployees: data.activeEmployees,
      userId,
      seatTouched: seatTouched.current,
      fromExecutiveTeam,
    });
    if (JSON.stringify(settled) !== JSON.stringify(values)) setValues((prev) => follow(prev, settled));
  });

  // The preferred role is chosen whenever none is.
  const preferred = preferredRoleId(data.assignableRoles);
  useEffect(() => {
    if (!values.role_id && preferred) update({ role_id: preferred });
  });

  const inForce = leadOptionInForce(leadChoice, data.proposal);
  const supportIds = data.supportProjects ? data.supportProjects.map(idOf).filter((id) => !unticked.has(id)) : null;
  const body = () =>
    buildAiHireBody(values, {
      fromExecutiveTeam,
      newDepartmentColor: props.newDepartment?.color_code,
      preferredRoleId: preferred,
      leadOption: values.template_key === TEAM_COORDINATOR_ROLE && data.proposal ? inForce : "none",
      supportProjectIds: values.template_key === SUPPORT_ENGINEER_ROLE ? supportIds : null,
      choosesRole,
    });

  // A new team lead's wizard goes straight to the review when all is filled.
  useEffect(() => {
    if (!props.asTeamLead) return;
    const ready =
      data.templatesLoaded &&
      data.shiftsLoaded &&
      done.current.has("name") &&
      Boolean(values.name) &&
      !typed.current.handle &&
      Boolean(findById(data.teams, values.team_id)) &&
      (values.template_key !== TEAM_COORDINATOR_ROLE || data.proposalFetched);
    once("jump", ready, () => {
      const errors = aiHireErrors(values);
      setStep(firstStepWithError(errors));
    });
  });

  const errors = aiHireErrors(values);
  const visibleErrors: Partial<Record<AiHireField, string>> = Object.fromEntries(
    [...shown].filter((f) => errors[f]).map((f) => [f, t(errors[f] as string)]),
  );
  const showErrors = (fields: Iterable<AiHireField>) => setShown((prev) => new Set([...prev, ...fields]));

  const hire = useHireAiEmployee();
  const next = () => {
    const failing = stepErrors(AI_HIRE_STEPS[step]!, errors);
    if (Object.keys(failing).length > 0) return showErrors(Object.keys(failing) as AiHireField[]);
    setStep((s) => Math.min(s + 1, AI_HIRE_STEPS.length - 1));
  };
  const back = () => setStep((s) => Math.max(0, s - 1));
  const submit = async () => {
    if (sending.current) return;
    if (Object.keys(errors).length > 0) {
      showErrors(Object.keys(errors) as AiHireField[]);
      setStep(firstStepWithError(errors));
      return;
    }
    sending.current = true;
    setBanner(null);
    try {
      await hire.mutateAsync(body());
      toast.success(t("aiHireSuccess", { name: values.name.trim() }));
      props.onClose();
    } catch (error) {
      const key = aiHireErrorKey(error);
      if (key) setBanner(t(key));
      else toast.error(error instanceof Error && error.message ? error.message : t("aiHireFailed"));
    } finally {
      sending.current = false;
    }
  };

  return {
    props,
    values,
    step,
    setStep: (index: number) => setStep((s) => (index < s ? index : s)),
    next,
    back,
    submit,
    sending: hire.isPending,
    banner,
    errors: visibleErrors,
    type,
    update,
    suggestName: () => {
      update({ name: suggestAiName(data.activeEmployees, values.name) });
      showErrors(["name", "handle"]);
    },
    cards,
    choose,
    data,
    template,
    executive,
    choosesRole,
    fromExecutiveTeam,
    modes,
    inside,
    insideTeam,
    parents,
    setSeat: (on: boolean) => {
      seatTouched.current = true;
      update({ executive_seat: on });
    },
    leadChoice,
    setLeadChoice: (option: LeadOption) => {
      setLeadChoice(option);
      if (option === "ai_members" && data.proposal?.reports_to) update({ reports_to: data.proposal.reports_to });
    },
    inForce,
    unticked,
    setUnticked,
    preferredRole: preferred,
    userId,
  };
}

export type AiHireWizardState = ReturnType<typeof useAiHireWizard>;
