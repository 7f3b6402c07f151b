// "Tools": which groups of tools its machine offers it, one switch a group.
// A flipped switch moves at once and is sent; a refused save puts it back.
import { Lock } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import type { AiEmployee } from "../../../api/records/ai-employees";
import { useAiMergesEnabled } from "../../../api/resources/communication/approval-requests";
import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { allowedToolsOf, disabledToolsOf, effectiveTools } from "../../../domains/ai-employees/access/access-record";
import { aiToolGroups, toggledDisabledTools, WORK_TOOL_GROUPS, type AiToolGroup } from "../../../domains/ai-employees/access/tool-groups";
import { CodeChip } from "../../../ui/blocks/labeled-value";
import { buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { toast } from "../../../ui/toast/toast-store";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";

export type AccessToolsSectionProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

export function AccessToolsSection({ employeeId, employee, canManage }: AccessToolsSectionProps) {
  const { t, i18n } = useTranslation("team");
  const merges = useAiMergesEnabled();
  const update = useUpdateAiEmployee();
  const saved = disabledToolsOf(employee);
  const savedKey = `${employeeId}\n${saved.join("\n")}`;
  const [pending, setPending] = useState<{ key: string; list: string[] } | null>(null);
  // A pending list belongs to the record state it was made from; a new
  // record state or another AI employee drops it.
  const pendingList = pending && pending.key === savedKey ? pending.list : null;
  const disabled = pendingList ?? saved;
  const groups = aiToolGroups(effectiveTools(employee), pendingList);

  const saveList = (list: string[]) => {
    setPending({ key: savedKey, list });
    update.mutate(
      { id: employeeId, changes: { disabled_tools: list } },
      {
        onSuccess: () => toast.success(t("aiDetailToolsSaved")),
        onError: (error) => {
          setPending(null);
          toast.error(errorMessage(error, t("aiDetailToolsSaveFailed")));
        },
      },
    );
  };
  const labelOf = (key: string) => (i18n.exists(`team:aiToolGroup_${key}`) ? t(`aiToolGroup_${key}`) : key);
  const descriptionOf = (key: string) => {
    const descKey = key === "github" && merges ? "aiToolGroupDesc_githubR3" : `aiToolGroupDesc_${key}`;
    return i18n.exists(`team:${descKey}`) ? t(descKey) : "";
  };

  return (
    <SectionCard
      title={t("aiDetailSectionTools")}
      action={
        canManage && disabled.length > 0 ? (
          <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} disabled={update.isPending} onClick={() => saveList([])}>
            {t("aiDetailToolsReset")}
          </button>
        ) : null
      }
    >
      <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailToolsHelp")}</p>
      {groups.length === 0 ? (
        <AllowedToolChips names={allowedToolsOf(employee)} empty={t("aiDetailNoTools")} />
      ) : (
        <ul className="divide-y divide-border">
          {groups.map((group) => (
            <ToolGroupRow
              key={group.key}
              group={group}
              label={labelOf(group.key)}
              description={descriptionOf(group.key)}
              disabled={!canManage || update.isPending}
              onToggle={() => saveList(toggledDisabledTools(disabled, group, !group.on))}
            />
          ))}
        </ul>
      )}
    </SectionCard>
  );
}

function AllowedToolChips({ names, empty }: { names: string[]; empty: string }) {
  if (names.length === 0) return <p className="text-sm text-muted-foreground">{empty}</p>;
  return (
    <div className="flex flex-wrap gap-1.5">
      {names.map((name) => (
        <CodeChip key={name}>{name}</CodeChip>
      ))}
    </div>
  );
}

type ToolGroupRowProps = { group: AiToolGroup; label: string; description: string; disabled: boolean; onToggle: () => void };

function ToolGroupRow({ group, label, description, disabled, onToggle }: ToolGroupRowProps) {
  const { t } = useTranslation("team");
  const hasFree = group.freeTools.length > 0;
  return (
    <li className="flex items-start gap-3 py-2.5" data-testid={`ai-tool-group-${group.key}`}>
      <div className="min-w-0 flex-1">
        <p className="text-sm font-medium text-foreground">
          {label} <span className="text-xs font-normal text-muted-foreground">{t("aiDetailToolsCount", { count: group.count })}</span>
        </p>
        {description ? <p className="text-xs text-muted-foreground">{description}</p> : null}
        {group.key === "images" ? <p className="text-xs text-muted-foreground">{t("aiDetailToolsNextSession")}</p> : null}
        {WORK_TOOL_GROUPS.includes(group.key) && !group.on && hasFree ? (
          <p className="text-xs text-amber-700 dark:text-amber-400">{t("aiDetailToolsWorkWarning")}</p>
        ) : null}
      </div>
      {hasFree ? (
        <ToggleSwitch checked={group.on} onToggle={onToggle} disabled={disabled} label={label} />
      ) : (
        <span className="inline-flex shrink-0 items-center gap-1 text-xs text-muted-foreground">
          <Lock aria-hidden="true" className="h-3.5 w-3.5" />
          {t("aiDetailToolsLocked")}
        </span>
      )}
    </li>
  );
}
